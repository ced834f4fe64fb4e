// The rubber-band group on the move: the rest of the group follows a dropped
// member, and the arrow hot keys nudge the whole group. Each member's own lock
// keeps it in place, and its eight outline marks move with it.
#pragma once

#include "core/component_kind.h"
#include "livecode/geometry_rewriters.h"

#include <QPoint>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarvel {

// A member's place in the outline lists: the members of the kinds before its
// own (in list order) and then its index in its kind's list.
size_t groupMemberPlace(ComponentKind kind, size_t index);
// Shifts the outline marks at a place, in every list long enough to hold it.
void moveMemberOutlines(size_t place, QPoint delta);

// After the dropped member travelled from its press position: every other
// live, unlocked member moves as far, with its outlines. The members moved,
// the dropped one first, for the drop's commit.
std::vector<MovedMember> moveGroupSelection(QWidget* dropped);

// One pixel in the direction of the arrow hot key for every live member;
// a locked member stays and says so. Grid rows 2 and 3 show the last member
// moved; the moves are committed together, in one code step.
void nudgeGroupByHotKey(int32_t id);

// Whether any kind's group list holds an entry.
bool groupSelectionExists();

}  // namespace tarvel
