// Alignment of the group selection.
#include "designer/group_alignment.h"

#include "core/globals.h"
#include "designer/designer_window.h"
#include "designer/group_move.h"
#include "designer/group_selection.h"
#include "designer/make_current.h"
#include "designer/move_commit.h"
#include "designer/resize_grips.h"
#include "designer/selection_marks.h"
#include "platform/controls.h"

#include <QWidget>

#include <algorithm>

namespace tarvel {
namespace {

using K = ComponentKind;
using T = AlignTool;

// The order the tools walk the selections in.
constexpr ComponentKind kWalkOrder[] = {K::Label,       K::Button,   K::EditBox,  K::PictureBox,
                                        K::RadioButton, K::CheckBox, K::ComboBox, K::Player,
                                        K::Table,       K::TextBlock, K::RectBar};

struct Member {
    ComponentKind kind;
    QWidget* widget;
    size_t index;  // in the kind's selection
};

std::vector<Member> liveMembers() {
    std::vector<Member> out;
    for (const ComponentKind kind : kWalkOrder) {
        const std::vector<ControlRef>& selected = globals().kind(kind).selected;
        for (size_t i = 0; i < selected.size(); ++i)
            if (QWidget* w = controlWidget(selected[i])) out.push_back({kind, w, i});
    }
    return out;
}

// The member's eight outline marks round its new geometry.
void placeOutlines(const Member& m) {
    const size_t place = groupMemberPlace(m.kind, m.index);
    const std::array<QPoint, 8> places = outlinePlaces(m.widget->geometry());
    for (size_t n = 0; n < 8; ++n) {
        std::vector<OutlineMark>& outlines = globals().selectionOutlines[n];
        if (place < outlines.size()) outlines[place] = outlineMarkAt(places[n]);
    }
}

// The first member with the largest extent along the axis.
size_t firstLargest(const std::vector<QRect>& members, bool width) {
    size_t best = 0;
    for (size_t i = 1; i < members.size(); ++i)
        if ((width ? members[i].width() : members[i].height()) >
            (width ? members[best].width() : members[best].height()))
            best = i;
    return best;
}

}  // namespace

std::vector<QRect> alignedGeometries(AlignTool tool, const std::vector<QRect>& members) {
    std::vector<QRect> out = members;
    if (members.empty()) return out;
    int least = members[0].x(), top = members[0].y(), wide = 0, tall = 0;
    for (const QRect& r : members) {
        least = std::min(least, r.x());
        top = std::min(top, r.y());
        wide = std::max(wide, r.width());
        tall = std::max(tall, r.height());
    }
    const QRect widest = members[firstLargest(members, true)];
    const QRect tallest = members[firstLargest(members, false)];
    for (QRect& r : out) {
        switch (tool) {
        case T::Left: r.moveLeft(least); break;
        case T::Top: r.moveTop(top); break;
        case T::Right: r.moveLeft(widest.x() + widest.width() - r.width()); break;
        case T::Bottom: r.moveTop(tallest.y() + tallest.height() - r.height()); break;
        case T::SameWidth: r.setWidth(wide); break;
        case T::SameHeight: r.setHeight(tall); break;
        case T::SameSize: r.setSize({wide, tall}); break;
        }
    }
    return out;
}

void alignSelection(AlignTool tool) {
    const std::vector<Member> members = liveMembers();
    std::vector<QRect> before;
    for (const Member& m : members) before.push_back(m.widget->geometry());
    const std::vector<QRect> after = alignedGeometries(tool, before);
    std::vector<MovedMember> changed;
    for (size_t i = 0; i < members.size(); ++i) {
        if (after[i] == before[i]) continue;
        members[i].widget->setGeometry(after[i]);
        placeOutlines(members[i]);
        changed.push_back({members[i].kind, members[i].widget, after[i].size() != before[i].size()});
    }
    refreshSelectionMarks();
    if (changed.empty()) return;
    // The current component shows its new geometry, so the next grid edit
    // keeps it; the grips follow it when they are shown.
    if (QWidget* current = currentComponentWidget())
        for (const MovedMember& m : changed)
            if (m.component == current) {
                showGeometryInGrid(current);
                const DesignerWindow* d = DesignerWindow::instance();
                if (d && d->画板[0] && !d->画板[0]->isHidden()) placeGripsAround(controlRefOf(current));
            }
    commitGroupGeometry(changed);
}

void alignSelectionLeft() { alignSelection(T::Left); }
void alignSelectionRight() { alignSelection(T::Right); }
void alignSelectionTop() { alignSelection(T::Top); }
void alignSelectionBottom() { alignSelection(T::Bottom); }
void makeSelectionSameWidth() { alignSelection(T::SameWidth); }
void makeSelectionSameHeight() { alignSelection(T::SameHeight); }
void makeSelectionSameSize() { alignSelection(T::SameSize); }

}  // namespace tarvel
