// The menu command "删除组件" for one component: its control, list entry,
// record (and a combo box's item list) and, with dynamic generation on, its code.
#pragma once

#include "core/component_kind.h"

#include <optional>
#include <string>

namespace tarvel {

// The component the command acts on: a label or button by the current
// handle, any other kind by the kind word leading the current name and the
// tag of the kind's current component.
// The kind whose word leads currentComponentName (6 bytes, 4 for "表格"),
// tried from edit boxes to rectangle bars; labels and buttons go by handle.
std::optional<ComponentKind> kindOfCurrentName();

struct DeleteTarget {
    ComponentKind kind;
    size_t index;  // in the kind's control list
};
std::optional<DeleteTarget> findDeleteTarget();

// Deletes the found component; a locked one is refused with a message.
void deleteComponent(const DeleteTarget& target);

void onDeleteComponentMenuSelected();

}  // namespace tarvel
