// Reading a live component's properties.
#include "properties/component_view.h"

#include "app/globals.h"
#include "platform/text.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace tarvel {
namespace {

bool hasCaption(ComponentKind kind) {
    return kind == ComponentKind::Label || kind == ComponentKind::Button ||
           kind == ComponentKind::RadioButton || kind == ComponentKind::CheckBox;
}

std::string captionOf(const QWidget& control) {
    if (auto* label = qobject_cast<const QLabel*>(&control)) return lfToCrlf(toGb(label->text()));
    if (auto* button = qobject_cast<const QAbstractButton*>(&control)) return lfToCrlf(toGb(button->text()));
    return {};
}

void readTableShape(const QWidget& control, ComponentView& view) {
    auto* table = qobject_cast<const QTableWidget*>(&control);
    if (!table) return;
    view.rowHeight = table->verticalHeader()->defaultSectionSize();
    view.colWidth = table->horizontalHeader()->defaultSectionSize();
    view.rowCount = table->rowCount();
    view.colCount = table->columnCount();
}

}  // namespace

ComponentView readComponentView(ComponentKind kind, const QWidget& control) {
    ComponentView view;
    view.tag = toGb(control.property("tag").toString());
    view.handle = control.property("windowHandle").toInt();
    const QRect r = control.geometry();
    view.left = r.x();
    view.top = r.y();
    view.width = r.width();
    view.height = r.height();
    view.visible = !control.isHidden();
    if (hasCaption(kind)) view.caption = captionOf(control);
    if (kind == ComponentKind::Table) readTableShape(control, view);
    return view;
}

std::optional<ComponentView> readComponentView(ComponentKind kind, ControlRef ref) {
    const QWidget* control = controlWidget(ref);
    if (!control) return std::nullopt;
    return readComponentView(kind, *control);
}

std::optional<ComponentView> currentComponentView(ComponentKind kind) {
    return readComponentView(kind, globals().kind(kind).current);
}

std::string componentName(ComponentKind kind, const ComponentView& view) { return kindWord(kind) + view.tag; }

void setComponentCaption(ComponentKind kind, ControlRef ref, const std::string& gbCaption) {
    if (!hasCaption(kind)) return;
    QWidget* control = controlWidget(ref);
    const QString text = fromGb(crlfToLf(gbCaption));
    if (auto* label = qobject_cast<QLabel*>(control)) label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(text);
}

}  // namespace tarvel
