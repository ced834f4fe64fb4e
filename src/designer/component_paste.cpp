// Copy, single paste and group paste.
#include "designer/component_paste.h"

#include "core/component_record.h"
#include "core/globals.h"
#include "designer/canvas_table.h"
#include "designer/component_factory.h"
#include "designer/designer_window.h"
#include "designer/live_component.h"
#include "designer/make_current.h"
#include "designer/resize_grips.h"
#include "livecode/code_step.h"
#include "platform/controls.h"
#include "platform/text.h"

#include <QCursor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <array>
#include <unordered_map>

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

// What a copy takes from its source: every value but its number, handle
// and place, on the control as in the record and the item list.
struct Source {
    std::string name;      // the source's code name
    ComponentState state;  // size, caption or text, a table's shape and cells
    std::string record;
    std::optional<std::string> items;  // a combo box's, after the list's name
    // The look as values that outlive the application (a single copy is kept
    // till the program ends): the font as its description, the picture as an image.
    QString font;
    QPalette palette;
    QString styleSheet;
    QImage picture;
};

// The records and item lists a walk over sources looks in, each indexed
// once, when first needed.
class SourceLookups {
public:
    const ComponentRecordIndex& records(ComponentKind kind) {
        std::optional<ComponentRecordIndex>& index = records_[size_t(kindIndex(kind))];
        if (!index) index.emplace(globals().kind(kind).records);
        return *index;
    }
    std::optional<std::string> items(const std::string& name) {
        if (!items_) items_ = comboItemsByName(globals().comboBoxItemLists);
        const auto it = items_->find(name);
        return it == items_->end() ? std::nullopt : std::optional<std::string>(it->second);
    }

private:
    std::array<std::optional<ComponentRecordIndex>, kKindCount> records_;
    std::optional<std::unordered_map<std::string, std::string>> items_;
};

Source sourceOf(ComponentKind kind, const QWidget* w, SourceLookups& lookups) {
    Source s;
    s.name = componentCodeName(kind, w);
    s.state = readComponentState(kind, w);
    if (const int i = lookups.records(kind).find(s.name, handleOf(w)); i >= 0)
        s.record = globals().kind(kind).records[size_t(i)];
    if (kind == K::ComboBox) s.items = lookups.items(s.name);
    s.font = w->font().toString();
    s.palette = w->palette();
    s.styleSheet = w->styleSheet();
    if (const auto* label = qobject_cast<const QLabel*>(w)) s.picture = label->pixmap().toImage();
    return s;
}

// The last single copy, taken when it was copied: the source may be edited
// or deleted before the paste.
std::optional<Source>& copiedSource() {
    static std::optional<Source> source;
    return source;
}


void showLook(QWidget* w, const Source& s) {
    if (QFont font; w->font().toString() != s.font && font.fromString(s.font)) w->setFont(font);
    if (w->palette() != s.palette) w->setPalette(s.palette);
    if (w->styleSheet() != s.styleSheet) w->setStyleSheet(s.styleSheet);
}

// The source's caption, text, cells, items, picture and look on the new
// control. A caption still the source's own name becomes the copy's. Radio
// buttons and check boxes are known by their caption in the page code, so
// theirs is always the copy's own name: two elements never share an id.
void showSourceValues(ComponentKind kind, QWidget* w, const Source& s, const std::string& name) {
    if (s.name.empty()) return;  // nothing but a size was copied
    showLook(w, s);
    const bool ownCaption = s.state.caption == s.name || kind == K::RadioButton || kind == K::CheckBox;
    if (captionIsName(kind)) setControlText(w, ownCaption ? name : s.state.caption);
    else if (kind == K::EditBox || kind == K::TextBlock) setControlText(w, s.state.caption);
    else if (CanvasTable* grid = canvasTableOf(w); grid && kind == K::Table) showTableState(*grid, s.state);
    else if (auto* label = qobject_cast<QLabel*>(w); label && !s.picture.isNull())
        label->setPixmap(QPixmap::fromImage(s.picture));
}

// A copy lands inside the page: past its right or bottom edge it moves in,
// and a copy larger than the page keeps its left or top edge at 0.
QRect insidePage(const QRect& r, QSize page) {
    const auto along = [](int at, int size, int room) { return std::max(0, std::min(at, room - size)); };
    return {along(r.x(), r.width(), page.width()), along(r.y(), r.height(), page.height()), r.width(), r.height()};
}

QSize pageSize() {
    const DesignerWindow* d = DesignerWindow::instance();
    return d && d->窗口画板 ? d->窗口画板->size() : QSize();
}

// One new component of the kind at the place, with the source's values
// under its own number.
ControlRef pasteOne(ComponentKind kind, const QRect& place, const Source& source, ComponentNumbers& numbers) {
    KindModel& m = globals().kind(kind);
    const ControlRef ref = copyComponentTemplate(kind);
    QWidget* w = controlWidget(ref);
    if (!w) return {};
    const std::string number = numbers.take();
    m.controls.push_back(ref);
    w->setGeometry(place);
    setTag(w, number);
    const std::string name = kindWord(kind) + number;
    if (kind == K::EditBox) makeEditBoxMultiLine(w);
    // Filled while hidden: the widget lays itself out once, when shown.
    showSourceValues(kind, w, source, name);
    if (kind == K::ComboBox) {
        const std::string items = source.items.value_or(gb("项目"));
        showComboItems(w, items);
        globals().comboBoxItemLists.push_back(name + "|" + items);
        if (DesignerWindow* d = DesignerWindow::instance()) d->窗口画板->update();
    }
    w->show();
    const std::string fresh = defaultRecord(kind, readComponentState(kind, w));
    m.records.push_back(source.record.empty() ? fresh : pastedRecord(kind, fresh, source.record));
    return ref;
}

void pasteSingle(QPoint at) {
    const Globals& g = globals();
    const std::optional<ComponentKind> kind = kindOfName(g.copiedComponentName);
    if (!kind) return;
    Source source;
    if (copiedSource() && copiedSource()->name == g.copiedComponentName) source = *copiedSource();
    const QRect place = insidePage(QRect(at, QSize(g.copiedWidth, g.copiedHeight)), pageSize());
    ComponentNumbers numbers(*kind);
    const ControlRef ref = pasteOne(*kind, place, source, numbers);
    if (ref.isNull()) return;
    makeComponentCurrent(*kind, ref);
    placeGripsAround(ref);
}

struct PlannedCopy {
    ComponentKind kind;
    QRect place;
    Source source;
};

// The copies' places keep their distances; the group as a whole moves into the page.
void moveInsidePage(std::vector<PlannedCopy>& plan) {
    QRect box;
    for (const PlannedCopy& p : plan) box = box.isNull() ? p.place : box.united(p.place);
    const QPoint shift = insidePage(box, pageSize()).topLeft() - box.topLeft();
    for (PlannedCopy& p : plan) p.place.translate(shift);
}

// Each kind's members come from its previous selection when it has one
// (the group a canvas click moved there), else from its current selection.
// The previous group is not selected again: it would have no outlines.
// Every source is read before the first copy is made.
void pasteGroup(QPoint at) {
    QPoint anchor = leftmostCorner(selectionGeometries(false)).value_or(QPoint(0, 0));
    std::vector<PlannedCopy> plan;
    SourceLookups lookups;
    for (const ComponentKind kind : boxOrder()) {
        KindModel& m = globals().kind(kind);
        if (!m.previousSelected.empty()) {
            anchor = boxCorner(selectionGeometries(true), anchor);
        }
        const QPoint offset = anchor - at;
        const std::vector<ControlRef>& members = m.previousSelected.empty() ? m.selected : m.previousSelected;
        for (const ControlRef member : members)
            if (const QWidget* w = controlWidget(member))
                plan.push_back({kind, w->geometry().translated(-offset), sourceOf(kind, w, lookups)});
    }
    if (plan.empty()) return;
    moveInsidePage(plan);
    const CopyBatch copies;  // every copy is made from an unchanged template
    std::vector<std::optional<ComponentNumbers>> numbers(kKindCount);
    for (const PlannedCopy& p : plan) {
        std::optional<ComponentNumbers>& kindNumbers = numbers[size_t(kindIndex(p.kind))];
        if (!kindNumbers) kindNumbers.emplace(p.kind);
        pasteOne(p.kind, p.place, p.source, *kindNumbers);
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
    SourceLookups lookups;
    copiedSource() = sourceOf(*kind, w, lookups);
    g.copiedWidth = w->width();
    g.copiedHeight = w->height();
    g.copiedComponentName = copiedSource()->name;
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
