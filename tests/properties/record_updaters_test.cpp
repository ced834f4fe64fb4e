// The record updaters: records byte for byte, found by whole name, moved to
// the front, and values holding "|" kept whole.
#include "property_fixture.h"

#include "core/component_record.h"
#include "designer/canvas_table.h"
#include "properties/beep.h"
#include "properties/property_layout.h"
#include "properties/property_loaders.h"
#include "properties/record_updaters.h"

#include <QLabel>
#include <QAbstractButton>
#include <QHeaderView>
#include <QTableWidget>

namespace tarvel::test {
namespace {

using K = ComponentKind;
using E = PanelEditor;

std::vector<std::string> utf8(const std::vector<ComponentRecord>& records) {
    std::vector<std::string> out;
    for (const ComponentRecord& r : records) out.push_back(gbToUtf8(r));
    return out;
}

class RecordUpdaters : public PropertyFixture {
protected:
    std::vector<ComponentRecord>& records(ComponentKind kind) { return globals().kind(kind).records; }
    void edit(int row, const char* utf8Value) { setCellText(grid(), row, 1, gb(utf8Value)); }
};

TEST_F(RecordUpdaters, LabelExample) {
    makeComponent(K::Label, 3, 1234, QRect(10, 20, 80, 24));
    loadLabelProperties();
    updateLabelRecord();
    EXPECT_EQ(utf8(records(K::Label)), std::vector<std::string>{"标签3|1234|标签|10|20|80|24|标签3|真|XXX"});
}

TEST_F(RecordUpdaters, TextBlockExampleEndsWithABar) {
    makeComponent(K::TextBlock, 2, 5678, QRect(10, 20, 100, 60));
    loadTextBlockProperties();
    updateTextBlockRecord();
    EXPECT_EQ(utf8(records(K::TextBlock)), std::vector<std::string>{"文本框2|5678|10|20|100|60|真|#0000000|默认|默认|"});
}

struct LayoutCase {
    ComponentKind kind;
    void (*load)();
    void (*update)();
    const char* record;  // component 4, handle 99, at 1, 2, 30 x 40, loader values
};

const LayoutCase kLayouts[] = {
    {K::Button, loadButtonProperties, updateButtonRecord, "按钮4|99|按钮|1|2|30|40|按钮4|真|普通按钮"},
    {K::EditBox, loadEditBoxProperties, updateEditBoxRecord, "编辑框4|99|1|2|30|40|真|单行输入|1|10"},
    {K::PictureBox, loadPictureBoxProperties, updatePictureBoxRecord, "图片框4|99|1|2|30|40|真|XXX|XXX|XXX"},
    {K::RadioButton, loadRadioButtonProperties, updateRadioButtonRecord, "单选框4|99|单选框|1|2|30|40|单选框4|真"},
    {K::CheckBox, loadCheckBoxProperties, updateCheckBoxRecord, "选择框4|99|选择框|1|2|30|40|选择框4|真"},
    {K::ComboBox, loadComboBoxProperties, updateComboBoxRecord, "组合框4|99|1|2|30|40|真|无标题"},
    {K::Player, loadPlayerProperties, updatePlayerRecord, "播放器4|99|1|2|30|40|真|媒体地址|1|20|正常面板|真|假|假"},
    {K::Table, loadTableProperties, updateTableRecord,
     "表格4|99|1|2|30|40|30|100|3|4|1|1|1|#0000000|#0000000|#0000000|#FFFFFF16777215"},
    {K::RectBar, loadRectBarProperties, updateRectBarRecord, "矩形条4|99|1|2|30|40|真|#FFFFFF16777215"},
};

TEST_F(RecordUpdaters, EveryLayoutFromTheLoadersValues) {
    for (const LayoutCase& c : kLayouts) {
        SCOPED_TRACE(kindInfo(c.kind).name);
        QWidget* w = makeComponent(c.kind, 4, 99, QRect(1, 2, 30, 40));
        if (auto* table = canvasTableOf(w)) {
            table->setDefaultRowHeight(30);
            table->setDefaultColumnWidth(100);
        }
        c.load();
        c.update();
        EXPECT_EQ(utf8(records(c.kind)), std::vector<std::string>{c.record});
    }
}

TEST_F(RecordUpdaters, TableCountsComeFromTheLiveTableNotTheGrid) {
    auto* table = canvasTableOf(makeComponent(K::Table, 1, 5, QRect(0, 0, 50, 50)));
    loadTableProperties();
    edit(8, "9");
    edit(9, "9");
    table->setRowCount(6);
    table->setColumnCount(2);
    edit(13, "#102030");
    panel().setColour(E::BorderColourPicker, 0x302010);
    updateTableRecord();
    const std::string record = gbToUtf8(records(K::Table).front());
    EXPECT_NE(record.find("|6|2|1|1|1|#102030" + std::to_string(0x302010) + "|"), std::string::npos) << record;
}

TEST_F(RecordUpdaters, PanelAndRowValuesReachTheRecord) {
    makeComponent(K::Player, 2, 7, QRect(5, 6, 70, 80));
    loadPlayerProperties();
    edit(7, "影片/a b.avi");
    edit(9, "55");
    panel().setText(E::StyleCombo, gb("暂停按钮"));
    panel().setText(E::LoopCombo, gb("真"));
    updatePlayerRecord();
    EXPECT_EQ(gbToUtf8(records(K::Player).front()), "播放器2|7|5|6|70|80|真|影片/a b.avi|1|55|暂停按钮|真|真|假");
}

TEST_F(RecordUpdaters, WholeNameLookupAmongSimilarNames) {
    records(K::Label) = {gb("标签12|2|标签|0|0|9|9|标签12|真|b.html"), gb("标签1|1|标签|0|0|9|9|标签1|真|XXX")};
    makeComponent(K::Label, 1, 1, QRect(3, 3, 9, 9));
    loadLabelProperties();
    edit(8, "a.html");
    updateLabelRecord();
    EXPECT_EQ(utf8(records(K::Label)), (std::vector<std::string>{"标签1|1|标签|3|3|9|9|标签1|真|a.html",
                                                                 "标签12|2|标签|0|0|9|9|标签12|真|b.html"}));
}

TEST_F(RecordUpdaters, MissingRecordIsInsertedAndLatestGoesFirst) {
    records(K::Button) = {gb("按钮9|9|按钮|0|0|1|1|按钮9|真|普通按钮")};
    makeComponent(K::Button, 1, 11, QRect(0, 0, 5, 5));
    loadButtonProperties();
    updateButtonRecord();
    makeComponent(K::Button, 2, 12, QRect(0, 0, 5, 5));
    loadButtonProperties();
    updateButtonRecord();
    const auto all = utf8(records(K::Button));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].substr(0, all[0].find('|')), "按钮2");
    EXPECT_EQ(all[1].substr(0, all[1].find('|')), "按钮1");
    EXPECT_EQ(all[2].substr(0, all[2].find('|')), "按钮9");
}

TEST_F(RecordUpdaters, EmptiedLinkRowsBecomeXXX) {
    makeComponent(K::Label, 5, 1, QRect(0, 0, 5, 5));
    loadLabelProperties();
    edit(8, "");
    updateLabelRecord();
    EXPECT_EQ(value(8), "XXX");
    EXPECT_EQ(gbToUtf8(records(K::Label).front()).substr(gbToUtf8(records(K::Label).front()).rfind('|')), "|XXX");

    makeComponent(K::PictureBox, 5, 1, QRect(0, 0, 5, 5));
    loadPictureBoxProperties();
    edit(9, "");
    edit(7, " ");
    updatePictureBoxRecord();
    EXPECT_EQ(value(9), "XXX");
    EXPECT_EQ(gbToUtf8(records(K::PictureBox).front()), "图片框5|1|0|0|5|5|真| |XXX|XXX") << "blanks stay as typed";
}

struct BarCase {
    const char* name;
    ComponentKind kind;
    void (*load)();
    void (*update)();
    int row;
    size_t field;       // the record field the row feeds, from 0
    const char* value;  // that field as read back
};

// A value holding "|" is kept whole: the one record writer escapes it, so
// the record keeps its field count and every reader gets the value back.
const BarCase kBars[] = {
    {"label link", K::Label, loadLabelProperties, updateLabelRecord, 8, 9, "x|y"},
    {"picture path", K::PictureBox, loadPictureBoxProperties, updatePictureBoxRecord, 8, 8, "x|y"},
    {"table colour row", K::Table, loadTableProperties, updateTableRecord, 16, 16, "x|y"},  // no "#RRGGBB": no number
    {"combo box title", K::ComboBox, loadComboBoxProperties, updateComboBoxRecord, 8, 7, "x|y"},
};

TEST_F(RecordUpdaters, BarsAreKeptWhole) {
    for (const BarCase& c : kBars) {
        SCOPED_TRACE(c.name);
        initGlobals();
        makeComponent(c.kind, 1, 1, QRect(0, 0, 5, 5));
        c.load();
        edit(c.row, "x|y");
        const int beeps = beepCount();
        c.update();
        EXPECT_EQ(beepCount(), beeps);
        EXPECT_EQ(value(c.row), "x|y");
        ASSERT_EQ(records(c.kind).size(), 1u);
        const std::vector<std::string> fields = recordFields(records(c.kind).front());
        ASSERT_EQ(fields.size(), kindLayout(c.kind).record.size() + (kindLayout(c.kind).recordEndsWithBar ? 1 : 0));
        EXPECT_EQ(gbToUtf8(fields[c.field]), c.value);
    }
}

TEST_F(RecordUpdaters, CaptionWithABarIsStoredWhole) {
    QWidget* w = makeComponent(K::Button, 1, 1, QRect(0, 0, 5, 5));
    loadButtonProperties();
    edit(6, "a|b");
    qobject_cast<QAbstractButton*>(w)->setText("a|b");  // the edit applied the caption
    updateComponentRecord(K::Button);
    EXPECT_EQ(value(6), "a|b");
    EXPECT_EQ(gbToUtf8(records(K::Button).front()), "按钮1|1|按钮|0|0|5|5|%qarnvet%a%7Cb|真|普通按钮");
}

}  // namespace
}  // namespace tarvel::test
