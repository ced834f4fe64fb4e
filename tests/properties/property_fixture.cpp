// Property test fixture.
#include "property_fixture.h"

#include "designer/canvas_table.h"
#include "designer/live_component.h"
#include "properties/panel_editors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QPlainTextEdit>

namespace tarvel::test {
namespace {

QWidget* newControl(ComponentKind kind, QWidget* parent) {
    switch (kind) {
    case ComponentKind::Label:
    case ComponentKind::PictureBox:
    case ComponentKind::RectBar: return new QLabel(parent);
    case ComponentKind::Button: return new QPushButton(parent);
    case ComponentKind::RadioButton: return new QRadioButton(parent);
    case ComponentKind::CheckBox: return new QCheckBox(parent);
    case ComponentKind::ComboBox: return new QComboBox(parent);
    case ComponentKind::Table: return new CanvasTable(3, 4, parent);
    case ComponentKind::EditBox:
    case ComponentKind::TextBlock: return new QPlainTextEdit(parent);
    case ComponentKind::Player: return new QWidget(parent);
    }
    return nullptr;
}

void setCaption(QWidget* w, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(w)) label->setText(text);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(text);
}

}  // namespace

void PropertyFixture::SetUp() {
    initGlobals();
    window_ = std::make_unique<QWidget>();
    window_->resize(800, 600);
    auto* page = new QWidget(window_.get());
    page->setGeometry(0, 0, 206, 500);
    auto* table = new QTableWidget(page);
    table->setObjectName(QString::fromUtf8("高级表格1"));
    table->setGeometry(0, 20, 206, 330);
    auto* designerWindow = new DesignerWindow(window_.get());
    designerWindow->setGeometry(210, 0, 560, 420);
    bindPropertyWidgets(table, designerWindow);
}

void PropertyFixture::TearDown() {
    PropertyWidgets& w = propertyWidgets();
    w.panel.reset();
    window_.reset();
    w.grid = nullptr;
    w.designer = nullptr;
}

std::vector<std::string> PropertyFixture::values() const {
    std::vector<std::string> out;
    for (int r = 0; r < propertyWidgets().grid->rowCount(); ++r) out.push_back(value(r));
    return out;
}

std::vector<std::string> PropertyFixture::names() const {
    std::vector<std::string> out;
    for (int r = 0; r < propertyWidgets().grid->rowCount(); ++r)
        out.push_back(gbToUtf8(cellText(*propertyWidgets().grid, r, 0)));
    return out;
}

std::vector<std::string> PropertyFixture::shownEditors() const {
    std::vector<std::string> out;
    for (const PanelEditorInfo& info : panelEditorTable())
        if (propertyWidgets().panel->isShown(info.editor)) out.push_back(info.nameUtf8);
    return out;
}

QWidget* PropertyFixture::makeComponent(ComponentKind kind, int number, int handle, QRect geometry,
                                        const char* captionUtf8) {
    QWidget* w = newControl(kind, designer().窗口画板);
    w->setGeometry(geometry);
    setTag(w, std::to_string(number));
    setHandle(w, handle);
    const QString name = QString::fromUtf8(kindInfo(kind).wordUtf8) + QString::number(number);
    setCaption(w, captionUtf8 ? QString::fromUtf8(captionUtf8) : name);
    w->show();
    KindModel& model = globals().kind(kind);
    model.current = registerControl(w, 2);
    model.controls.push_back(model.current);
    return w;
}

}  // namespace tarvel::test
