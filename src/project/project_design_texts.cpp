// Design text and side text of the live page.
#include "project/project_design_texts.h"

#include "core/field_escape.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "designer/live_design_lines.h"
#include "platform/text.h"

namespace tarvel {

// Turns the live page into the two texts an HTML project is saved from. buildProjectDesignTexts
// collects the design lines of each component kind, the page's geometry and its background, and
// hands them to assembleProjectDesignTexts. That function joins the design lines, the page line
// and the mode line into the returned text, and puts the content blocks into sideText.
std::string buildPageLine(const PageState& page) {
    // Each key after the first begins with the separator, so splitting the line at "$qarnvet&"
    // gives the name and then one field per value. The order is part of the file format, for
    // example "窗口1$qarnvet& 左边=0$qarnvet& 顶边=0$qarnvet& 宽度=800".
    static const std::string keys[] = {gb("窗口1$qarnvet& 左边="), gb("$qarnvet& 顶边="), gb("$qarnvet& 宽度="),
                                       gb("$qarnvet& 高度="),      gb("$qarnvet& 颜色="), gb("$qarnvet& 背景图地址="),
                                       gb("$qarnvet& 窗口标题=")};
    // The title, the picture path and the colour text are one-line values.
    const auto value = [](const std::string& v) { return escapeFieldHolding(v, {"$qarnvet&", "\r", "\n"}); };
    return keys[0] + std::to_string(page.left) + keys[1] + std::to_string(page.top) + keys[2] +
           std::to_string(page.width) + keys[3] + std::to_string(page.height) + keys[4] + value(page.colourText) +
           keys[5] + value(page.imagePath) + keys[6] + value(page.caption);
}

std::string buildModeLine(CodeMode mode) {
    return mode == CodeMode::Chinese ? gb("qarnvet|中文模式") : gb("qarnvet|英文模式");
}

std::string assembleProjectDesignTexts(const std::array<DesignLines, kKindCount>& lines, const PageState& page,
                                       CodeMode mode, std::string& sideText) {
    std::string design;
    // The blocks are appended below, so whatever the caller's string held before is dropped first.
    sideText.clear();
    for (const ComponentKind kind : listOrder()) {
        const DesignLines& k = lines[kindIndex(kind)];
        for (const std::string& line : k.lines) design += line + "\r\n";
        // Blocks of a kind without a content block are left out even if its DesignLines carries
        // some.
        if (hasContentBlock(kind))
            for (const std::string& block : k.blocks) sideText += block + "\r\n";
    }
    return design + buildPageLine(page) + "\r\n" + buildModeLine(mode) + "\r\n";
}

std::string buildProjectDesignTexts(std::string& sideText) {
    std::array<DesignLines, kKindCount> lines;
    // Stored by kindIndex, not by position in the list, because the assembly looks the lines up by
    // the same index.
    for (const ComponentKind kind : listOrder()) lines[kindIndex(kind)] = buildDesignLines(kind);
    const Globals& g = globals();
    PageState page;
    page.colourText = g.pageBackgroundColourText;
    page.imagePath = g.pageBackgroundImagePath;
    // Without a designer window the position and size stay 0 and the caption stays empty, while
    // the background still comes from the globals.
    if (const DesignerWindow* d = DesignerWindow::instance()) {
        const QRect r = d->窗口画板->geometry();
        // The assignment replaces the whole struct, so the colour text and image path set above
        // are passed in again.
        page = {r.x(), r.y(), r.width(), r.height(), page.colourText, page.imagePath, toGb(d->caption())};
    }
    return assembleProjectDesignTexts(lines, page, currentCodeMode(), sideText);
}

}  // namespace tarvel
