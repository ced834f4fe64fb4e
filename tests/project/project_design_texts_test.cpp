// The design text and side text of a project, assembled kind by kind.
#include "project/project_design_texts.h"

#include "core/globals.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

using K = ComponentKind;

// The image path stays unset, so its field in the page line is present but empty.
PageState page() {
    PageState p;
    p.width = 1220;
    p.height = 392;
    p.colourText = "#FF0000255";
    p.caption = gb("我的主页");
    return p;
}

// Width, height, colour and caption come from page(); left and top are expected as 0. The line end
// is left out and added by the test.
const char* kPageLine =
    "窗口1$qarnvet& 左边=0$qarnvet& 顶边=0$qarnvet& 宽度=1220$qarnvet& 高度=392$qarnvet& 颜色=#FF0000255"
    "$qarnvet& 背景图地址=$qarnvet& 窗口标题=我的主页";

TEST(ProjectDesignTexts, EmptyPage) {
    // Old content that has to be replaced: the result must be empty even when there is no block to
    // write.
    std::string side = "stale";
    const std::string text = assembleProjectDesignTexts({}, page(), CodeMode::Chinese, side);
    EXPECT_EQ(gbToUtf8(text), std::string(kPageLine) + "\r\nqarnvet|中文模式\r\n");
    EXPECT_EQ(side, "");
}

TEST(ProjectDesignTexts, KindsInListOrderAndBlocksBehind) {
    std::array<DesignLines, kKindCount> lines;
    // Takes the lists by value and converts these copies to GB, so the rows below can be written
    // as UTF-8 literals.
    auto put = [&lines](K kind, std::vector<std::string> l, std::vector<std::string> b) {
        for (auto& s : l) s = gb(s);
        for (auto& s : b) s = gb(s);
        lines[kindIndex(kind)] = {l, b};
    };
    // Filled in another order than the output has, which shows that the order comes from the
    // assembly and not from the calls.
    put(K::Table, {"表格1|qarnvet名称|"}, {"表格块"});
    put(K::RectBar, {"矩形条1|qarnvet名称|"}, {});
    put(K::TextBlock, {"文本框1|qarnvet名称|"}, {"文本块"});
    put(K::ComboBox, {"组合框1|qarnvet名称|", "组合框2|qarnvet名称|"}, {"组合块1", "组合块2"});
    // The CRLF inside the content is passed on unescaped, so one component may span two lines of
    // the design text.
    put(K::EditBox, {"编辑框1|qarnvet名称|$qarnvet& 内容=一\r\n二"}, {"编辑块"});
    put(K::Label, {"标签1|qarnvet名称|"}, {});
    PageState p = page();
    p.imagePath = gb("\"图/底.png\"");
    std::string side;
    const std::string text = assembleProjectDesignTexts(lines, p, CodeMode::English, side);
    EXPECT_EQ(gbToUtf8(text),
              "标签1|qarnvet名称|\r\n编辑框1|qarnvet名称|$qarnvet& 内容=一\r\n二\r\n组合框1|qarnvet名称|\r\n"
              "组合框2|qarnvet名称|\r\n文本框1|qarnvet名称|\r\n表格1|qarnvet名称|\r\n矩形条1|qarnvet名称|\r\n"
              "窗口1$qarnvet& 左边=0$qarnvet& 顶边=0$qarnvet& 宽度=1220$qarnvet& 高度=392$qarnvet& 颜色=#FF0000255"
              "$qarnvet& 背景图地址=\"图/底.png\"$qarnvet& 窗口标题=我的主页\r\nqarnvet|英文模式\r\n");
    // Blocks follow the same kind order as the design lines. The label and the bar have none and
    // leave no empty line behind.
    EXPECT_EQ(gbToUtf8(side), "编辑块\r\n组合块1\r\n组合块2\r\n文本块\r\n表格块\r\n");
}

TEST(ProjectDesignTexts, LivePageWithoutComponents) {
    // Clears components and page values that an earlier test may have left in the globals.
    initGlobals();
    globals().pageBackgroundColourText = "#FFFFFF16777215";
    std::string side;
    const std::string text = buildProjectDesignTexts(side);
    EXPECT_EQ(side, "");
    EXPECT_NE(text.find(gb("$qarnvet& 颜色=#FFFFFF16777215$qarnvet& 背景图地址=")), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    // rfind() gives the last match, so 0 means that the page line opens the text and does not
    // occur a second time.
    EXPECT_EQ(text.rfind(gb("窗口1$qarnvet& 左边=")), 0u);
}

}  // namespace
}  // namespace tarvel
