// The page loader: rows 0 to 10, the page colour text and the page's editors.
#include "property_fixture.h"

#include "properties/property_loaders.h"
#include "properties/swatch_picker.h"

#include <QComboBox>
#include <QSignalSpy>

namespace tarvel::test {
namespace {

// Checks what loadPageProperties() reads and what it leaves alone. A test sets up the canvas, the
// globals or the panel, runs the loader, and then looks at the grid, the shown editors and the
// globals.
class PageProperties : public PropertyFixture {
protected:
    // The loader takes position, size and colour from the canvas widget itself, so the colour goes
    // into the palette under the canvas's background role.
    void setCanvas(QRect geometry, uint32_t colour) {
        QWidget* canvas = designer().窗口画板;
        canvas->setGeometry(geometry);
        QPalette p = canvas->palette();
        p.setColor(canvas->backgroundRole(), swatchColour(colour));
        canvas->setPalette(p);
    }
};

// Row 0 is the heading row, so the canvas rectangle 3, 4, 500, 380 lands in rows 2 to 5.
TEST_F(PageProperties, RowsZeroToTen) {
    setCanvas(QRect(3, 4, 500, 380), 16777215);
    designer().setCaption(QString::fromUtf8("我的网页"));
    globals().pageBackgroundImagePath = gb("图片/背景.jpg");
    loadPageProperties();
    ASSERT_EQ(grid().rowCount(), 11);
    const std::vector<std::string> expectedNames = {"属性", "名称", "左边", "上边", "宽度", "高度",
                                                    "标题", "可视", "背景颜色", "背景图片", "窗口类名"};
    const std::vector<std::string> expectedValues = {"属性值", "窗口", "3", "4", "500", "380",
                                                     "我的网页", "真", "#FFFFFF", "图片/背景.jpg", "窗口"};
    EXPECT_EQ(names(), expectedNames);
    EXPECT_EQ(values(), expectedValues);
    EXPECT_EQ(gbToUtf8(globals().pageBackgroundColourText), "#FFFFFF16777215");
}

TEST_F(PageProperties, ColourTextAndHiddenCanvas) {
    // Red is the low byte: 5, 160 and 10 give 05, A0 and 0A, each padded to two digits, and the
    // number 696325.
    setCanvas(QRect(0, 0, 200, 100), 5 | 160 << 8 | 10 << 16);
    designer().窗口画板->hide();
    loadPageProperties();
    EXPECT_EQ(value(8), "#05A00A");
    EXPECT_EQ(value(7), "假");
    EXPECT_EQ(value(9), "") << "no picture chosen";
    EXPECT_EQ(globals().pageBackgroundColourText, "#05A00A" + std::to_string(5 | 160 << 8 | 10 << 16));
}

TEST_F(PageProperties, ShowsOnlyThePageEditors) {
    // Every editor is shown first, so an editor missing from the list was hidden by the loader.
    for (const PanelEditorInfo& info : panelEditorTable()) panel().setShown(info.editor, true);
    loadPageProperties();
    const std::vector<std::string> expected = {"添加背景标签", "底色颜色选择器"};
    EXPECT_EQ(shownEditors(), expected);
}

TEST_F(PageProperties, LeavesPickerColourAndPageAttributesAlone) {
    // The picker's red and the stored attribute disagree with the white canvas on purpose; a
    // loader that wrote either would change them.
    panel().setColour(PanelEditor::PageColourPicker, 255);
    globals().pageBackgroundColourAttr = gb(" 背景颜色=#FF0000");
    setCanvas(QRect(0, 0, 200, 100), 16777215);
    loadPageProperties();
    EXPECT_EQ(panel().colour(PanelEditor::PageColourPicker), 255u);
    EXPECT_EQ(gbToUtf8(globals().pageBackgroundColourAttr), " 背景颜色=#FF0000");
}

TEST_F(PageProperties, HidesTheResizeGrips) {
    // Shown first, because a grip that was never shown would count as hidden anyway.
    for (QWidget* grip : designer().画板) grip->show();
    loadPageProperties();
    for (QWidget* grip : designer().画板) EXPECT_TRUE(grip->isHidden()) << grip->objectName().toStdString();
}

TEST_F(PageProperties, FillingIsNoUserEdit) {
    // The spies are attached before the first fill, so they catch signals from creating cells as
    // well as from overwriting them.
    QSignalSpy cells(&grid(), &QTableWidget::cellChanged);
    QSignalSpy items(&grid(), &QTableWidget::itemChanged);
    loadPageProperties();
    loadPageProperties();  // a second fill overwrites existing cells
    EXPECT_EQ(cells.count(), 0);
    EXPECT_EQ(items.count(), 0);
}

}  // namespace
}  // namespace tarvel::test
