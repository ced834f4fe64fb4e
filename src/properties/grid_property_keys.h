// The grid rows whose edits reach the page code, with the key each one gets
// in the property text, per kind and mode.
#pragma once

#include "core/component_kind.h"
#include "designer/mode_switch.h"
#include "properties/panel_editors.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

// How a row's value stands in the property text: as typed, or between
// double quotes as a link target or as a chosen file's URL path.
enum class GridValueForm { AsTyped, Link, Path };

struct GridPropertyKey {
    int row;
    const char* nameUtf8;     // column 0 of the row
    const char* chineseUtf8;  // key in Chinese mode
    const char* englishUtf8;  // key in English mode
    GridValueForm form = GridValueForm::AsTyped;
    // The panel editor over the row: its value is mapped as that editor's is.
    std::optional<PanelEditor> mappedAs = std::nullopt;
};

// The geometry rows and the kind's own rows.
std::vector<GridPropertyKey> gridPropertyKeys(ComponentKind kind);

// The property text of the row named propertyName (whole text): its key and
// the row's value; nothing for a row without an entry. GB2312.
std::optional<std::string> gridPropertyText(ComponentKind kind, CodeMode mode, std::string_view propertyName,
                                            const std::vector<std::string>& values);

}  // namespace tarvel
