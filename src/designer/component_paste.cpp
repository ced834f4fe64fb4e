// Copy, single paste and group paste.
#include "designer/component_paste.h"

#include "core/component_record.h"
#include "core/globals.h"
#include "designer/component_factory.h"
#include "designer/designer_window.h"
#include "designer/live_component.h"
#include "designer/make_current.h"
#include "designer/resize_grips.h"
#include "livecode/code_step.h"
#include "platform/controls.h"
#include "platform/text.h"

#include <QCursor>
#include <QPlainTextEdit>
#include <QWidget>

#include <algorithm>

namespace tarvel {
namespace {

using K = ComponentKind;
constexpr int kNoAnchor = 100000;

// The order the anchor of the current selection is looked for in.
constexpr ComponentKind kAnchorOrder[] = {K::Label,    K::Button, K::EditBox, K::PictureBox,
                                          K::RadioButton, K::CheckBox, K::ComboBox, K::Player,
                                          K::Table,    K::TextBlock, K::RectBar};

bool captionIsName(ComponentKind kind) {
    return kind == K::Label || kind == K::Button || kind == K::RadioButton || kind == K::CheckBox;
}

std::vector<QRect> liveGeometries(const std::vector<ControlRef>& refs) {
    std::vector<QRect> out;
    for (const ControlRef ref : refs)
        if (const QWidget* w = controlWidget(ref)) out.push_back(w->geometry());
    return out;
}

std::vector<QRect> selectionGeometries(bool previous) {
    std::vector<QRect> out;
    for (const ComponentKind kind : kAnchorOrder) {
        const KindModel& m = globals().kind(kind);
        for (const QRect& r : liveGeometries(previous ? m.previousSelected : m.selected)) out.push_back(r);
    }
    return out;
}

// What a new component takes from the one it is a copy of.
struct Source {
    QSize size;
    std::string record;
    std::optional<std::string> items;  // a combo box's item list, after the name
};

Source sourceOf(ComponentKind kind, const QWidget* w) {
    const KindModel& m = globals().kind(kind);
    const std::string name = componentCodeName(kind, w);
    const int i = findComponentRecordIndex(m.records, name, handleOf(w));
    Source s{w->size(), i >= 0 ? m.records[size_t(i)] : std::string(), std::nullopt};
    if (kind == K::ComboBox) s.items = findComboItems(globals().comboBoxItemLists, name);
    return s;
}

// Every left press leaves an edit box multi-line; a pasted one starts so.
void makeMultiLine(QWidget* w) {
    auto* edit = qobject_cast<QPlainTextEdit*>(w);
    if (!edit) return;
    edit->setProperty("multiLine", true);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

// One new component of the kind at the place, with the source's values
// under its own number.
ControlRef pasteOne(ComponentKind kind, QPoint place, const Source& source) {
    KindModel& m = globals().kind(kind);
    const ControlRef ref = copyComponentTemplate(kind);
    QWidget* w = controlWidget(ref);
    if (!w) return {};
    const std::string number = takeNextComponentNumber(kind);
    m.controls.push_back(ref);
    w->setGeometry(QRect(place, source.size));
    w->show();
    setTag(w, number);
    const std::string name = kindWord(kind) + number;
    if (captionIsName(kind)) setControlText(w, name);
    if (kind == K::EditBox) makeMultiLine(w);
    if (kind == K::ComboBox) {
        if (DesignerWindow* d = DesignerWindow::instance()) d->窗口画板->repaint();
        globals().comboBoxItemLists.push_back(name + "|" + source.items.value_or(gb("项目")));
    }
    const std::string fresh = defaultRecord(kind, readComponentState(kind, w));
    m.records.push_back(source.record.empty() ? fresh : pastedRecord(kind, fresh, source.record));
    return ref;
}

void pasteSingle(QPoint at) {
    const Globals& g = globals();
    const std::optional<ComponentKind> kind = kindOfName(g.copiedComponentName);
    if (!kind) return;
    const Source source{QSize(g.copiedWidth, g.copiedHeight), g.copiedRecord, g.copiedItems};
    const ControlRef ref = pasteOne(*kind, at, source);
    if (ref.isNull()) return;
    makeComponentCurrent(*kind, ref);
    placeGripsAround(ref);
}

// Each kind's members come from its previous selection when it has one
// (the group a canvas click moved there), else from its current selection.
// The previous group is not selected again: it would have no outlines.
void pasteGroup(QPoint at) {
    QPoint anchor = leftmostCorner(selectionGeometries(false)).value_or(QPoint(0, 0));
    for (const ComponentKind kind : boxOrder()) {
        KindModel& m = globals().kind(kind);
        if (!m.previousSelected.empty()) {
            anchor = boxCorner(selectionGeometries(true), anchor);
        }
        const QPoint offset = anchor - at;
        const std::vector<ControlRef> members = m.previousSelected.empty() ? m.selected : m.previousSelected;
        for (const ControlRef member : members)
            if (const QWidget* w = controlWidget(member)) pasteOne(kind, w->pos() - offset, sourceOf(kind, w));
    }
}

bool groupSelected() {
    const auto& kinds = globals().kinds;
    return std::any_of(kinds.begin(), kinds.end(), [](const KindModel& m) { return !m.selected.empty(); });
}

// The component the user pressed is copied, unless it belongs to the group
// shown; with the page current, the group is what the user sees selected.
bool copiesTheGroup(std::optional<ComponentKind> kind, const QWidget* pressed) {
    if (!groupSelected()) return false;
    if (!kind || !pressed) return true;
    const std::vector<ControlRef>& members = globals().kind(*kind).selected;
    return std::find(members.begin(), members.end(), controlRefOf(pressed)) != members.end();
}

}  // namespace

std::optional<QPoint> leftmostCorner(const std::vector<QRect>& members) {
    std::optional<QPoint> corner;
    int least = kNoAnchor;
    for (const QRect& r : members)
        if (r.x() < least) {
            least = r.x();
            corner = r.topLeft();
        }
    return corner;
}

QPoint boxCorner(const std::vector<QRect>& members, QPoint fallback) {
    int left = kNoAnchor, top = kNoAnchor;
    for (const QRect& r : members) {
        left = std::min(left, r.x());
        top = std::min(top, r.y());
    }
    return {left < kNoAnchor ? left : fallback.x(), top < kNoAnchor ? top : fallback.y()};
}

void onCopyComponentMenuSelected() {
    Globals& g = globals();
    for (KindModel& m : g.kinds) m.previousSelected.clear();
    const std::optional<ComponentKind> kind = currentComponentKind();
    const QWidget* w = currentComponentWidget();
    g.copiedIsGroup = copiesTheGroup(kind, w);
    if (g.copiedIsGroup || !kind || !w) return;
    const Source s = sourceOf(*kind, w);
    g.copiedWidth = s.size.width();
    g.copiedHeight = s.size.height();
    g.copiedComponentName = componentCodeName(*kind, w);
    g.copiedRecord = s.record;
    g.copiedItems = s.items;
}

void pasteComponentsAt(QPoint at) {
    if (globals().copiedIsGroup) pasteGroup(at);
    else pasteSingle(at);
    runCodeStep({.rewrite = {}, .regenerateEmptyEditor = true, .alwaysRegenerate = true});
}

void onPasteComponentMenuSelected() {
    const DesignerWindow* d = DesignerWindow::instance();
    if (d) pasteComponentsAt(d->toCanvas(QCursor::pos()));
}

}  // namespace tarvel
