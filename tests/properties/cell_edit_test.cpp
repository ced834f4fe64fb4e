// Cell edits of the property grid in the started main window: the page
// branch, and a component's edit reaching its control, record, code and the
// live preview as the switches say.
#include "properties/cell_edit.h"

#include "app/main_window.h"
#include "core/component_record.h"
#include "core/design_limits.h"
#include "core/globals.h"
#include "designer/canvas_table.h"
#include "designer/component_factory.h"
#include "designer/designer_window.h"
#include "designer/live_component.h"
#include "designer/make_current.h"
#include "live_code_fixture.h"
#include "livecode/preview.h"
#include "platform/code_editor.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/text.h"
#include "properties/beep.h"
#include "properties/grid_cells.h"
#include "properties/grid_property_keys.h"
#include "properties/property_grid.h"
#include "project/canvas_reset.h"
#include "properties/property_loaders.h"
#include "properties/swatch_picker.h"
#include "support/grid_typing.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

using K = ComponentKind;

class CellEdit : public test::LiveCodeTest {
protected:
    void SetUp() override {
        LiveCodeTest::SetUp();
        showGrid();
        window().信息提示高级选择夹->setCurrentIndex(0);
    }
    void type(int row, const char* utf8) { test::typeIntoGrid(*grid, row, utf8); }
};

const char* const kLabelPage = "<定义元素 身份=标签1>\r\n标签1\r\n</定义元素>\r\n";

TEST_F(CellEdit, StaticGenerationChangesControlAndRecordOnly) {
    QWidget* label = make(K::Label, loadLabelProperties);
    editor->setGbText(gb(kLabelPage));
    dynamic(false);
    type(6, "你好");
    type(4, "120");
    EXPECT_EQ(gbToUtf8(controlText(label)), "你好");
    EXPECT_EQ(label->width(), 120);
    EXPECT_EQ(record(K::Label).substr(0, 8), "标签1|");
    EXPECT_NE(record(K::Label).find("|120|24|你好|真|XXX"), std::string::npos) << record(K::Label);
    EXPECT_EQ(code(), kLabelPage);
    EXPECT_FALSE(previewWritten());
    EXPECT_EQ(window().信息提示高级选择夹->currentIndex(), 0);
}

TEST_F(CellEdit, DynamicChineseEditRewritesTheComponentAndWritesThePreview) {
    make(K::Label, loadLabelProperties);
    editor->setGbText(gb(kLabelPage));
    dynamic(true);
    type(8, "a.html");
    EXPECT_EQ(code(), "<定义元素 身份=标签1>\r\n<链接 超链接=\"a.html\">\r\n标签1\r\n</链接>\r\n</定义元素>\r\n");
    ASSERT_TRUE(previewWritten());
    EXPECT_EQ(gbToUtf8(*readFileBytes(previewPagePath())), code());
    EXPECT_EQ(addresses.size(), 1u);
    EXPECT_EQ(window().信息提示高级选择夹->currentIndex(), kPreviewInformationPage);
}

TEST_F(CellEdit, EnglishModeQuotesAPicturePath) {
    make(K::PictureBox, loadPictureBoxProperties);
    window().中文模式_选择框->setChecked(false);
    editor->setGbText(gb("#图片框1 {\r\n }\r\n<DIV id=图片框1>\r\n<IMG  width=80  alt=XXX  src=\"XXX\" >\r\n</DIV>\r\n"));
    dynamic(true);
    type(8, "b.gif");
    EXPECT_EQ(code(), "#图片框1 {\r\n }\r\n<DIV id=图片框1>\r\n<IMG  width=80  alt=XXX  src=\"b.gif\" >\r\n</DIV>\r\n");
    type(4, "12.5");
    EXPECT_EQ(controlWidget(globals().kind(K::PictureBox).current)->width(), 12);
    EXPECT_NE(code().find("width=12 "), std::string::npos) << "the code takes the same integer";
    EXPECT_EQ(value(4), "12");
}

struct NumberCase {
    const char* typed;
    const char* shown;  // the cell afterwards
    bool beeps;
};

// The control and the code get the same integer; a text that is no number
// beeps and leaves the cell, the control and the code as they were.
TEST_F(CellEdit, GeometryRowsTakeIntegers) {
    QWidget* label = make(K::Label, loadLabelProperties);
    window().中文模式_选择框->setChecked(false);
    const std::string page =
        "#标签1 {\r\nposition:absolute;\r\nleft:10px; top:20px; width:80px; height:24px;\r\n }\r\n<DIV id=标签1>\r\n";
    dynamic(true);
    const NumberCase cases[] = {{"12.5", "12", false}, {"-7.9", "-7", false}, {" 30 ", "30", false},
                                {"abc", "10", true},   {"", "10", true},      {"12abc", "10", true},
                                {"1e3", "10", true},   {"99999999999", "10", true}};
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.typed);
        label->move(10, 20);
        {
            const QSignalBlocker quiet(grid);
            setCellText(*grid, 2, 1, "10");
        }
        editor->setGbText(gb(page));
        const int beeps = beepCount();
        type(2, c.typed);
        EXPECT_EQ(value(2), c.shown);
        EXPECT_EQ(beepCount() - beeps, c.beeps ? 1 : 0);
        EXPECT_EQ(label->x(), std::stoi(c.shown));
        const std::string left = std::string("left:") + c.shown + "px;";
        EXPECT_NE(code().find(left), std::string::npos) << code();
    }
}

TEST_F(CellEdit, ATableShapeRowThatIsNoNumberKeepsTheCells) {
    auto* table = canvasTableOf(make(K::Table, loadTableProperties));
    ASSERT_NE(table, nullptr);
    dynamic(false);
    type(8, "4");
    table->setText(3, 0, "kept");
    const int beeps = beepCount();
    type(8, "many");
    EXPECT_EQ(beepCount(), beeps + 1);
    EXPECT_EQ(value(8), "4");
    EXPECT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->text(3, 0).toStdString(), "kept");
}

TEST_F(CellEdit, PageGeometryRowThatIsNoNumberIsRefused) {
    DesignerWindow* designer = window().designerWindow();
    loadPageProperties();
    const QRect before = designer->窗口画板->geometry();
    const int beeps = beepCount();
    type(4, "wide");
    EXPECT_EQ(beepCount(), beeps + 1);
    EXPECT_EQ(designer->窗口画板->geometry(), before);
    EXPECT_EQ(value(4), std::to_string(before.width()));
    type(4, "640.5");
    EXPECT_EQ(designer->窗口画板->width(), 640);
    EXPECT_EQ(value(4), "640");
}

// Numbers past what the designer takes: the control, the record, the code
// and the cell all get the nearest one it takes, and two billion rows cost no
// more than a thousand. Numbers in range stay as typed.
TEST_F(CellEdit, TableNumbersOutOfRangeTakeTheNearestLimit) {
    using Live = int (*)(const CanvasTable&);
    const Live rows = [](const CanvasTable& t) { return t.rowCount(); };
    const Live width = [](const CanvasTable& t) { return t.width(); };
    const struct {
        const char* name;
        int row;
        const char* typed;
        const char* taken;
        Live live;
        const char* code;  // what the regenerated page holds so many times
        int times;
    } cases[] = {
        {"two billion rows", 8, "2000000000", "1000", rows, "<表格行>", 1000},
        {"two billion columns", 9, "2000000000", "1000", [](const CanvasTable& t) { return t.columnCount(); },
         "<表格列>", 4 * 1000},
        {"negative width", 4, "-5", "0", width, "宽度=0 ", 1},
        {"far left", 2, "-99999", "-32767", [](const CanvasTable& t) { return t.x(); }, "左边:-32767px", 1},
        {"row height", 6, "99999", "32767", [](const CanvasTable& t) { return t.rowHeight(0); }, "<表格行>", 4},
        {"rows in range", 8, "7", "7", rows, "<表格行>", 7},
        {"width in range", 4, "150", "150", width, "宽度=150 ", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearDesignCanvas();
        auto* table = canvasTableOf(make(K::Table, loadTableProperties));
        ASSERT_NE(table, nullptr);
        editor->setGbText("");
        dynamic(true);
        QElapsedTimer clock;
        clock.start();
        type(c.row, c.typed);
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_EQ(value(c.row), c.taken);
        EXPECT_EQ(std::to_string(c.live(*table)), c.taken);
        EXPECT_EQ(recordFields(globals().kind(K::Table).records.at(0)).at(static_cast<size_t>(c.row)), c.taken);
        const std::string page = code();
        int times = 0;
        for (size_t at = page.find(c.code); at != std::string::npos; at = page.find(c.code, at + 1)) ++times;
        EXPECT_EQ(times, c.times) << page.substr(0, 600);
    }
}

TEST_F(CellEdit, PageSizeOutOfRangeTakesTheNearestLimit) {
    DesignerWindow* designer = window().designerWindow();
    loadPageProperties();
    type(4, "2000000000");
    type(5, "-3");
    EXPECT_EQ(designer->窗口画板->size(), QSize(kLoadedGeometryLimit, 0));
    EXPECT_EQ(value(4), "32767");
    EXPECT_EQ(value(5), "0");
    EXPECT_EQ(globals().pageWidth, kLoadedGeometryLimit);
    EXPECT_EQ(designer->画组件_画板->width(), kLoadedGeometryLimit);
}

TEST_F(CellEdit, EmptyEditorRegeneratesThePage) {
    make(K::Button, loadButtonProperties);
    editor->setGbText("");
    dynamic(true);
    type(6, "确定");
    EXPECT_NE(code().find("值=确定"), std::string::npos) << code();
    EXPECT_NE(code().find("<定义元素 身份=按钮1>"), std::string::npos);
    EXPECT_TRUE(previewWritten());
}

TEST_F(CellEdit, RowWithoutAKeyLeavesTheCodeButWritesThePreview) {
    make(K::Label, loadLabelProperties);
    editor->setGbText(gb(kLabelPage));
    dynamic(true);
    type(7, "假");
    EXPECT_EQ(code(), kLabelPage);
    EXPECT_TRUE(previewWritten());
    EXPECT_NE(record(K::Label).find("|真|"), std::string::npos) << "visibility is not applied from the grid";
}

// A colour typed as a name or in short form is no "#RRGGBB" text: it is stored
// as typed, so a press and a regeneration give it back unchanged instead of
// running the picker's number into it ("red0", "#F00" + "0" = "#F000").
TEST_F(CellEdit, AColourTypedAsANameOrShortHexKeepsItsText) {
    struct Case {
        ComponentKind kind;
        void (*load)();
        int row;
        const char* typed;
        const char* code;
    };
    const Case cases[] = {
        {K::TextBlock, loadTextBlockProperties, 7, "red", "颜色=red "},
        {K::Table, loadTableProperties, 13, "#F00", "边框颜色=#F00 "},
        {K::RectBar, loadRectBarProperties, 7, "navy", "背景颜色:navy;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(gbToUtf8(kindWord(c.kind)));
        initGlobals();
        window().中文模式_选择框->setChecked(true);
        editor->setGbText("");
        dynamic(false);
        make(c.kind, c.load);
        type(c.row, c.typed);
        EXPECT_EQ(value(c.row), c.typed);
        makeComponentCurrent(c.kind, globals().kind(c.kind).current);  // a press restores the record
        EXPECT_EQ(value(c.row), c.typed);
        dynamic(true);
        regeneratePageAndPreview();
        EXPECT_NE(code().find(c.code), std::string::npos) << code();
        delete controlWidget(globals().kind(c.kind).current);
    }
}

TEST_F(CellEdit, TableEditReappliesItsShape) {
    QWidget* w = make(K::Table, loadTableProperties);
    auto* table = canvasTableOf(w);
    ASSERT_NE(table, nullptr);
    dynamic(false);
    type(8, "5");
    type(10, "2");
    EXPECT_EQ(table->rowCount(), 5);
    const std::string r = record(K::Table);
    EXPECT_NE(r.find("|5|"), std::string::npos) << r;
    EXPECT_NE(r.find("|2|1|1|#000000"), std::string::npos) << r;
}

size_t occurrences(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

// 行数 and 列数 have no property key: the table's row lines follow its
// cells, so the code says what a regeneration would, in both modes, also
// after the table went down to no rows and came back.
TEST_F(CellEdit, TableShapeRowsRewriteItsRowLines) {
    struct Step {
        int row;
        const char* typed;
        int rowLines;
    };
    const Step steps[] = {{8, "3", 3}, {9, "3", 3}, {8, "0", 0}, {8, "2", 2}, {9, "1", 2}};
    for (const bool chinese : {true, false}) {
        SCOPED_TRACE(chinese ? "chinese" : "english");
        for (const KindInfo& info : kindTable()) globals().kind(info.kind) = {};
        auto* table = canvasTableOf(make(K::Table, loadTableProperties));
        ASSERT_NE(table, nullptr);
        table->setText(0, 0, "kept");
        window().中文模式_选择框->setChecked(chinese);
        editor->setGbText("");
        dynamic(true);
        regeneratePageAndPreview();
        const std::string rowOpen = chinese ? "<表格行>" : "<TR>";
        for (const Step& s : steps) {
            SCOPED_TRACE(s.typed);
            removeFile(previewPagePath());
            type(s.row, s.typed);
            const std::string rewritten = code();
            EXPECT_EQ(occurrences(rewritten, rowOpen), static_cast<size_t>(s.rowLines)) << rewritten;
            EXPECT_TRUE(previewWritten());
            editor->setGbText("");
            regeneratePageAndPreview();
            EXPECT_EQ(code(), rewritten) << "the rows are written as the generator writes them";
        }
        EXPECT_EQ(code().find("kept"), std::string::npos) << "the cell went with its row";
        delete table;
    }
}

TEST_F(CellEdit, TableShapeRowKeepsTheCellsText) {
    auto* table = canvasTableOf(make(K::Table, loadTableProperties));
    ASSERT_NE(table, nullptr);
    table->setText(1, 1, "kept");
    editor->setGbText("");
    dynamic(true);
    regeneratePageAndPreview();
    type(8, "6");
    const std::string page = code();
    EXPECT_NE(page.find("<表格行><表格列></表格列><表格列>kept</表格列></表格行>"), std::string::npos) << page;
    EXPECT_EQ(occurrences(page, "<表格行>"), 6u) << page;
}

TEST_F(CellEdit, PageEditAppliesTheCanvasAndTheBackgroundAttributes) {
    DesignerWindow* designer = window().designerWindow();
    loadPageProperties();
    dynamic(true);
    {
        const QSignalBlocker quiet(grid);
        setCellText(*grid, 4, 1, "500");
        setCellText(*grid, 5, 1, "400.9");
        setCellText(*grid, 8, 1, "#00FF00");
        setCellText(*grid, 9, 1, gb("a b.jpg"));
    }
    type(6, "我的页面");
    designer->窗口画板->resize(300, 200);
    type(6, "我的页面");
    EXPECT_EQ(designer->窗口画板->width(), 300) << "committing the same text is no edit";
    type(6, "我的页面2");
    EXPECT_EQ(designer->窗口画板->width(), 500);
    EXPECT_EQ(designer->窗口画板->height(), 400);
    EXPECT_EQ(designer->caption().toStdString(), "我的页面2");
    EXPECT_EQ(gbToUtf8(globals().pageBackgroundColourAttr), " 背景颜色=#00FF00");
    EXPECT_EQ(gbToUtf8(globals().pageBackgroundImageAttr), " 背景图片=\"a%20b.jpg\"");
    // The page takes the background as the panel's editors give it, so the
    // project file keeps it; a text naming no colour changes only the tag.
    EXPECT_EQ(designer->窗口画板->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(globals().pageBackgroundColourText, "#00FF0065280");
    EXPECT_EQ(globals().pageBackgroundImagePath, gb("a b.jpg"));
    EXPECT_EQ(window().底色颜色选择器->colour(), 0xFF00u);
    type(8, "no colour");
    EXPECT_EQ(gbToUtf8(globals().pageBackgroundColourAttr), " 背景颜色=no colour");
    EXPECT_EQ(globals().pageBackgroundColourText, "#00FF0065280");
    EXPECT_EQ(designer->窗口画板->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(globals().pageWidth, 500);
    EXPECT_EQ(globals().pageHeight, 400);
    EXPECT_EQ(designer->横向滚动条1->maximum(), 500);
    EXPECT_EQ(designer->画组件_画板->size(), QSize(500, 400));
    EXPECT_EQ(window().信息提示高级选择夹->currentIndex(), kPreviewInformationPage);
    EXPECT_FALSE(previewWritten()) << "page edits write no preview";
}

TEST(GridInteger, WholeNumbersOnly) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"12", 12},   {"12.5", 12},        {"-3.7", -3},        {" 7 ", 7},          {"+4", 4},
        {"7.", 7},    {"abc", std::nullopt}, {"", std::nullopt}, {"7px", std::nullopt}, {".5", std::nullopt},
        {"-", std::nullopt}, {"2147483647", 2147483647}, {"2147483648", std::nullopt}};
    for (const auto& [text, value] : cases) EXPECT_EQ(gridInteger(text), value) << text;
}

TEST(TruncatedNumber, LeadingNumberTowardZero) {
    const std::pair<const char*, int> cases[] = {{"12", 12},   {"12.5", 12}, {"-3.7", -3}, {" 7px", 7},
                                                 {"abc", 0},   {"", 0},      {"+4", 4},    {"99999999999", INT_MAX}};
    for (const auto& [text, value] : cases) EXPECT_EQ(truncatedNumber(text), value) << text;
}

TEST(GridPropertyText, KeysPerKindAndMode) {
    std::vector<std::string> values(17);
    values[4] = "90";
    values[7] = gb("#112233");
    values[8] = "";
    values[9] = "";
    const auto text = [&](K kind, CodeMode mode, const char* name) {
        return gbToUtf8(gridPropertyText(kind, mode, gb(name), values).value_or("(none)"));
    };
    EXPECT_EQ(text(K::RectBar, CodeMode::Chinese, "颜色"), "背景颜色:#112233");
    EXPECT_EQ(text(K::RectBar, CodeMode::English, "颜色"), "background-color:#112233");
    EXPECT_EQ(text(K::Table, CodeMode::English, "宽度"), "width=90");
    EXPECT_EQ(text(K::Label, CodeMode::English, "宽度"), "width:90");
    EXPECT_EQ(text(K::PictureBox, CodeMode::English, "路径"), "src=\"\"");
    EXPECT_EQ(text(K::Player, CodeMode::Chinese, "路径"), "路径=\"%23112233\"");
    EXPECT_EQ(text(K::RadioButton, CodeMode::Chinese, "标题"), "(none)");
    EXPECT_EQ(text(K::Table, CodeMode::Chinese, "行数"), "(none)");
    EXPECT_EQ(text(K::EditBox, CodeMode::English, "列数"), "cols=");
    // The player's rows under the panel's combo boxes map as the panel does.
    values[10] = gb("较小面板");
    values[11] = gb("真");
    values[12] = gb("假");
    values[13] = gb("别的");
    EXPECT_EQ(text(K::Player, CodeMode::English, "风格"), "controls=smallconsole");
    EXPECT_EQ(text(K::Player, CodeMode::English, "自动播放"), "autostart=true");
    EXPECT_EQ(text(K::Player, CodeMode::English, "循环播放"), "loop=false");
    EXPECT_EQ(text(K::Player, CodeMode::English, "隐藏画面"), "(none)");
    EXPECT_EQ(text(K::Player, CodeMode::Chinese, "风格"), "风格=较小面板");
    EXPECT_EQ(text(K::Player, CodeMode::Chinese, "隐藏画面"), "隐藏画面=别的");
}

}  // namespace
}  // namespace tarvel
