// Rebuilding the designed page's components from the design lines of an
// opened project, with their contents from the side text.
#pragma once

#include "core/component_kind.h"
#include "core/design_limits.h"
#include "project/side_text.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

// Per kind (indexed by kindIndex), the numbers of the components rebuilt.
using LoadedComponentNumbers = std::array<std::vector<int>, kKindCount>;

// The kind a design line rebuilds: the line holds the name separator and
// starts with a kind word (tested in design-text order), or names a radio
// button or check box in its last field.
std::optional<ComponentKind> designLineKind(std::string_view line);
// The component number of a design line of the kind: from its last field
// when it names the component, else the text after the kind word.
std::string designLineNumberText(ComponentKind kind, std::string_view line, const std::string& field1);
// How many lines after an edit box's design line hold the rest of its content
// (a content with line breaks written as it stands), as its block in the side
// text tells; 0 when the side text does not match the line.
int editBoxContinuationLines(const std::vector<std::string>& fields, const SideText& side,
                             const std::string& tag);
// Value 1 is the name before "|qarnvet名称|"; value k the text after the first
// "=" of field k (the whole field without one). Index 0 holds value 1.
std::vector<std::string> designLineValues(const std::vector<std::string>& fields, int count);
// The text between the kind word and the name separator of field 1.
std::string componentNumberText(ComponentKind kind, const std::string& field1);

// Values read from a design line of the kind with every place, size and
// table shape number out of what the designer takes (core/design_limits.h)
// replaced by the nearest one it takes; other values are kept as read.
std::vector<std::string> clampedDesignValues(ComponentKind kind, std::vector<std::string> values);

// The record of a rebuilt component: its values joined by "|", under its code
// name (a radio button's or check box's line goes by its caption) and with
// the new window handle in the second place.
std::string rebuiltRecord(const std::vector<std::string>& values, std::string_view codeName, int handle);

// Rebuilds one live component when the line is a design line of a kind and
// carries every field the kind reads; any other line is left alone.
void rebuildComponentFromDesignLine(const std::string& line, const std::vector<std::string>& fields,
                                    const SideText& side, LoadedComponentNumbers& numbers);

}  // namespace tarvel
