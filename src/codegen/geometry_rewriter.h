// The geometry rewriter: a moved or resized component's left, top, width and
// height carried into its style rule and element block in the HTML editor,
// one implementation for every kind and mode, driven by the geometry table.
#pragma once

#include "core/code_mode.h"
#include "core/component_kind.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

class PageIndex;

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

// One component's new geometry under the name the page gives it; resized:
// as after a resize, else as after a move.
struct GeometryEdit {
    ComponentKind kind;
    std::string name;
    GeometryValues values;
    bool resized = false;
};
// The page after every edit, the lines split and indexed once for all of
// them, so a group costs one pass over the page and not one per member.
std::string pageWithGeometries(CodeMode mode, std::string_view page, const std::vector<GeometryEdit>& edits);
// The same edits on a page index of the edits' names (geometryEditNames),
// which is left indexing the page as it then stands; the numbers of the
// lines whose text changed, ascending. A kept index costs a step its
// members' lines only.
std::vector<size_t> applyGeometries(CodeMode mode, PageIndex& page, const std::vector<GeometryEdit>& edits);
std::vector<std::string> geometryEditNames(const std::vector<GeometryEdit>& edits);

}  // namespace tarvel
