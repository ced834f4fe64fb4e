// The property rewriter: one property text carried into the current
// component's style rule or element block in the HTML editor, per kind and
// mode as the rewrite table says.
#pragma once

#include "core/code_mode.h"
#include "core/component_kind.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

// Column 1 of the property grid by row (row 6 a button's caption, row 8 a
// label's link or an edit box's rows, row 9 its columns).
using GridValues = std::vector<std::string>;

// The page with the property rewritten, every line ended by CRLF; nothing
// when the editor is to stay as it is (an unknown key, a change that does not
// apply, or no change at all). All texts GB2312.
std::optional<std::string> rewritePropertyText(ComponentKind kind, CodeMode mode, std::string_view page,
                                               std::string_view name, std::string_view propertyText,
                                               const GridValues& grid);

}  // namespace tarvel
