// The reference data's shape and the finders' answers for items of the stored tree.
#include "platform/text.h"
#include "reference/js_reference.h"
#include "reference/reference_data.h"
#include "reference/reference_finders.h"

#include <gtest/gtest.h>

#include <map>

namespace tarvel {
namespace {

// The selection of the stored item reached by the path of texts (UTF-8), pre-order.
ReferenceSelection selectionAt(const std::vector<std::string>& path) {
    // Walks the stored items in order and rebuilds each item's path from its level, since the
    // items themselves hold just a level and a text.
    const auto& items = referenceTreeItems();
    std::vector<std::string> trail;
    for (const ReferenceTreeItem& item : items) {
        // Cuts the trail back to the ancestors of this item. After a level 3 item, a level 2 item
        // resizes the trail to 1, which drops the old level 2 and level 3 texts, and then adds its
        // own. This needs pre-order and levels that start at 1.
        trail.resize(static_cast<size_t>(item.level - 1));
        trail.push_back(gbToUtf8(item.text));
        // The first item with this path wins, so a path that occurs twice gives the earlier one.
        if (trail == path) {
            ReferenceSelection s{item.level, item.text, {}, {}};
            // The trail holds UTF-8 for comparing with the paths, while the selection carries GB
            // texts, so the ancestors are converted back. Ancestors above the grandparent are not
            // passed on, however deep the item is.
            if (trail.size() >= 2) s.parent = gb(trail[trail.size() - 2]);
            if (trail.size() >= 3) s.grandparent = gb(trail[trail.size() - 3]);
            return s;
        }
    }
    // Records a failure without leaving the function, so the caller goes on with an empty
    // selection. The message reads the last text of the path, so the path must not be empty.
    ADD_FAILURE() << "no stored item at " << path.back();
    return {};
}

// Reduces a help text to the part a case wants to compare. No text gives "<unchanged>", a text
// without the standard heading comes back whole, and a framed text loses its heading and the
// credit after it.
std::string lineOf(const InfoText& t) {
    if (!t) return "<unchanged>";
    const std::string head = gb("系统核心库：") + "\r\n\r\n";
    if (t->compare(0, head.size(), head) != 0) return gbToUtf8(*t);
    // The framed line ends at two line breaks followed by three spaces, so a line with a single
    // break inside it, such as the one for 最大长度, is still returned whole.
    return gbToUtf8(t->substr(head.size(), t->find("\r\n\r\n   ", head.size()) - head.size()));
}

TEST(ReferenceData, TreeHoldsTheNineRootsWithTheirCounts) {
    const auto& items = referenceTreeItems();
    ASSERT_EQ(items.size(), 2336u);
    std::vector<std::pair<std::string, int>> roots;
    std::map<int, int> levels;
    int empty = 0;
    for (const auto& i : items) {
        // Counts every item below a root, at whatever depth, not just its direct children. The
        // first item must be a root, or there is no entry to add to. The nine expected counts sum
        // to 2327, and with the nine roots that gives the 2336 items.
        if (i.level == 1) roots.push_back({gbToUtf8(i.text), 0}); else ++roots.back().second;
        ++levels[i.level];
        if (i.text.empty()) ++empty;
    }
    const std::vector<std::pair<std::string, int>> expected = {{"HTML", 422}, {"事件", 100}, {"方法", 52},
        {"属性", 40}, {"组件", 142}, {"对象", 34}, {"常量", 10}, {"CSS", 605}, {"Javascript", 922}};
    EXPECT_EQ(roots, expected);
    EXPECT_EQ(empty, 10);
    // Level 5 is the depth of paths such as HTML / 表单标记 / 输入域 / 类型 / 单选框.
    EXPECT_EQ(levels[5], 112);
    // The designer's kinds stand 32 above their old fixed item numbers.
    const std::vector<std::pair<const char*, size_t>> kinds = {{"窗口", 587}, {"表格", 645}, {"矩形条", 720}};
    for (const auto& [kind, number] : kinds) EXPECT_EQ(gbToUtf8(items[number + 32].text), kind);
}

TEST(ReferenceData, JsTableHasItsLinesAndSharedTexts) {
    EXPECT_EQ(jsNameTable().size(), 19202u);
    // Seeds both lists with one entry to tell appending from replacing. The name list then holds 1
    // + 1004 entries and the help list 1004, so in this test helps[i] belongs to names[i + 1].
    std::vector<std::string> names{"kept"}, helps{"dropped"};
    loadJsReference(names, helps);
    ASSERT_EQ(names.size(), 1005u);  // appended to what was there
    ASSERT_EQ(helps.size(), 1004u);  // replaced
    EXPECT_EQ(std::count(names.begin(), names.end(), std::string()), 54);
    // The four trailing spaces are part of the stored name, so nothing may trim it on loading.
    EXPECT_EQ(gbToUtf8(names[977]), "放弃_语句    ");
    // Different names can share one help text; these pairs pin which entries do.
    EXPECT_EQ(helps[3], helps[21]);
    EXPECT_EQ(helps[3], helps[28]);
    EXPECT_EQ(helps[20], helps[136]);
    EXPECT_EQ(helps[75], helps[105]);
    // A help text is empty exactly where its name is empty. With the shift by one, the 54 empty
    // names stand for 54 empty help texts.
    for (size_t i = 0; i < helps.size(); ++i) EXPECT_EQ(helps[i].empty(), names[i + 1].empty()) << i + 1;
}

// One selection and the start of the text it should show. Comparing covers just as many bytes as
// the expected text has, so a long line can be given by its beginning.
struct Case {
    std::vector<std::string> path;
    std::string shown;  // the framed line, or the whole text when it starts "!", or "<unchanged>"
};

class FinderCase : public ::testing::TestWithParam<Case> {};

TEST_P(FinderCase, ShowsTheExpectedLine) {
    const Case& c = GetParam();
    const InfoText t = referenceHelpFor(selectionAt(c.path));
    if (!c.shown.empty() && c.shown[0] == '!') {
        // The text is dereferenced next, so a missing one has to end the test here.
        ASSERT_TRUE(t);
        // Checks the text from its very first byte, with no heading taken off. The "!" is a marker
        // of the case and is left out of both the length and the comparison.
        EXPECT_EQ(gbToUtf8(*t).substr(0, c.shown.size() - 1), c.shown.substr(1));
    } else if (c.shown == "<unchanged>") {
        EXPECT_FALSE(t) << lineOf(t);
    } else {
        EXPECT_EQ(lineOf(t).substr(0, c.shown.size()), c.shown);
    }
}

// The paths run from one to five texts deep. Some texts occur under several parents, such as 右边
// below both 水平线 and 图片, so a case names the whole path. Items with an empty text are reached by
// an empty last element, which selects the first such child.
INSTANTIATE_TEST_SUITE_P(Tree, FinderCase, ::testing::Values(
    Case{{"HTML"}, "<unchanged>"},
    Case{{"事件", "表单事件"}, "<unchanged>"},
    Case{{"事件", "window对象触发的事件", "文档加载"}, "文档加载之前，onbeforeonload"},
    Case{{"事件", "鼠标事件", "单击鼠标"}, "单击鼠标，onclick       script       当单击鼠标时运行脚本 "},
    Case{{"方法", "其他方法", ""}, "保存当前状态 save()"},
    Case{{"HTML", "HTML5标记", "定义输出"}, ""},
    Case{{"HTML", "HTML5标记", "样本代码"}, "样本代码      定义样本计算机代码。 <SAMP>"},
    Case{{"对象", "MediaController对象", "播放是否已结束，"}, "播放是否已结束，"},
    Case{{"常量", "逻辑常量", "真"}, "<unchanged>"},
    Case{{"组件", "窗口", "窗口_系统属性"}, "<unchanged>"},
    Case{{"HTML", "字体标记", "斜体"}, "斜体，字体出现斜体效果，英文名称：<I>/</I> "},
    Case{{"HTML", "表格标记", "表格"}, "表格，设定该表格的各项参数，英文名称：<TABLE>/</TABLE> "},
    Case{{"HTML", "表格标记", "表格列"}, "表格列，设定该表格的栏，英文名称：<TD>/</TD>"},
    Case{{"HTML", "排版标记", "注释"}, "注释，为文件加上说明"},
    Case{{"HTML", "文件标记", "内容", "背景图片"}, "背景图片，background"},
    Case{{"HTML", "文件标记", "内容", "属性"}, ""},
    Case{{"HTML", "表格标记", "表格", "边框"}, "边框，border"},
    Case{{"HTML", "列表标记", "无序列表", "属性"}, "!类型，type=disc"},
    Case{{"HTML", "字体标记", "三号", "水平位置"}, "水平位置，align=center"},
    Case{{"HTML", "HTML5标记", "视频", "视频就绪"}, "开始就绪     autoplay"},
    Case{{"HTML", "HTML5标记", "状态显示", "高度"}, "高度    high   值  number"},
    Case{{"HTML", "表单标记", "输入域", "最大长度"}, "最大长度\n，maxlength"},
    Case{{"HTML", "表格标记", "表格列", "右上列数"}, "右上列数，colspan"},
    Case{{"HTML", "表格标记", "表格列", "亮面颜色"}, ""},
    Case{{"HTML", "表单标记", "输入域", "类型", "单选框"}, "单选框， Radio  ，显示单选框， 英文名称：Radio"},
    Case{{"HTML", "排版标记", "水平线", "水平位置", "右边"}, "右边，right ，右边 英文名称： right"},
    Case{{"HTML", "图形标记", "图片", "水平位置", "右边"}, "右边，right ，右边 英文名称： right"},
    Case{{"HTML", "表格标记", "表格", "垂直位置", "下边"}, "下边，bottom ，下边  英文名称： bottom"},
    Case{{"HTML", "表格标记", "表格", "水平位置", "下边"}, ""},
    Case{{"HTML", "框架标记", "页内框架", "显示滚动条", "是"}, "是，Yes ，使用  表示容许卷动（内定） 英文名称：Yes"},
    Case{{"HTML", "表单标记", "输入域", "类型", "值"}, ""},
    Case{{"CSS", "动画属性", "动画运动"}, "动画运动方向，animation-direction"},
    Case{{"CSS", "边框属性", "右边框"}, "右边框属性，border-right"},
    Case{{"CSS", "文本内容属性", "文本添加阴影"}, ""},
    Case{{"CSS", "声音属性", "声音音色"}, ""},
    Case{{"CSS", "多列属性", "列数"}, "<unchanged>"},
    Case{{"CSS", "单位", "长度单位"}, "!   系统核心库：\r\n        "},
    Case{{"CSS", "选择器"}, "<unchanged>"},
    Case{{"CSS", "字体属性", "拉伸变形"}, "拉伸变形，font-stretch"},
    Case{{"CSS", "字体属性", "拉伸变形", "文字宽度宽"}, "文字宽度宽1 ，semi-expanded："},
    Case{{"CSS", "文本内容属性", "文本线条样式", "点状线"}, "点状线条  ，dotted"},
    Case{{"CSS", "用户界面属性", "调整尺寸", "可调整高度"}, "可调整高度vertical"},
    Case{{"CSS", "动画属性", "动画过渡类型", "慢到快再慢"}, ""},
    Case{{"CSS", "过渡属性", "过渡动画类型", "慢到快再到慢"}, "慢到快再到慢 ，ease-in-out"},
    Case{{"CSS", "背景属性", "背景图片区域", ""}, "padding-box  从padding区域（含padding）开始显示背景图像。 "},
    Case{{"CSS", "背景属性", "背景绘制区域", ""}, "padding-box  从padding区域（含padding）开始显示背景图像。 "},
    Case{{"CSS", "打印属性", "后页分割符", "左边"}, "左边 ，left"},
    Case{{"组件", "标签", "标签_用户定义属性", "超链接"}, ""},
    Case{{"组件", "窗口", "窗口_用户定义属性", "背景图片"}, "背景图片，本组件的，背景图片属性"},
    Case{{"组件", "选择框", "选择框_系统属性", "名称"}, "名称，本组件的名称，本名称不可修改。"},
    Case{{"组件", "播放器", "播放器_系统属性", "宽度"}, "宽度，本组件当前的，宽度，可以修改。"},
    Case{{"Javascript", "数组型"}, "!数组型        英文名称：Array"},
    Case{{"Javascript", "事件"}, "<unchanged>"},
    Case{{"Javascript", "日期时间型", "取至今的毫秒数"}, "<unchanged>"},
    Case{{"Javascript", "浏览器", "取客户发送头部值"}, "<unchanged>"},
    Case{{"Javascript", "语句", "取对象"}, "!取对象   in\r\n取出数据的对象"}));

TEST(JsReference, TheSelectedCategorysEntryWinsAndTheFirstLineOfTheNameIsTheFallback) {
    std::vector<std::string> names, helps;
    loadJsReference(names, helps);
    // Gives the zero-based index of the first name equal to the text. Both lists start empty in
    // this test, so the same index fits the names and the help texts.
    const auto lineOf = [&names](const char* utf8) {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i] == gb(utf8)) return i;
        ADD_FAILURE() << "no line " << utf8;
        return size_t(0);
    };
    ASSERT_EQ(lineOf("取对象数据_逻辑型"), 20u);
    // The two entries for 取对象数据 must differ, or the next two checks could not tell which one was
    // returned.
    EXPECT_NE(helps[1], helps[20]);
    EXPECT_EQ(jsReferenceHelp(gb("取对象数据"), gb("逻辑型")), helps[20]);  // line 21, not line 2
    EXPECT_EQ(jsReferenceHelp(gb("取对象数据"), gb("数组型")), helps[1]);
    EXPECT_EQ(jsReferenceHelp(gb("取对象类型"), gb("数值型")), helps[lineOf("取对象类型_数值型")]);
    EXPECT_EQ(jsReferenceHelp(gb("高度"), gb("样式表")), helps[lineOf("高度_样式表")]);
    // No line of the selected category: the first line of the name.
    EXPECT_EQ(jsReferenceHelp(gb("取对象类型"), gb("数组型")), helps[3]);  // "取对象类型_数组型属性"
    EXPECT_EQ(jsReferenceHelp(gb("高度"), gb("画板")), helps[280]);
    // Were these two texts the same, the fallback to helps[3] could not be told from an answer
    // with the other entry.
    EXPECT_NE(helps[3], helps[142]);
}

TEST(ReferenceDisplay, ScansForTheFirstLineThatBeginsWithTheItem) {
    // Entries end at "\r\n". The lone "\n" between 乙 and 丙 is part of one entry, which the second
    // check shows by getting both back.
    const std::string list = gb("甲乙，长\r\n甲，短\r\n乙\n丙，带换行");
    // 甲 gets the entry of 甲乙, although an entry for 甲 alone follows: a beginning is enough, and
    // the first hit ends the scan.
    EXPECT_EQ(referenceEntryText(list, gb("甲")), framedReferenceLine(gb("甲乙，长")));
    EXPECT_EQ(referenceEntryText(list, gb("乙")), framedReferenceLine(gb("乙\n丙，带换行")));
    // An item longer than the entry it resembles matches nothing, and the frame is then drawn
    // around an empty line.
    EXPECT_EQ(referenceEntryText(list, gb("甲乙，长长")), framedReferenceLine(""));
    // Every entry begins with the empty text, so an empty item takes the first one.
    EXPECT_EQ(referenceEntryText(list, ""), framedReferenceLine(gb("甲乙，长")));
    EXPECT_EQ(framedReferenceLine("x"), gb("系统核心库：") + "\r\n\r\nx\r\n\r\n   " + referenceCredit());
    EXPECT_FALSE(referenceCredit().empty());
}

}  // namespace
}  // namespace tarvel
