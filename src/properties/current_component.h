// The live state of a kind's current component (currentLabel, currentButton ...).
#pragma once

#include "core/component_kind.h"
#include "core/component_state.h"

#include <optional>

namespace tarvel {

// Nothing when the kind's current component is no longer live.
std::optional<ComponentState> currentComponentState(ComponentKind kind);

}  // namespace tarvel
