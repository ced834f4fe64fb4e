// Style rules: the six-line style element that places one component.
#pragma once

#include "core/code_mode.h"
#include "core/component_kind.h"

#include <string>
#include <string_view>

namespace tarvel {

// left, top, width, height, extra: design-line fields (" key=value"); an
// empty width, height or extra is one not given. nameSource begins with the
// name and "|qarnvet名称|" (field 1 or the whole line). The frame (lines 1, 3
// and 6) follows mode; the keys are the fields' own.
std::string buildStyleRule(std::string_view left, std::string_view top, std::string_view width,
                           std::string_view height, std::string_view nameSource, std::string_view extra,
                           CodeMode mode);

// The rule of one design line with the fields its kind passes: width and
// height for labels, radio buttons, check boxes, text blocks and rectangle
// bars, the colour too for rectangle bars, left and top only for the rest.
std::string styleRuleOfDesignLine(ComponentKind kind, std::string_view designLine, CodeMode mode);

}  // namespace tarvel
