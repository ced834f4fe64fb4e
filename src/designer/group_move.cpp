// Group move on drop and the group nudge.
#include "designer/group_move.h"

#include "core/globals.h"
#include "designer/arrow_hot_keys.h"
#include "designer/component_lock.h"
#include "designer/make_current.h"
#include "designer/move_commit.h"
#include "designer/selection_marks.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

#include <QWidget>

namespace tarvel {
namespace {

void shift(QWidget* w, QPoint delta) { w->move(w->pos() + delta); }

// Calls visit(kind, index, widget) for every live member, kind by kind; the
// lists are read afresh at every entry, as a visit may change them.
template <typename Visit>
void forEachLiveMember(Visit visit) {
    for (const ComponentKind kind : listOrder()) {
        const size_t count = globals().kind(kind).selected.size();
        for (size_t i = 0; i < count && i < globals().kind(kind).selected.size(); ++i)
            if (QWidget* w = controlWidget(globals().kind(kind).selected[i])) visit(kind, i, w);
    }
}

}  // namespace

size_t groupMemberPlace(ComponentKind kind, size_t index) {
    size_t place = 0;
    for (const ComponentKind k : listOrder()) {
        if (k == kind) break;
        place += globals().kind(k).selected.size();
    }
    return place + index;
}

void moveMemberOutlines(size_t place, QPoint delta) {
    for (std::vector<OutlineMark>& list : globals().selectionOutlines)
        if (place < list.size()) list[place] = outlineMarkAt(markPoint(list[place]) + delta);
}

std::vector<MovedMember> moveGroupSelection(QWidget* dropped) {
    const std::vector<int32_t>& press = globals().componentPressPosition;
    if (!dropped || press.size() < 2) return {};
    const QPoint delta = dropped->pos() - QPoint(press[0], press[1]);
    if (delta.isNull()) return {};
    std::vector<MovedMember> moved;
    forEachLiveMember([&](ComponentKind kind, size_t i, QWidget* w) {
        if (w == dropped) moved.insert(moved.begin(), {kind, w});
        else if (isLockedComponent(w)) return;
        else {
            shift(w, delta);
            moved.push_back({kind, w});
        }
        moveMemberOutlines(groupMemberPlace(kind, i), delta);
    });
    refreshSelectionMarks();
    return moved;
}

void nudgeGroupByHotKey(int32_t id) {
    const QPoint step = nudgeStep(virtualKeyOfArrowHotKey(id));
    if (step.isNull()) return;
    std::vector<MovedMember> moved;
    // Each move marks only the member's old and new place for the repaint
    // that follows the step.
    forEachLiveMember([&](ComponentKind kind, size_t i, QWidget* w) {
        if (isLockedComponent(w)) {
            showMessage(lockedComponentText(), {}, MessageButtons::Ok, MessageIcon::Warning);
            return;
        }
        shift(w, step);
        moveMemberOutlines(groupMemberPlace(kind, i), step);
        moved.push_back({kind, w});
    });
    refreshSelectionMarks();
    if (moved.empty()) return;
    // The grid shows the current component's rows: its new place goes there
    // when it is a member; the page's rows, or another component's, stay.
    if (const QWidget* current = currentComponentWidget())
        for (const MovedMember& m : moved)
            if (m.component == current) showPositionInGrid(current);
    commitGroupGeometry(moved);
}

bool groupSelectionExists() {
    for (const ComponentKind kind : listOrder())
        if (!globals().kind(kind).selected.empty()) return true;
    return false;
}

}  // namespace tarvel
