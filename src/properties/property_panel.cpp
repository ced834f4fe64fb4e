// Property panel editors: adoption, creation, values, visibility, placement.
#include "properties/property_panel.h"

#include "app/main_window_layout.h"
#include "platform/text.h"
#include "properties/add_label.h"
#include "properties/property_grid.h"
#include "properties/swatch_picker.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>

namespace tarvel {
namespace {

// The fixed items, for a combo box made here or adopted without them.
void fillCombo(QComboBox* box, const PanelEditorInfo& info) {
    if (box->count() > 0) return;
    for (const char* item : info.items) box->addItem(QString::fromUtf8(item));
    // Editable with a read-only line so that any stored text can be shown,
    // while the user still only picks from the list.
    box->setEditable(true);
    box->lineEdit()->setReadOnly(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCurrentText(QString::fromUtf8(info.startTextUtf8));
}

QWidget* makeEditor(const PanelEditorInfo& info, QWidget* parent) {
    switch (info.type) {
    case EditorType::AddLabel: return new AddLabel(parent);
    case EditorType::Combo: return new QComboBox(parent);
    case EditorType::ColourPicker: return new SwatchPicker(parent);
    }
    return nullptr;
}

PanelEditorColumn columnOf(EditorType type) {
    switch (type) {
    case EditorType::AddLabel: return panelEditorColumn(PanelEditorGroup::AddLabel);
    case EditorType::Combo: return panelEditorColumn(PanelEditorGroup::ComboBox);
    case EditorType::ColourPicker: return panelEditorColumn(PanelEditorGroup::ColourPicker);
    }
    return {0, -1};
}

}  // namespace

PropertyPanel::PropertyPanel(QWidget* parent) {
    QWidget* root = parent->window();
    for (const PanelEditorInfo& info : panelEditorTable()) {
        const QString name = QString::fromUtf8(info.nameUtf8);
        QWidget* w = root->objectName() == name ? root : root->findChild<QWidget*>(name);
        const int index = panelEditorIndex(info.editor);
        if (!w) {
            w = makeEditor(info, parent);
            w->setObjectName(name);
            w->resize(info.type == EditorType::AddLabel ? 33 : 40, kPropertyGridRowHeight);
            w->hide();
            created_[index] = true;
        }
        if (auto* box = qobject_cast<QComboBox*>(w); box && info.type == EditorType::Combo) fillCombo(box, info);
        editors_[index] = w;
    }
    layout();
}

QComboBox* PropertyPanel::combo(PanelEditor which) const { return qobject_cast<QComboBox*>(editor(which)); }
SwatchPicker* PropertyPanel::picker(PanelEditor which) const { return qobject_cast<SwatchPicker*>(editor(which)); }
AddLabel* PropertyPanel::addLabel(PanelEditor which) const { return qobject_cast<AddLabel*>(editor(which)); }

std::string PropertyPanel::text(PanelEditor which) const {
    const QComboBox* box = combo(which);
    return box ? toGb(box->currentText()) : std::string();
}

void PropertyPanel::setText(PanelEditor which, const std::string& gbText) {
    QComboBox* box = combo(which);
    if (!box) return;
    const QSignalBlocker blocker(box);
    const QString text = fromGb(gbText);
    const int index = box->findText(text);
    if (index >= 0) box->setCurrentIndex(index);
    if (box->isEditable()) box->setEditText(text);
}

uint32_t PropertyPanel::colour(PanelEditor which) const {
    const SwatchPicker* p = picker(which);
    return p ? p->colour() : 0;
}

void PropertyPanel::setColour(PanelEditor which, uint32_t colour) {
    SwatchPicker* p = picker(which);
    if (!p) return;
    const QSignalBlocker blocker(p);
    p->setColour(colour);
}

bool PropertyPanel::isShown(PanelEditor which) const {
    const QWidget* w = editor(which);
    return w && !w->isHidden();
}

void PropertyPanel::setShown(PanelEditor which, bool shown) {
    QWidget* w = editor(which);
    if (!w) return;
    w->setVisible(shown);
    if (shown) w->raise();
}

void PropertyPanel::showOnly(std::initializer_list<PanelEditor> shown) {
    showOnly<std::initializer_list<PanelEditor>>(shown);
}

void PropertyPanel::layout() {
    for (const PanelEditorInfo& info : panelEditorTable()) {
        QWidget* w = editor(info.editor);
        if (!w) continue;
        const PanelEditorColumn column = columnOf(info.type);
        w->setGeometry(column.left, w->y(), column.width < 0 ? w->width() : column.width, w->height());
    }
}

void PropertyPanel::placeOver(const QTableWidget& grid) {
    QWidget* window = grid.window();
    const int rowHeight = grid.verticalHeader()->defaultSectionSize();
    const QHeaderView* header = grid.horizontalHeader();
    const int headerHeight = header->isHidden() ? 0 : header->sizeHint().height();
    for (const PanelEditorInfo& info : panelEditorTable()) {
        if (!created_[panelEditorIndex(info.editor)]) continue;
        QWidget* w = editor(info.editor);
        QWidget* parent = w ? w->parentWidget() : nullptr;
        if (!parent || parent->window() != window) continue;
        // Computed from the frame, not the viewport: the viewport is only
        // laid out once the grid is shown.
        const QPoint inGrid(0, grid.frameWidth() + headerHeight + info.row * rowHeight);
        const QPoint inWindow = grid.mapTo(window, inGrid);
        w->move(w->x(), parent->mapFrom(window, inWindow).y());
        w->resize(w->width(), rowHeight);
    }
}

}  // namespace tarvel
