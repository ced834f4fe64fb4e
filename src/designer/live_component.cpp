// Tag, handle, text and state of a live component.
#include "designer/live_component.h"

#include "core/globals.h"
#include "core/page_design.h"
#include "designer/canvas_table.h"
#include "platform/controls.h"
#include "platform/text.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSet>
#include <QSignalBlocker>

#include <algorithm>
#include <cstdint>

namespace tarvel {
namespace {
const char* kTag = "tag";
const char* kHandle = "windowHandle";

// A button reads "&" as the mark of its shortcut letter; "&&" shows one "&".
QString buttonCaption(QString text) { return text.replace(u'&', QStringLiteral("&&")); }
QString typedCaption(QString buttonText) { return buttonText.replace(QStringLiteral("&&"), QStringLiteral("&")); }
}  // namespace

void makeEditBoxMultiLine(QWidget* editBox) {
    auto* edit = qobject_cast<QPlainTextEdit*>(editBox);
    if (!edit) return;
    const QString content = edit->toPlainText();
    edit->setProperty("multiLine", true);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setPlainText(content);
}

void showComboItems(QWidget* comboBox, const std::string& itemsText) {
    auto* combo = qobject_cast<QComboBox*>(comboBox);
    if (!combo) return;
    const QSignalBlocker quiet(combo);
    combo->clear();
    for (const std::string& item : splitComboItems(itemsText)) combo->addItem(fromGb(item));
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
}

std::string tagOf(const QWidget* widget) { return toGb(widget->property(kTag).toString()); }
void setTag(QWidget* widget, const std::string& tag) { widget->setProperty(kTag, fromGb(tag)); }

namespace {

int32_t followingNumber(int32_t n) { return n >= 0 && n < INT32_MAX ? n + 1 : 1; }

}  // namespace

ComponentNumbers::ComponentNumbers(ComponentKind kind) : kind_(kind) {
    // The tags as stored (ASCII digits), without a GB2312 round trip per component.
    for (const ControlRef& ref : globals().kind(kind).controls)
        if (const QWidget* w = controlWidget(ref)) taken_.insert(w->property(kTag).toString());
}

std::string ComponentNumbers::take() {
    KindModel& m = globals().kind(kind_);
    // Fewer components than numbers: the search ends.
    int32_t n = followingNumber(m.counter);
    while (taken_.contains(QString::number(n))) n = followingNumber(n);
    m.counter = n;
    taken_.insert(QString::number(n));
    return std::to_string(n);
}

namespace {

bool liveTagIs(ComponentKind kind, const QString& tag) {
    for (const ControlRef& ref : globals().kind(kind).controls)
        if (const QWidget* w = controlWidget(ref); w && w->property(kTag).toString() == tag) return true;
    return false;
}

}  // namespace

std::string takeNextComponentNumber(ComponentKind kind) {
    // The number after the counter is nearly always free: asked for alone,
    // it costs one look at each tag, where the set of them costs several.
    KindModel& m = globals().kind(kind);
    const int32_t next = followingNumber(m.counter);
    if (liveTagIs(kind, QString::number(next))) return ComponentNumbers(kind).take();
    m.counter = next;
    return std::to_string(next);
}

int32_t handleOf(const QWidget* widget) { return widget->property(kHandle).toInt(); }
void setHandle(QWidget* widget, int32_t handle) { widget->setProperty(kHandle, handle); }

std::string controlText(const QWidget* widget) {
    QString text;
    if (auto* l = qobject_cast<const QLabel*>(widget)) text = l->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(widget)) text = typedCaption(b->text());
    else if (auto* e = qobject_cast<const QPlainTextEdit*>(widget)) text = e->toPlainText();
    else if (auto* c = qobject_cast<const QComboBox*>(widget)) text = c->currentText();
    return lfToCrlf(toGb(text));
}

void setControlText(QWidget* widget, const std::string& gbText) {
    const QString text = fromGb(crlfToLf(gbText));
    if (auto* l = qobject_cast<QLabel*>(widget)) l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(widget)) b->setText(buttonCaption(text));
    else if (auto* e = qobject_cast<QPlainTextEdit*>(widget)) e->setPlainText(text);
    else if (auto* c = qobject_cast<QComboBox*>(widget)) c->setEditText(text);
}

ComponentState readComponentState(ComponentKind kind, const QWidget* widget) {
    ComponentState s;
    s.number = tagOf(widget);
    s.handle = handleOf(widget);
    const QRect r = widget->geometry();
    s.left = r.x();
    s.top = r.y();
    s.width = r.width();
    s.height = r.height();
    s.visible = !widget->isHidden();
    if (kind != ComponentKind::Table) {
        s.caption = controlText(widget);
        return s;
    }
    const CanvasTable* grid = canvasTableOf(widget);
    if (!grid) return s;
    s.rowHeight = grid->rowHeight(0);
    s.colWidth = grid->columnWidth(0);
    s.rowCount = grid->rowCount();
    s.colCount = grid->columnCount();
    s.cells.resize(s.rowCount);
    for (int row = 0; row < s.rowCount; ++row)
        for (int col = 0; col < s.colCount; ++col) s.cells[row].push_back(lfToCrlf(toGb(grid->text(row, col))));
    return s;
}

void showTableState(CanvasTable& grid, const ComponentState& s) {
    grid.setRowCount(std::max(0, s.rowCount));
    grid.setColumnCount(std::max(0, s.colCount));
    if (s.rowCount > 0) grid.setDefaultRowHeight(s.rowHeight);
    if (s.colCount > 0) grid.setDefaultColumnWidth(s.colWidth);
    for (int r = 0; r < grid.rowCount(); ++r) grid.setRowHeight(r, s.rowHeight);
    for (int c = 0; c < grid.columnCount(); ++c) grid.setColumnWidth(c, s.colWidth);
    for (size_t r = 0; r < s.cells.size() && int(r) < grid.rowCount(); ++r)
        for (size_t c = 0; c < s.cells[r].size() && int(c) < grid.columnCount(); ++c)
            if (!s.cells[r][c].empty()) grid.setText(int(r), int(c), fromGb(crlfToLf(s.cells[r][c])));
}

std::string liveComponentName(ComponentKind kind, const QWidget* widget) {
    if (kind == ComponentKind::RadioButton || kind == ComponentKind::CheckBox) return controlText(widget);
    return kindWord(kind) + tagOf(widget);
}

}  // namespace tarvel
