// The step every property change ends with: while dynamic code generation is
// on, the whole page for an empty HTML editor, else the one property through
// the kind's rewriter, then the live preview.
#pragma once

#include "designer/code_mode.h"
#include "designer/component_kind.h"

#include <functional>
#include <optional>
#include <string>

namespace tarvel {

bool dynamicGenerationOn();

// propertyText gives the property text in the current mode, or nothing for
// no rewrite (the preview is written all the same).
void bringCodeUpToDate(ComponentKind kind,
                       const std::function<std::optional<std::string>(CodeMode)>& propertyText);

}  // namespace tarvel
