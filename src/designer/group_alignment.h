// The group-alignment tools of toolbar 1: the members of the group selection
// lined up on an edge or given one size, from their live geometry; the new
// geometry reaches the page code and the preview like a drop.
#pragma once

#include <QRect>

#include <vector>

namespace tarvel {

enum class AlignTool { Left, Right, Top, Bottom, SameWidth, SameHeight, SameSize };

// The members' rectangles after the tool, in the same order. Right and
// bottom line up on the right (bottom) edge of the widest (tallest) member,
// the first among equals, which stays where it is.
std::vector<QRect> alignedGeometries(AlignTool tool, const std::vector<QRect>& members);

// On the live group selection; nothing without a live member.
void alignSelection(AlignTool tool);
void alignSelectionLeft();
void alignSelectionRight();
void alignSelectionTop();
void alignSelectionBottom();
void makeSelectionSameWidth();
void makeSelectionSameHeight();
void makeSelectionSameSize();

}  // namespace tarvel
