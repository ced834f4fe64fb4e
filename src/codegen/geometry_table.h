// Where each kind keeps its geometry in the page code: all of it in the
// style rule, or the size in an inline style or in size attributes of the
// element's inner tag, and the openers of that tag per mode.
#pragma once

#include "core/code_mode.h"
#include "core/component_kind.h"

#include <string>
#include <vector>

namespace tarvel {

enum class SizePlace { Rule, InlineStyle, Attributes };

struct GeometryKind {
    SizePlace size;
    std::vector<std::string> chineseOpeners;  // a Chinese member also takes the English ones
    std::vector<std::string> englishOpeners;
};

const GeometryKind& geometryKind(ComponentKind kind);
// The inner tag openers a member of the mode recognises (GB2312).
std::vector<std::string> tagOpeners(ComponentKind kind, CodeMode mode);

}  // namespace tarvel
