// What the design texts read of one live component, as plain data, so that
// records and design lines can be built without widgets.
#pragma once

#include "core/component_kind.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvel {

struct ComponentState {
    std::string number;   // the tag: the component's number as text ("3")
    std::string caption;  // caption (label, button, radio button, check box) or text
                          // (edit box, text block), GB2312 with CRLF line ends
    int32_t handle = 0;   // window handle
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool visible = true;
    // Table only: first row's height, first column's width, cells row by row.
    int32_t rowHeight = 0;
    int32_t colWidth = 0;
    int32_t rowCount = 0;
    int32_t colCount = 0;
    std::vector<std::vector<std::string>> cells;  // cells[row][col], GB2312
};

// The kind word and the number; radio buttons and check boxes go by their caption.
std::string componentName(ComponentKind kind, const ComponentState& state);
// The kind word and the number, whatever the kind (records, item lists).
std::string numberedName(ComponentKind kind, const ComponentState& state);

// "真" or "假".
const std::string& truthText(bool value);

}  // namespace tarvel
