// Design lines and content blocks of every kind in both modes, from plain
// component states, and the whole-name record and item-list lookups.
#include "component_states.h"
#include "core/component_record.h"
#include "core/design_line.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

using K = ComponentKind;
// Short names keep each row of the case table readable.
constexpr CodeMode CN = CodeMode::Chinese;
constexpr CodeMode EN = CodeMode::English;

// Caption and number are separate, because most kinds are named by kind word and number while some
// take their caption as the name.
ComponentState state(std::string number, int handle, int l, int t, int w, int h, std::string caption,
                     bool visible = true) {
    return test::componentAt(number, handle, l, t, w, h, caption, visible);
}

// Builds table 1 with a fixed place and size. The column count is a parameter of its own, not read
// from the cells, so that a table with rows but no columns can be described.
ComponentState table(std::vector<std::vector<std::string>> cells, int cols) {
    ComponentState s = state("1", 12, 560, 80, 128, 96, "");
    s.rowHeight = 20;
    s.colWidth = 64;
    s.rowCount = static_cast<int>(cells.size());
    s.colCount = cols;
    // The cells arrive in UTF-8 and are converted in place, which touches just this function's
    // copy.
    for (auto& row : cells)
        for (auto& c : row) c = gb(c);
    s.cells = cells;
    return s;
}

// One component with everything buildDesignLines needs for it, and the texts expected back.
struct Case {
    const char* name;
    ComponentKind kind;
    CodeMode mode;
    ComponentState state;
    // These may include records of other components; the builder has to pick the right one by
    // whole name.
    std::vector<std::string> records;  // UTF-8
    // Only combo boxes have lists here; their entries start with the component's name and a bar,
    // like records.
    std::vector<std::string> itemLists;
    std::string line;   // UTF-8
    // The block carries text that does not fit into fields, between a start and an end marker that
    // both name the component.
    std::string block;  // UTF-8; empty for kinds without blocks
};

// Built once on the first call and then shared, so callers get a reference and must not change the
// cases.
const std::vector<Case>& cases() {
    // The mode changes the names of place and size and of most looks, such as 边框 and border; 句柄,
    // 可视 and 网页地址 stay Chinese in both. Place and caption come from the state, details such as the
    // link, the button type or the colors from the record. Without a record of its own a component
    // gets the defaults, even when a longer name like 标签12 has one.
    static const std::vector<Case> c = {
        {"label chinese", K::Label, CN, state("3", 5042, 16, 40, 80, 24, "标签3"),
         {"标签3|5042|标签|16|40|80|24|标签3|真|XXX"}, {},
         "标签3|qarnvet名称|$qarnvet& 句柄=5042$qarnvet& 名称=标签$qarnvet& 左边=16$qarnvet& 上边=40"
         "$qarnvet& 宽度=80$qarnvet& 高度=24$qarnvet& 值=标签3$qarnvet& 可视=真$qarnvet& 网页地址=XXX", ""},
        {"label english", K::Label, EN, state("3", 5042, 16, 40, 80, 24, "你好"),
         {"标签3|5042|标签|16|40|80|24|你好|真|http://a.cn"}, {},
         "标签3|qarnvet名称|$qarnvet& 句柄=5042$qarnvet& 名称=标签$qarnvet& left=16$qarnvet& top=40"
         "$qarnvet& width=80$qarnvet& height=24$qarnvet& 值=你好$qarnvet& 可视=真$qarnvet& 网页地址=http://a.cn", ""},
        {"label without record takes defaults, not 标签12's", K::Label, CN, state("1", 3, 1, 2, 3, 4, "标签1"),
         {"标签12|9|名字|0|0|9|9|标签12|假|http://x"}, {},
         "标签1|qarnvet名称|$qarnvet& 句柄=3$qarnvet& 名称=标签$qarnvet& 左边=1$qarnvet& 上边=2"
         "$qarnvet& 宽度=3$qarnvet& 高度=4$qarnvet& 值=标签1$qarnvet& 可视=真$qarnvet& 网页地址=XXX", ""},
        {"hidden button chinese", K::Button, CN, state("1", 7, 10, 20, 64, 24, "确定", false),
         {"按钮1|7|按钮|10|20|64|24|确定|假|提交按钮"}, {},
         "按钮1|qarnvet名称|$qarnvet& 句柄=7$qarnvet& 名称=按钮$qarnvet& 左边=10$qarnvet& 上边=20"
         "$qarnvet& 宽度=64$qarnvet& 高度=24$qarnvet& 值=确定$qarnvet& 可视=假$qarnvet& 按钮类型=提交按钮", ""},
        {"button english", K::Button, EN, state("2", 8, 1, 2, 3, 4, "按钮2"),
         {"按钮2|8|按钮|1|2|3|4|按钮2|真|普通按钮"}, {},
         "按钮2|qarnvet名称|$qarnvet& 句柄=8$qarnvet& 名称=按钮$qarnvet& left=1$qarnvet& top=2"
         "$qarnvet& width=3$qarnvet& height=4$qarnvet& 值=按钮2$qarnvet& 可视=真$qarnvet& 按钮类型=普通按钮", ""},
        {"edit box english, two lines", K::EditBox, EN, state("2", 9, 8, 16, 100, 50, "第一行\r\n第二行"),
         {"编辑框2|9|8|16|100|50|真|多行输入|3|20"}, {},
         "编辑框2|qarnvet名称|$qarnvet& 句柄=9$qarnvet& left=8$qarnvet& top=16$qarnvet& width=100"
         "$qarnvet& height=50$qarnvet& 可视=真$qarnvet& 输入方式=多行输入$qarnvet& rows=3$qarnvet& cols=20"
         "$qarnvet& 内容=第一行\r\n第二行",
         "编辑框2qarnvet开始#￥%*第一行\r\n第二行编辑框2qarnvet结束#￥%*"},
        {"edit box chinese", K::EditBox, CN, state("1", 9, 8, 16, 32, 32, ""),
         {"编辑框1|9|8|16|32|32|真|单行输入|1|10"}, {},
         "编辑框1|qarnvet名称|$qarnvet& 句柄=9$qarnvet& 左边=8$qarnvet& 上边=16$qarnvet& 宽度=32"
         "$qarnvet& 高度=32$qarnvet& 可视=真$qarnvet& 输入方式=单行输入$qarnvet& 行数=1$qarnvet& 列数=10"
         "$qarnvet& 内容=",
         "编辑框1qarnvet开始#￥%*编辑框1qarnvet结束#￥%*"},
        {"picture box chinese", K::PictureBox, CN, state("1", 11, 0, 0, 32, 24, ""),
         {"图片框1|11|0|0|32|24|真|风景|图片/山.jpg|XXX"}, {},
         "图片框1|qarnvet名称|$qarnvet& 句柄=11$qarnvet& 左边=0$qarnvet& 上边=0$qarnvet& 宽度=32"
         "$qarnvet& 高度=24$qarnvet& 可视=真$qarnvet& 说明=风景$qarnvet& 路径=图片/山.jpg$qarnvet& 网页地址=XXX", ""},
        {"picture box english", K::PictureBox, EN, state("1", 11, 0, 0, 32, 24, ""),
         {"图片框1|11|0|0|32|24|真|风景|图片/山.jpg|XXX"}, {},
         "图片框1|qarnvet名称|$qarnvet& 句柄=11$qarnvet& left=0$qarnvet& top=0$qarnvet& width=32"
         "$qarnvet& height=24$qarnvet& 可视=真$qarnvet& alt=风景$qarnvet& src=图片/山.jpg$qarnvet& 网页地址=XXX", ""},
        {"table english 2x2", K::Table, EN, table({{"甲", "乙"}, {"丙", "丁"}}, 2),
         {"表格1|12|560|80|128|96|20|64|2|2|1|1|1|#000000|#000000|#000000|#FFFFFF"}, {},
         "表格1|qarnvet名称|$qarnvet& 句柄=12$qarnvet& left=560$qarnvet& top=80$qarnvet& width=128"
         "$qarnvet& height=96$qarnvet& 行高=20$qarnvet& 列宽=64$qarnvet& 行数=2$qarnvet& 列数=2"
         "$qarnvet& border=1$qarnvet& cellspacing=1$qarnvet& framespacing=1$qarnvet& bordercolor=#000000"
         "$qarnvet& bordercolorlight=#000000$qarnvet& bordercolordark=#000000$qarnvet& bgcolor=#FFFFFF",
         "表格1qarnvet开始#￥%*甲-乙-\r\n丙-丁-\r\n表格1qarnvet结束#￥%*"},
        {"table chinese without columns", K::Table, CN, table({{}, {}}, 0),
         {"表格1|12|560|80|128|96|20|64|2|0|2|3|4|#FF0000255|#00FF0065280|#0000FF16711680|#FFFFFF16777215"}, {},
         "表格1|qarnvet名称|$qarnvet& 句柄=12$qarnvet& 左边=560$qarnvet& 上边=80$qarnvet& 宽度=128"
         "$qarnvet& 高度=96$qarnvet& 行高=20$qarnvet& 列宽=64$qarnvet& 行数=2$qarnvet& 列数=0"
         "$qarnvet& 边框=2$qarnvet& 间距=3$qarnvet& 距离=4$qarnvet& 边框颜色=#FF0000255"
         "$qarnvet& 左上颜色=#00FF0065280$qarnvet& 右下颜色=#0000FF16711680$qarnvet& 背景颜色=#FFFFFF16777215",
         "表格1qarnvet开始#￥%*表格1qarnvet结束#￥%*"},
        {"radio button named by its caption", K::RadioButton, CN, state("1", 13, 5, 6, 59, 24, "男"), {}, {},
         "男|qarnvet名称|$qarnvet& 句柄=13$qarnvet& 左边=5$qarnvet& 上边=6$qarnvet& 宽度=59$qarnvet& 高度=24"
         "$qarnvet& 值=男$qarnvet& 可视=真$qarnvet& 名称=单选框1", ""},
        {"check box english", K::CheckBox, EN, state("1", 14, 5, 6, 56, 24, "选择框1", false), {}, {},
         "选择框1|qarnvet名称|$qarnvet& 句柄=14$qarnvet& left=5$qarnvet& top=6$qarnvet& width=56$qarnvet& height=24"
         "$qarnvet& 值=选择框1$qarnvet& 可视=假", ""},
        {"combo box 组合框1 beside 组合框12", K::ComboBox, CN, state("1", 15, 1, 2, 56, 20, ""),
         {"组合框12|16|0|0|56|20|真|十二", "组合框1|15|1|2|56|20|真|城市"}, {"组合框12|北京|", "组合框1|上海|广州|"},
         "组合框1|qarnvet名称|$qarnvet& 句柄=15$qarnvet& 左边=1$qarnvet& 上边=2$qarnvet& 宽度=56"
         "$qarnvet& 高度=20$qarnvet& 可视=真$qarnvet& 值=城市",
         "组合框1qarnvet开始#￥%*上海|广州|qarnvet结束#￥%*组合框1"},
        {"new combo box english", K::ComboBox, EN, state("2", 15, 1, 2, 56, 20, ""),
         {"组合框2|15|1|2|56|20|真|无标题"}, {"组合框2|项目"},
         "组合框2|qarnvet名称|$qarnvet& 句柄=15$qarnvet& left=1$qarnvet& top=2$qarnvet& width=56"
         "$qarnvet& height=20$qarnvet& 可视=真$qarnvet& value=无标题",
         "组合框2qarnvet开始#￥%*项目qarnvet结束#￥%*组合框2"},
        {"player english", K::Player, EN, state("1", 17, 3, 4, 32, 24, ""),
         {"播放器1|17|3|4|32|24|真|媒体地址|1|20|正常面板|真|假|假"}, {},
         "播放器1|qarnvet名称|$qarnvet& 句柄=17$qarnvet& left=3$qarnvet& top=4$qarnvet& width=32$qarnvet& height=24"
         "$qarnvet& 可视=真$qarnvet& src=媒体地址$qarnvet& starttime=1$qarnvet& volume=20$qarnvet& controls=正常面板"
         "$qarnvet& autostart=真$qarnvet& loop=假$qarnvet& hidden=假", ""},
        {"player chinese", K::Player, CN, state("1", 17, 3, 4, 32, 24, ""),
         {"播放器1|17|3|4|32|24|真|歌/一.mp3|5|80|迷你面板|假|真|真"}, {},
         "播放器1|qarnvet名称|$qarnvet& 句柄=17$qarnvet& 左边=3$qarnvet& 上边=4$qarnvet& 宽度=32$qarnvet& 高度=24"
         "$qarnvet& 可视=真$qarnvet& 路径=歌/一.mp3$qarnvet& 开始时间=5$qarnvet& 音量=80$qarnvet& 风格=迷你面板"
         "$qarnvet& 自动播放=假$qarnvet& 循环播放=真$qarnvet& 隐藏画面=真", ""},
        {"text block chinese", K::TextBlock, CN, state("1", 18, 7, 8, 45, 48, "说明文字"),
         {"文本框1|18|7|8|45|48|真|#FF0000255|宋体|3"}, {},
         "文本框1|qarnvet名称|$qarnvet& 句柄=18$qarnvet& 左边=7$qarnvet& 上边=8$qarnvet& 宽度=45$qarnvet& 高度=48"
         "$qarnvet& 可视=真$qarnvet& 颜色=#FF0000255$qarnvet& 字体=宋体$qarnvet& 大小=3",
         "文本框1qarnvet开始#￥%*说明文字文本框1qarnvet结束#￥%*"},
        {"text block english", K::TextBlock, EN, state("1", 18, 7, 8, 45, 48, "甲\r\n乙"),
         {"文本框1|18|7|8|45|48|真|#000000|默认|默认"}, {},
         "文本框1|qarnvet名称|$qarnvet& 句柄=18$qarnvet& left=7$qarnvet& top=8$qarnvet& width=45$qarnvet& height=48"
         "$qarnvet& 可视=真$qarnvet& color=#000000$qarnvet& face=默认$qarnvet& size=默认",
         "文本框1qarnvet开始#￥%*甲\r\n乙文本框1qarnvet结束#￥%*"},
        {"rect bar chinese", K::RectBar, CN, state("1", 19, 1, 2, 40, 40, ""),
         {"矩形条1|19|1|2|40|40|真|#FFA8FF16754943"}, {},
         "矩形条1|qarnvet名称|$qarnvet& 句柄=19$qarnvet& 左边=1$qarnvet& 上边=2$qarnvet& 宽度=40$qarnvet& 高度=40"
         "$qarnvet& 可视=真$qarnvet& 背景颜色=#FFA8FF16754943", ""},
        {"rect bar english", K::RectBar, EN, state("1", 19, 1, 2, 40, 40, ""), {"矩形条1|19|1|2|40|40|真|#FFFFFF"},
         {},
         "矩形条1|qarnvet名称|$qarnvet& 句柄=19$qarnvet& left=1$qarnvet& top=2$qarnvet& width=40$qarnvet& height=40"
         "$qarnvet& 可视=真$qarnvet& background-color=#FFFFFF", ""},
    };
    // Blocks differ by kind. A table writes "-" behind each cell and CR LF behind each row, and
    // without columns nothing at all, not even for its two rows. A combo box ends with the marker
    // and then its name, where the other kinds put the name first. Radio buttons and check boxes
    // work without records; the radio button's line begins with its caption 男 and keeps 单选框1 in a
    // last field.
    return c;
}

// Records and item lists are compared by their bytes, so they have to be in the same encoding as
// the names built from the states.
std::vector<std::string> gbAll(const std::vector<std::string>& texts) {
    std::vector<std::string> out;
    for (const auto& t : texts) out.push_back(gb(t));
    return out;
}

// The components go through one at a time, so a failure names its case and no other component can
// influence the result.
TEST(DesignLines, EveryKindBothModes) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const DesignLines got = buildDesignLines(c.kind, {c.state}, gbAll(c.records), gbAll(c.itemLists), c.mode);
        // Stops the case before the first element is read from an empty result.
        ASSERT_EQ(got.lines.size(), 1u);
        EXPECT_EQ(gbToUtf8(got.lines[0]), c.line);
        // Kinds with a block give one per component, the others an empty list, not empty strings.
        if (hasContentBlock(c.kind)) {
            ASSERT_EQ(got.blocks.size(), 1u);
            EXPECT_EQ(gbToUtf8(got.blocks[0]), c.block);
        } else {
            EXPECT_TRUE(got.blocks.empty());
        }
    }
}

// Runs over the kind table, so a kind added there is covered without a change here.
TEST(DesignLines, NoComponentsGiveEmptyResults) {
    for (const KindInfo& k : kindTable()) {
        const DesignLines got = buildDesignLines(k.kind, {}, {}, {}, CN);
        EXPECT_TRUE(got.lines.empty() && got.blocks.empty());
    }
}

// Results follow the order of the components, not that of the records, because callers match them
// by position.
TEST(DesignLines, EveryComponentGetsItsOwnRecordInControlOrder) {
    // 编辑框12's record stands first; 编辑框1 must not take it, nor the
    // record of the control before it when its own is missing.
    const std::vector<ComponentState> boxes{state("12", 1, 0, 0, 9, 9, "x"), state("1", 2, 0, 0, 9, 9, "y"),
                                            state("3", 3, 0, 0, 9, 9, "z")};
    // 编辑框3 has no record on purpose. The values of the other two differ from the defaults, so a
    // record taken by mistake would show.
    const auto records = gbAll({"编辑框12|1|0|0|9|9|真|多行输入|5|50", "编辑框1|2|0|0|9|9|真|密码输入|2|20"});
    const DesignLines got = buildDesignLines(K::EditBox, boxes, records, {}, CN);
    ASSERT_EQ(got.lines.size(), 3u);
    // n counts from 1 as the design fields do, while the split result counts from 0. For an edit
    // box field 8 is the input mode, behind name, handle, four numbers and the visibility; rows
    // and columns follow as 9 and 10.
    auto field = [&](int line, int n) { return gbToUtf8(splitDesignLine(got.lines[line])[n - 1]); };
    EXPECT_EQ(field(0, 8), " 输入方式=多行输入");
    EXPECT_EQ(field(1, 8), " 输入方式=密码输入");
    EXPECT_EQ(field(1, 9), " 行数=2");
    // The third box shows the default input mode, not the 密码输入 of the box before it.
    EXPECT_EQ(field(2, 8), " 输入方式=单行输入");
    EXPECT_EQ(field(2, 10), " 列数=10");
}

// The helpers work on raw lines: the separator splits the line, the marker ends the name, and a
// value starts behind the first "=", so " 值=a=b" reads as "a=b".
TEST(DesignLines, FieldHelpers) {
    const std::string line = gb("单选框1|qarnvet名称|$qarnvet& 句柄=4$qarnvet& 值=a=b");
    const auto f = splitDesignLine(line);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(designLineName(line), gb("单选框1"));
    // The name can be read from the first field alone, because the marker stays part of it after
    // the split.
    EXPECT_EQ(designLineName(f[0]), gb("单选框1"));
    EXPECT_EQ(designFieldValue(f[1]), "4");
    EXPECT_EQ(designFieldValue(f[2]), "a=b");
    // Text without the marker is no design line and has an empty name.
    EXPECT_EQ(designLineName("no marker"), "");
    // Both sizes are in bytes. The separator is plain ASCII; in the marker the two Chinese
    // characters take two bytes each, 13 with the seven letters and two bars. In UTF-8 it would be
    // 15, so this also fails if the marker is in the wrong encoding.
    EXPECT_EQ(designFieldSeparator().size(), 9u);
    EXPECT_EQ(designNameMarker().size(), 13u);
}

}  // namespace
}  // namespace tarvel
