// Copy and paste from the component menu. Copy uses no clipboard: it keeps
// the current component's kind, size and stored values, or that a group is
// selected; paste makes new components from the templates at the pointer.
#pragma once

#include "core/component_kind.h"

#include <QPoint>
#include <QRect>

#include <optional>
#include <vector>

namespace tarvel {

// The anchor of a group: the top-left corner of its leftmost member (the
// first scanned among equals), or none when no member lies left of 100000.
std::optional<QPoint> leftmostCorner(const std::vector<QRect>& members);
// The top-left corner of the box round the members' corners; an axis with no
// value below 100000 keeps the fallback's.
QPoint boxCorner(const std::vector<QRect>& members, QPoint fallback);

void onCopyComponentMenuSelected();
void onPasteComponentMenuSelected();
// The paste at a canvas point.
void pasteComponentsAt(QPoint canvasPoint);

}  // namespace tarvel
