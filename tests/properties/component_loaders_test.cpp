// The eleven component loaders: rows from the live control, the kind's own
// panel editors with their starting values, and no user-edit signals.
#include "property_fixture.h"

#include "designer/canvas_table.h"
#include "properties/property_loaders.h"
#include "properties/swatch_picker.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QAbstractButton>
#include <QHeaderView>
#include <QTableWidget>

#include <functional>

namespace tarvel::test {
namespace {

struct EditorValue {
    PanelEditor editor;
    const char* text;  // combo boxes
    uint32_t colour;   // colour pickers
};

struct Case {
    ComponentKind kind;
    void (*load)();
    std::vector<std::string> rowNames;   // from row 6 on
    std::vector<std::string> rowValues;  // from row 6 on; the component is 7, 40, 50, 120 x 24
    std::vector<std::string> editors;    // shown, in panel table order
    std::vector<EditorValue> editorValues;
};

using K = ComponentKind;
using E = PanelEditor;

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {K::Label, loadLabelProperties, {"标题", "可视", "超链接"}, {"标签7", "真", "XXX"}, {}, {}},
        {K::Button, loadButtonProperties, {"标题", "可视", "按钮类型"}, {"按钮7", "真", ""}, {"按钮方式组合框"},
         {{E::ButtonTypeCombo, "普通按钮", 0}}},
        {K::EditBox, loadEditBoxProperties, {"可视", "方式", "行数", "列数"}, {"真", "", "1", "10"},
         {"输入方式组合框"}, {{E::InputModeCombo, "单行输入", 0}}},
        {K::PictureBox, loadPictureBoxProperties, {"可视", "说明", "路径", "超链接"}, {"真", "XXX", "XXX", "XXX"},
         {"添加图片标签"}, {}},
        {K::Table, loadTableProperties,
         {"行高", "列宽", "行数", "列数", "边框", "间距", "距离", "边框颜色", "左上颜色", "右下颜色", "背景颜色"},
         {"22", "64", "3", "4", "1", "1", "1", "#000000", "#000000", "#000000", "#FFFFFF"},
         {"边框颜色选择器", "左上颜色选择器", "右下颜色选择器", "背景颜色选择器"},
         {{E::BorderColourPicker, "", 0}, {E::LightBorderPicker, "", 0}, {E::DarkBorderPicker, "", 0},
          {E::BackgroundPicker, "", 16777215}}},
        {K::RadioButton, loadRadioButtonProperties, {"标题", "可视"}, {"单选框7", "真"}, {}, {}},
        {K::CheckBox, loadCheckBoxProperties, {"标题", "可视"}, {"选择框7", "真"}, {}, {}},
        {K::ComboBox, loadComboBoxProperties, {"可视", "项目", "标题"}, {"真", "", "无标题"}, {"添加组合框项目标签"},
         {}},
        {K::Player, loadPlayerProperties,
         {"可视", "路径", "开始时间", "音量", "风格", "自动播放", "循环播放", "隐藏画面"},
         {"真", "媒体地址", "1", "20", "", "", "", ""},
         {"影片地址标签", "样式组合框", "自动播放组合框", "循环组合框", "隐藏画面组合框"},
         {{E::StyleCombo, "正常面板", 0}, {E::AutoPlayCombo, "真", 0}, {E::LoopCombo, "假", 0},
          {E::HideVideoCombo, "假", 0}}},
        {K::TextBlock, loadTextBlockProperties, {"可视", "颜色", "字体", "大小"}, {"真", "#000000", "", ""},
         {"字体组合框", "文字型号组合框", "文本颜色选择器"},
         {{E::FontFaceCombo, "默认", 0}, {E::FontSizeCombo, "默认", 0}, {E::TextColourPicker, "", 0}}},
        {K::RectBar, loadRectBarProperties, {"可视", "颜色"}, {"真", "#FFFFFF"}, {"矩形条_颜色选择器"},
         {{E::RectBarColourPicker, "", 0xFFFFFF}}},
    };
    return all;
}

std::string nameCellOf(ComponentKind kind) {
    const bool bare = kind == K::Label || kind == K::Button || kind == K::RadioButton || kind == K::CheckBox;
    return std::string(kindInfo(kind).wordUtf8) + (bare ? "" : "7");
}

class ComponentLoaders : public PropertyFixture {
protected:
    // Every editor shown and off its starting value, as another object left it.
    void scramblePanel() {
        for (const PanelEditorInfo& info : panelEditorTable()) {
            panel().setShown(info.editor, true);
            if (info.type == EditorType::Combo) panel().setText(info.editor, gb(info.items.front()));
            if (info.type == EditorType::ColourPicker) panel().setColour(info.editor, 0x123456);
        }
        panel().setText(E::HideVideoCombo, gb("真"));
        panel().setText(E::AutoPlayCombo, gb("假"));
        panel().setText(E::InputModeCombo, gb("多行输入"));
        panel().setText(E::StyleCombo, gb("较小面板"));
    }
};

TEST_F(ComponentLoaders, RowsEditorsAndValuesPerKind) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(kindInfo(c.kind).name);
        QWidget* w = makeComponent(c.kind, 7, 4000, QRect(40, 50, 120, 24));
        if (auto* table = canvasTableOf(w)) {
            table->setDefaultRowHeight(22);
            table->setDefaultColumnWidth(64);
        }
        scramblePanel();
        c.load();

        std::vector<std::string> expectedNames = {"属性", "名称", "左边", "上边", "宽度", "高度"};
        expectedNames.insert(expectedNames.end(), c.rowNames.begin(), c.rowNames.end());
        std::vector<std::string> expectedValues = {"属性值", nameCellOf(c.kind), "40", "50", "120", "24"};
        expectedValues.insert(expectedValues.end(), c.rowValues.begin(), c.rowValues.end());
        EXPECT_EQ(names(), expectedNames);
        EXPECT_EQ(values(), expectedValues);
        EXPECT_EQ(shownEditors(), c.editors);
        for (const EditorValue& v : c.editorValues) {
            if (panelEditorInfo(v.editor).type == EditorType::Combo)
                EXPECT_EQ(gbToUtf8(panel().text(v.editor)), v.text) << panelEditorInfo(v.editor).nameUtf8;
            else
                EXPECT_EQ(panel().colour(v.editor), v.colour) << panelEditorInfo(v.editor).nameUtf8;
        }
    }
}

TEST_F(ComponentLoaders, NoEditSignalWhileFilling) {
    QSignalSpy cells(&grid(), &QTableWidget::cellChanged);
    QSignalSpy items(&grid(), &QTableWidget::itemChanged);
    std::vector<std::unique_ptr<QSignalSpy>> editorSpies;
    for (const PanelEditorInfo& info : panelEditorTable()) {
        if (auto* box = panel().combo(info.editor)) {
            editorSpies.push_back(std::make_unique<QSignalSpy>(box, &QComboBox::currentTextChanged));
            editorSpies.push_back(std::make_unique<QSignalSpy>(box, &QComboBox::currentIndexChanged));
        }
        if (auto* picker = panel().picker(info.editor))
            editorSpies.push_back(std::make_unique<QSignalSpy>(picker, &SwatchPicker::colourChanged));
    }
    for (const Case& c : cases()) {
        makeComponent(c.kind, 2, 10, QRect(1, 2, 30, 40));
        scramblePanel();
        c.load();
    }
    EXPECT_EQ(cells.count(), 0);
    EXPECT_EQ(items.count(), 0);
    for (const auto& spy : editorSpies) EXPECT_EQ(spy->count(), 0);
}

TEST_F(ComponentLoaders, LiveStateAndBareNameCells) {
    QWidget* player = makeComponent(K::Player, 12, 1, QRect(0, 0, 10, 10));
    player->hide();
    loadPlayerProperties();
    EXPECT_EQ(value(1), "播放器12");
    EXPECT_EQ(value(6), "假") << "a hidden component";

    makeComponent(K::Label, 12, 1, QRect(0, 0, 10, 10), "欢迎光临");
    loadLabelProperties();
    EXPECT_EQ(value(1), "标签") << "labels show the bare kind word whatever their number";
    EXPECT_EQ(value(6), "欢迎光临");
}

TEST_F(ComponentLoaders, TableRowsFollowTheLiveTable) {
    auto* table = canvasTableOf(makeComponent(K::Table, 1, 1, QRect(0, 0, 100, 100)));
    table->setRowCount(5);
    loadTableProperties();
    EXPECT_EQ(value(8), "5");
    EXPECT_EQ(grid().rowCount(), 17) << "no visibility row";
}

// The loader's default is the colour a bar is created with.
TEST_F(ComponentLoaders, RectBarColourResetsToTheCreationWhite) {
    makeComponent(K::RectBar, 1, 1, QRect(0, 0, 40, 40));
    panel().setColour(E::RectBarColourPicker, 255);
    loadRectBarProperties();
    EXPECT_EQ(panel().colour(E::RectBarColourPicker), 0xFFFFFFu);
    EXPECT_EQ(value(7), "#FFFFFF");
}

TEST_F(ComponentLoaders, ADeadCurrentComponentLeavesTheGridAlone) {
    makeComponent(K::Label, 1, 1, QRect(0, 0, 40, 40));
    loadLabelProperties();
    delete controlWidget(globals().kind(K::Label).current);
    makeComponent(K::Button, 1, 1, QRect(0, 0, 40, 40));
    delete controlWidget(globals().kind(K::Button).current);
    loadButtonProperties();
    EXPECT_EQ(value(1), "标签");
}

}  // namespace
}  // namespace tarvel::test
