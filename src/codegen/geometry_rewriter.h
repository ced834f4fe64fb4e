// The geometry rewriter: a moved or resized component's left, top, width and
// height carried into its style rule and element block in the HTML editor,
// one implementation for every kind and mode, driven by the geometry table.
#pragma once

#include "designer/code_mode.h"
#include "designer/component_kind.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

// Left, top, width and height as the grid shows them; written verbatim.
struct GeometryValues {
    std::string left, top, width, height;
};

// The bytes after the line's last "px;"; nothing without one, as a value
// typed without its unit is rebuilt whole.
std::string tailAfterLastPx(std::string_view line);
// "左边:L px; 上边:T px;" (and the size when sized) in the mode's keys, then tail.
std::string rebuildGeometryLine(CodeMode keys, const GeometryValues& v, bool sized, std::string_view tail);

// The page (GB2312) after a resize: the rule's geometry line, and for kinds
// sized in the element the inner tag's size. Every line ends with CRLF.
std::string resizedPageText(ComponentKind kind, CodeMode mode, std::string_view page, std::string_view name,
                            const GeometryValues& v);
// The page after a move: the rule's geometry line only (with the size for
// the kinds whose rule carries it).
std::string movedPageText(ComponentKind kind, CodeMode mode, std::string_view page, std::string_view name,
                          const GeometryValues& v);

// The editor's lines and their write-back (an empty result leaves it as it is).
std::vector<std::string> readHtmlEditorLines();
void writeHtmlEditorLines(const std::vector<std::string>& lines);

// On HTML_代码编辑框 and currentComponentName.
void rewriteGeometry(ComponentKind kind, CodeMode mode, const GeometryValues& v);
// The same after a move, with the values of rows 2 to 5 of the property grid.
void rewritePosition(ComponentKind kind, CodeMode mode);
// Rows 2 to 5 of the property grid, empty texts without a grid.
GeometryValues gridGeometry();

}  // namespace tarvel
