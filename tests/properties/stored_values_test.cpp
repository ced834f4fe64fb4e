// Stored record values shown again over the loader's defaults.
#include "property_fixture.h"

#include "designer/canvas_table.h"
#include "properties/property_loaders.h"
#include "properties/record_updaters.h"
#include "properties/stored_values.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTableWidget>

namespace tarvel::test {
namespace {

using K = ComponentKind;

struct Case {
    ComponentKind kind;
    const char* record;  // component 1, handle 9, at 0, 0, 20 x 20
};

const Case kCases[] = {
    {K::Label, "标签1|9|标签|0|0|20|20|标签1|真|a.html"},
    {K::Button, "按钮1|9|按钮|0|0|20|20|按钮1|真|撤销按钮"},
    {K::EditBox, "编辑框1|9|0|0|20|20|真|密码方式|3|40"},
    {K::PictureBox, "图片框1|9|0|0|20|20|真|风景|图/a b.gif|b.html"},
    {K::Table, "表格1|9|0|0|20|20|30|100|3|4|2|5|6|#FF000031|#00FF0032|#0000FF33|#12345634"},
    {K::ComboBox, "组合框1|9|0|0|20|20|真|请选择"},
    {K::Player, "播放器1|9|0|0|20|20|真|a.avi|5|80|音量按钮|假|真|真"},
    {K::TextBlock, "文本框1|9|0|0|20|20|真|#0000FF16711680|楷体|5|"},
    {K::RectBar, "矩形条1|9|0|0|20|20|真|#00FF0065280"},
};

class StoredValues : public PropertyFixture {};

TEST_F(StoredValues, RecordsSurviveALoadAndAnUpdate) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(kindInfo(c.kind).name);
        initGlobals();
        QWidget* w = makeComponent(c.kind, 1, 9, QRect(0, 0, 20, 20));
        if (auto* table = canvasTableOf(w)) {
            table->setDefaultRowHeight(30);
            table->setDefaultColumnWidth(100);
        }
        globals().kind(c.kind).records = {gb(c.record)};
        QSignalSpy cells(&grid(), &QTableWidget::cellChanged);
        loadComponentProperties(c.kind);
        showStoredValues(c.kind);
        EXPECT_EQ(cells.count(), 0);
        updateComponentRecord(c.kind);
        EXPECT_EQ(gbToUtf8(globals().kind(c.kind).records.front()), c.record);
    }
}

TEST_F(StoredValues, ABareColourTextSetsThePicker) {
    makeComponent(K::RectBar, 1, 9, QRect(0, 0, 20, 20));
    loadRectBarProperties();
    showStoredValues(grid(), panel(), K::RectBar, gb("矩形条1|9|0|0|20|20|真|#FFFFFF"));
    EXPECT_EQ(value(7), "#FFFFFF");
    EXPECT_EQ(panel().colour(PanelEditor::RectBarColourPicker), 16777215u);
    showStoredValues(grid(), panel(), K::RectBar, gb("矩形条1|9|0|0|20|20|真|#05A00A"));
    EXPECT_EQ(panel().colour(PanelEditor::RectBarColourPicker), uint32_t(5 | 160 << 8 | 10 << 16));
}

TEST_F(StoredValues, OnlyTheComponentsOwnRecord) {
    makeComponent(K::Label, 1, 9, QRect(0, 0, 20, 20));
    globals().kind(K::Label).records = {gb("标签12|2|标签|0|0|9|9|标签12|真|b.html")};
    loadLabelProperties();
    showStoredValues(K::Label);
    EXPECT_EQ(value(8), "XXX") << "标签12's record is not 标签1's";
}

}  // namespace
}  // namespace tarvel::test
