// The menu command "删除组件": the whole group selection when there is one,
// else the current component; each goes with its control, list entry,
// record (a combo box's item list too) and, with dynamic generation on, its code.
#pragma once

#include "core/component_kind.h"
#include "platform/control_ref.h"

#include <string>

class QWidget;

namespace tarvel {

// The id the generators give the component's element: its kind word and
// tag, a radio button's or check box's caption.
std::string elementIdOf(ComponentKind kind, const QWidget* component);

// Deletes one live component; a locked one is refused with the message and
// kept. False when nothing was deleted.
bool deleteComponent(ComponentKind kind, ControlRef component);

// Deletes every member of the group selection, kind by kind, walking a copy
// of each selection; afterwards no selection and no outline is left.
void deleteGroupSelection();

void onDeleteComponentMenuSelected();

}  // namespace tarvel
