// The combo-box option rewriter: only the named combo box's select block,
// found by its exact id, gets the entry's items; everything else stays.
#include "codegen/combo_option_rewriter.h"

#include "core/page_design.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

using Lines = std::vector<std::string>;

Lines gbLines(std::initializer_list<const char*> utf8) {
    Lines out;
    for (const char* l : utf8) out.push_back(gb(l));
    return out;
}

Lines concat(std::initializer_list<Lines> parts) {
    Lines out;
    for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Lines rule(const char* name) {
    return gbLines({"<样式表>", (std::string("#") + name + " {").c_str(), "定位:绝对定位;",
                    "左边:1px; 上边:2px; 宽度:80px; 高度:20px;", " }", "</样式表>"});
}

Lines chineseBlock(const char* name, std::initializer_list<const char*> options) {
    Lines out = gbLines({(std::string("<定义元素 身份=") + name + ">").c_str(), "<组合框 名称=无标题 >"});
    for (const char* o : options) out.push_back(gb(o));
    Lines close = gbLines({"</组合框>", "</定义元素>"});
    out.insert(out.end(), close.begin(), close.end());
    return out;
}

Lines englishBlock(const char* name, std::initializer_list<const char*> options) {
    Lines out = gbLines({(std::string("<DIV id=") + name + ">").c_str(), "<SELECT name=无标题 style=x >"});
    for (const char* o : options) out.push_back(gb(o));
    Lines close = gbLines({"</SELECT>", "</DIV>"});
    out.insert(out.end(), close.begin(), close.end());
    return out;
}

const char* const kCnOption = "<选项  标题=无标题 >";
const char* const kEnOption = "<OPTION value=无标题 >";

struct Case {
    const char* name;
    CodeMode mode;
    Lines page;
    const char* entry;
    const char* current;
    Lines expected;  // empty: the page unchanged
};

std::vector<Case> cases() {
    const Lines twelveCn = chineseBlock("组合框12", {"<选项  值=无标题 >", "旧"});
    const Lines oneCn = chineseBlock("组合框1", {"<选项  值=无标题 >", "项目"});
    const Lines twelveEn = englishBlock("组合框12", {"<OPTION  value=无标题 >", "old"});
    const Lines oneEn = englishBlock("组合框1", {"<OPTION  value=无标题 >", "项目"});
    const Lines head = concat({rule("组合框12"), rule("组合框1")});
    return {
        {"chinese, 组合框12 first and untouched", CodeMode::Chinese, concat({head, twelveCn, oneCn}),
         "组合框1|红|绿|", "组合框1",
         concat({head, twelveCn, chineseBlock("组合框1", {kCnOption, "红", kCnOption, "绿"})})},
        {"english, three items give six lines", CodeMode::English, concat({head, twelveEn, oneEn}),
         "组合框1|a||c|", "组合框1",
         concat({head, twelveEn, englishBlock("组合框1", {kEnOption, "a", kEnOption, "", kEnOption, "c"})})},
        {"the other name rewrites 组合框12 only", CodeMode::Chinese, concat({head, twelveCn, oneCn}),
         "组合框12|x", "组合框12",
         concat({head, chineseBlock("组合框12", {kCnOption, "x"}), oneCn})},
        {"no items: opening then closing", CodeMode::Chinese, concat({head, oneCn}), "组合框1|", "组合框1",
         concat({head, chineseBlock("组合框1", {})})},
        {"hand-written lines inside the select go", CodeMode::Chinese,
         concat({head, chineseBlock("组合框1", {"<!-- 注释 -->", "", "<选项  值=无标题 >", "项目"})}), "组合框1|新|",
         "组合框1", concat({head, chineseBlock("组合框1", {kCnOption, "新"})})},
        {"chinese mode on plain markup", CodeMode::Chinese, concat({head, oneEn}), "组合框1|甲|", "组合框1",
         concat({head, englishBlock("组合框1", {kCnOption, "甲"})})},
        {"english mode ignores chinese markup", CodeMode::English, concat({head, oneCn}), "组合框1|甲|", "组合框1",
         {}},
        {"an entry of another combo box", CodeMode::Chinese, concat({head, oneCn}), "组合框12|甲|", "组合框1", {}},
        {"no style rule", CodeMode::Chinese, oneCn, "组合框1|甲|", "组合框1", {}},
        {"no combo box named", CodeMode::Chinese, concat({head, oneCn}), "标签1|甲|", "标签1", {}},
        {"select without its closing line keeps the next block", CodeMode::Chinese,
         concat({head,
                 gbLines({"<定义元素 身份=组合框1>", "<组合框 名称=无标题 >", "<选项  值=无标题 >", "项目",
                          "</定义元素>"}),
                 twelveCn}),
         "组合框1|甲|", "组合框1", {}},
        {"an escaped item holding a bar is one item", CodeMode::Chinese, concat({head, oneCn}),
         "组合框1|%qarnvet%c%7Cd|e|", "组合框1", concat({head, chineseBlock("组合框1", {kCnOption, "c|d", kCnOption, "e"})})},
        {"items that would end the list are text", CodeMode::English, concat({head, oneEn}),
         "组合框1|</SELECT>|a&b|", "组合框1",
         concat({head, englishBlock("组合框1", {kEnOption, "&lt;/SELECT&gt;", kEnOption, "a&amp;b"})})},
        {"a chinese closing item is text", CodeMode::Chinese, concat({head, oneCn}), "组合框1|</组合框>|",
         "组合框1", concat({head, chineseBlock("组合框1", {kCnOption, "&lt;/组合框&gt;"})})},
        {"a one-line select", CodeMode::Chinese,
         concat({head, gbLines({"<定义元素 身份=组合框1>", "<组合框 名称=x ></组合框>", "</定义元素>"})}),
         "组合框1|甲|", "组合框1", {}},
    };
}

TEST(ComboOptionRewriter, OnlyTheNamedSelectChanges) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const Lines got = rewriteComboOptionLines(c.page, gb(c.entry), gb(c.current), c.mode);
        EXPECT_EQ(got, c.expected.empty() ? c.page : c.expected);
    }
}

TEST(ComboOptionRewriter, ItemsAndIds) {
    EXPECT_EQ(splitComboItems(gb("红|绿|")), gbLines({"红", "绿"}));
    EXPECT_EQ(splitComboItems(gb("项目")), gbLines({"项目"}));
    EXPECT_EQ(splitComboItems("a||b"), (Lines{"a", "", "b"}));
    EXPECT_EQ(splitComboItems(""), Lines{});
    EXPECT_EQ(splitComboItems("|"), Lines{""});
    EXPECT_EQ(splitComboItems("%qarnvet%c%7Cd|e"), (Lines{"c|d", "e"}));
    EXPECT_EQ(splitComboEntry(gb("组合框3|")).key, gb("组合框3"));
    EXPECT_EQ(elementId(gb("<定义元素 身份=组合框12>"), CodeMode::Chinese), gb("组合框12"));
    EXPECT_EQ(elementId(gb("<DIV id=组合框1 class=x>"), CodeMode::Chinese), gb("组合框1"));
    EXPECT_EQ(elementId(gb("<定义元素 身份=组合框1>"), CodeMode::English), "");
}

}  // namespace
}  // namespace tarvel
