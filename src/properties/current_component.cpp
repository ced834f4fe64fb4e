// Reading the current component.
#include "properties/current_component.h"

#include "core/globals.h"
#include "designer/live_component.h"
#include "platform/controls.h"

namespace tarvel {

std::optional<ComponentState> currentComponentState(ComponentKind kind) {
    const QWidget* control = controlWidget(globals().kind(kind).current);
    if (!control) return std::nullopt;
    return readComponentState(kind, control);
}

}  // namespace tarvel
