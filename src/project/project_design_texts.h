// The design text of an HTML project (design lines, page line, mode line)
// and the side text of its content blocks, built from the live page.
#pragma once

#include "core/component_kind.h"
#include "core/design_line.h"
#include "designer/mode_switch.h"

#include <array>
#include <cstdint>
#include <string>

namespace tarvel {

struct PageState {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    std::string colourText;  // pageBackgroundColourText: "#RRGGBB" and the decimal colour
    std::string imagePath;   // pageBackgroundImagePath
    std::string caption;     // the designer window's caption, the page title
};

// "窗口1$qarnvet& 左边=…$qarnvet& 顶边=…" and the rest, without CRLF.
std::string buildPageLine(const PageState& page);
// "qarnvet|中文模式" or "qarnvet|英文模式".
std::string buildModeLine(CodeMode mode);

// From already built lines (indexed by kindIndex): every line and CRLF in
// list order, the page line, the mode line; the blocks of edit boxes, combo
// boxes, text blocks and tables, each with CRLF, go to sideText.
std::string assembleProjectDesignTexts(const std::array<DesignLines, kKindCount>& lines, const PageState& page,
                                       CodeMode mode, std::string& sideText);

// The live page: runs the eleven builders, reads the canvas and the mode switch.
std::string buildProjectDesignTexts(std::string& sideText);

}  // namespace tarvel
