// Style rules in both modes, from raw fields and from design lines.
#include "core/style_rule.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

using K = ComponentKind;

// Checks the style rule built for a component, either from its whole design line or from separate
// fields. The text before the name marker becomes the selector, and position fields such as "
// 左边=16" lose their blank and turn into "左边:16px;". The mode picks the style tags and the position
// line, while the property keys are taken from the line as they stand. Rules come out in GB2312,
// so most comparisons convert them to UTF-8 first.
std::string u(const std::string& gbText) { return gbToUtf8(gbText); }

TEST(StyleRules, WorkedExampleBothModes) {
    // In a label's line the name is field 1 and the left position field 4, since a handle and a
    // name field come between. Those two and the value field leave no trace in the rule.
    const std::string cnLine = gb("标签3|qarnvet名称|$qarnvet& 句柄=1$qarnvet& 名称=标签$qarnvet& 左边=16"
                                  "$qarnvet& 上边=40$qarnvet& 宽度=80$qarnvet& 高度=24$qarnvet& 值=x");
    const std::string enLine = gb("标签3|qarnvet名称|$qarnvet& 句柄=1$qarnvet& 名称=标签$qarnvet& left=16"
                                  "$qarnvet& top=40$qarnvet& width=80$qarnvet& height=24$qarnvet& 值=x");
    EXPECT_EQ(u(styleRuleOfDesignLine(K::Label, cnLine, CodeMode::Chinese)),
              "<样式表>\r\n#标签3 {\r\n定位:绝对定位;\r\n左边:16px; 上边:40px; 宽度:80px; 高度:24px;\r\n }\r\n</样式表>\r\n");
    EXPECT_EQ(u(styleRuleOfDesignLine(K::Label, enLine, CodeMode::English)),
              "<STYLE>\r\n#标签3 {\r\nposition:absolute;\r\nleft:16px; top:40px; width:80px; height:24px;\r\n }\r\n"
              "</STYLE>\r\n");
    // The mode switched between building the line and its rule: new frame, old keys.
    EXPECT_EQ(u(styleRuleOfDesignLine(K::Label, cnLine, CodeMode::English)),
              "<STYLE>\r\n#标签3 {\r\nposition:absolute;\r\n左边:16px; 上边:40px; 宽度:80px; 高度:24px;\r\n }\r\n"
              "</STYLE>\r\n");
}

struct Case {
    const char* name;
    ComponentKind kind;
    const char* line;          // UTF-8 design line
    const char* declarations;  // UTF-8, line 4 of the rule
    const char* selector;      // line 2
};

TEST(StyleRules, DeclarationsPerKind) {
    // The kind decides which fields are used, not what the line holds: the edit box, button and
    // table lines carry a width and height, yet their rules stop at left and top. Radio button,
    // check box and rectangle bar lines have no separate name field, so their left position is
    // field 3 instead of 4. The bar's colour #FFA8FF16754943 keeps its first seven bytes, #FFA8FF.
    // The blank in a caption is written with a backslash, because CSS would otherwise read two
    // selectors.
    const Case cases[] = {
        {"edit box: left and top only", K::EditBox,
         "编辑框1|qarnvet名称|$qarnvet& 句柄=1$qarnvet& 左边=8$qarnvet& 上边=16$qarnvet& 宽度=32$qarnvet& 高度=32",
         "左边:8px; 上边:16px;", "#编辑框1 {"},
        {"button: fields 4 and 5", K::Button,
         "按钮1|qarnvet名称|$qarnvet& 句柄=1$qarnvet& 名称=按钮$qarnvet& left=5$qarnvet& top=6$qarnvet& width=7"
         "$qarnvet& height=8",
         "left:5px; top:6px;", "#按钮1 {"},
        {"rect bar colour cut to seven bytes", K::RectBar,
         "矩形条1|qarnvet名称|$qarnvet& 句柄=1$qarnvet& 左边=1$qarnvet& 上边=2$qarnvet& 宽度=40$qarnvet& 高度=40"
         "$qarnvet& 可视=真$qarnvet& 背景颜色=#FFA8FF16754943",
         "左边:1px; 上边:2px; 宽度:40px; 高度:40px; 背景颜色:#FFA8FF;", "#矩形条1 {"},
        {"rect bar english", K::RectBar,
         "矩形条2|qarnvet名称|$qarnvet& 句柄=1$qarnvet& left=1$qarnvet& top=2$qarnvet& width=40$qarnvet& height=40"
         "$qarnvet& 可视=真$qarnvet& background-color=#FFFFFF16777215",
         "left:1px; top:2px; width:40px; height:40px; background-color:#FFFFFF;", "#矩形条2 {"},
        {"radio button selector is its caption", K::RadioButton,
         "性别|qarnvet名称|$qarnvet& 句柄=1$qarnvet& 左边=3$qarnvet& 上边=4$qarnvet& 宽度=59$qarnvet& 高度=24"
         "$qarnvet& 值=性别$qarnvet& 可视=真",
         "左边:3px; 上边:4px; 宽度:59px; 高度:24px;", "#性别 {"},
        {"a caption with a blank selects its element", K::CheckBox,
         "选 我|qarnvet名称|$qarnvet& 句柄=1$qarnvet& 左边=3$qarnvet& 上边=4$qarnvet& 宽度=59$qarnvet& 高度=24"
         "$qarnvet& 值=选 我$qarnvet& 可视=真",
         "左边:3px; 上边:4px; 宽度:59px; 高度:24px;", "#选\\ 我 {"},
        {"table: left and top", K::Table,
         "表格1|qarnvet名称|$qarnvet& 句柄=1$qarnvet& 左边=560$qarnvet& 上边=80$qarnvet& 宽度=128$qarnvet& 高度=96",
         "左边:560px; 上边:80px;", "#表格1 {"},
        {"text block sized", K::TextBlock,
         "文本框1|qarnvet名称|$qarnvet& 句柄=1$qarnvet& 左边=9$qarnvet& 上边=8$qarnvet& 宽度=45$qarnvet& 高度=48"
         "$qarnvet& 可视=真$qarnvet& 颜色=#000000",
         "左边:9px; 上边:8px; 宽度:45px; 高度:48px;", "#文本框1 {"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case runs in Chinese mode, so the lines with English keys also show that the frame
        // and the keys are independent.
        const std::string rule = u(styleRuleOfDesignLine(c.kind, gb(c.line), CodeMode::Chinese));
        const std::string expected =
            std::string("<样式表>\r\n") + c.selector + "\r\n定位:绝对定位;\r\n" + c.declarations + "\r\n }\r\n</样式表>\r\n";
        EXPECT_EQ(rule, expected);
    }
}

TEST(StyleRules, RawFieldsAndMissingName) {
    // Leading blanks are trimmed, however many, and empty fields give no declaration. A name field
    // without the name marker leaves the selector as a bare #.
    EXPECT_EQ(buildStyleRule("  left=1", " top=2", "", "", "nothing", "", CodeMode::English),
              "<STYLE>\r\n# {\r\nposition:absolute;\r\nleft:1px; top:2px;\r\n }\r\n</STYLE>\r\n");
    // The empty width is skipped without disturbing the height after it.
    EXPECT_EQ(u(buildStyleRule(gb(" 左边=1"), gb(" 上边=2"), "", gb(" 高度=9"), gb("甲|qarnvet名称|"), "",
                               CodeMode::Chinese)),
              "<样式表>\r\n#甲 {\r\n定位:绝对定位;\r\n左边:1px; 上边:2px; 高度:9px;\r\n }\r\n</样式表>\r\n");
}

}  // namespace
}  // namespace tarvel
