// Presses on placed components, driven with the mouse on the real designer:
// the current component, grips, grid, panel and events list they leave.
#include "designer/canvas_table.h"
#include "designer/component_box.h"
#include "designer/live_component.h"
#include "designer/make_current.h"
#include "designer/selection.h"
#include "drawing_fixture.h"
#include "platform/controls.h"
#include "properties/grid_cells.h"
#include "properties/property_grid.h"
#include "properties/property_panel.h"

#include <QComboBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>

namespace tarvel::test {
namespace {

using K = ComponentKind;

// Mouse presses are replayed on drawn components, and the current component, grips, grid and panel
// are read back. Drawing leaves a record of fields parted by bars in globals(); several tests then
// rewrite a field through recordOf and setField without touching the widget, so the value that
// row() or panel() gives after a press must have come from the record. leftPress sends press and
// release together, so a test that looks at the drag itself sends them separately.
class SelectionTest : public DrawingTest {
protected:
    void leftPress(QWidget* c, QPoint at = {3, 3}) {
        QTest::mousePress(c, Qt::LeftButton, {}, at);
        // The release ends the drag and frees the mouse that the press grabbed.
        QTest::mouseRelease(c, Qt::LeftButton, {}, at);
    }
    void rightPress(QWidget* c) {
        QTest::mousePress(c, Qt::RightButton, {}, {3, 3});
        // The press leaves the component menu open; hiding it keeps the popup out of the way of
        // the next press.
        designer->组件操作->hide();
    }
    std::string row(int r) { return cellText(*window().高级表格1, r, 1); }
    PropertyPanel& panel() const { return *propertyWidgets().panel; }
    std::string& recordOf(K kind, size_t i) { return globals().kind(kind).records.at(i); }
    // Replaces field n (from 1) of a record.
    static void setField(std::string& record, size_t n, const std::string& value) {
        // Stepping past n - 1 bars finds the field: for n = 3 in a|b|c|d begin goes 0, 2, 4 and
        // end is 5, so c is replaced. The record must already hold n fields. A last field has no
        // bar after it, and the replacement then runs to the end of the string.
        size_t begin = 0;
        for (size_t i = 1; i < n; ++i) begin = record.find('|', begin) + 1;
        const size_t end = record.find('|', begin);
        record.replace(begin, end == std::string::npos ? std::string::npos : end - begin, value);
    }
};

TEST_F(SelectionTest, LeftPressSelectsLoadsAndStartsTheDrag) {
    setModes(true, false);
    QWidget* first = draw(K::Button, {40, 50}, {100, 90});
    QWidget* second = draw(K::Button, {200, 60}, {281, 91});
    window().功能高级选择夹->setCurrentIndex(0);
    QTest::mousePress(first, Qt::LeftButton, {}, {7, 9});
    const Globals& g = globals();
    EXPECT_EQ(g.kind(K::Button).current, controlRefOf(first));
    EXPECT_EQ(g.currentComponentName, gb("按钮1"));
    EXPECT_EQ(g.currentComponentHandle, handleOf(first));
    EXPECT_TRUE(g.componentDragging);
    // The press point is in the button's own coordinates, while componentPressPosition is the
    // button's place on the canvas.
    EXPECT_EQ(g.componentPressX, 7);
    EXPECT_EQ(g.componentPressY, 9);
    EXPECT_EQ(g.componentPressPosition, (std::vector<int32_t>{40, 50}));
    EXPECT_EQ(QWidget::mouseGrabber(), first);
    EXPECT_EQ(window().功能高级选择夹->currentIndex(), 2);
    EXPECT_EQ(row(2), "40");
    EXPECT_EQ(row(4), "60");
    EXPECT_EQ(window().事件_组合框->count(), 13);
    QTest::mouseRelease(first, Qt::LeftButton, {}, {7, 9});
    EXPECT_FALSE(g.componentDragging);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    // The grips go round the other button, halves truncated.
    leftPress(second);
    // The button is at 200,60 and measures 81x31. Left and top grips start 8 before the edge,
    // right and bottom ones on it. The middle ones come to 200 - 4 + 40.5 = 236.5, cut to 236, and
    // 60 - 4 + 15.5 = 71.5, cut to 71.
    const QPoint expected[8] = {{192, 52}, {236, 52}, {281, 52}, {281, 71},
                                {281, 91}, {236, 91}, {192, 91}, {192, 71}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(designer->画板[i]->isVisible()) << i;
        EXPECT_EQ(designer->画板[i]->pos(), expected[i]) << i;
    }
    EXPECT_EQ(g.currentComponentName, gb("按钮2"));
}

TEST_F(SelectionTest, LeftAndRightPressesBothRestoreTheRecord) {
    setModes(true, false);
    QWidget* b = draw(K::Button, {40, 50}, {100, 90});
    setField(recordOf(K::Button, 0), 10, gb("重置按钮"));
    QWidget* e = draw(K::EditBox, {40, 150}, {140, 180});
    setField(recordOf(K::EditBox, 0), 9, "4");
    setField(recordOf(K::EditBox, 0), 10, "30");

    leftPress(b);
    EXPECT_EQ(panel().text(PanelEditor::ButtonTypeCombo), gb("重置按钮"));
    leftPress(e);
    // The edit box was pressed in between, so the button is not current any more and its right
    // press has to load the record anew.
    rightPress(b);
    EXPECT_EQ(panel().text(PanelEditor::ButtonTypeCombo), gb("重置按钮"));
    EXPECT_FALSE(globals().componentDragging);

    leftPress(e);
    EXPECT_EQ(row(8), "4");
    EXPECT_EQ(row(9), "30");
    leftPress(b);
    rightPress(e);
    EXPECT_EQ(row(8), "4");
    EXPECT_EQ(row(9), "30");
    // The right press fills the events list of the pressed kind too.
    EXPECT_EQ(window().事件_组合框->count(), 19);
}

TEST_F(SelectionTest, ANameNeverFindsALongerNamesRecord) {
    setModes(true, false);
    QWidget* one = draw(K::Label, {40, 50}, {100, 70});
    // With the counter at 11 the next label becomes 标签12, a name that begins with 标签1.
    globals().kind(K::Label).counter = 11;
    QWidget* twelve = draw(K::Label, {40, 150}, {100, 170});
    ASSERT_EQ(tagOf(twelve), "12");
    // The later record first, as the record updaters leave them.
    auto& records = globals().kind(K::Label).records;
    // A lookup matching just the beginning of a name would now meet 标签12 first and give 标签1 the
    // wrong record. A label's field 10 shows in row 8, whereas an edit box shows its field 10 in
    // row 9.
    std::swap(records[0], records[1]);
    setField(records[0], 10, "http://twelve");
    setField(records[1], 10, "http://one");
    leftPress(one);
    EXPECT_EQ(globals().currentComponentName, gb("标签1"));
    EXPECT_EQ(row(8), "http://one");
    leftPress(twelve);
    EXPECT_EQ(row(8), "http://twelve");
}

TEST_F(SelectionTest, RightPressNamesByKindWordAndTagAndPopsUpTheMenu) {
    setModes(true, false);
    QWidget* label = draw(K::Label, {40, 50}, {100, 70});
    QWidget* bar = draw(K::RectBar, {40, 150}, {140, 170});
    // The caption no longer resembles the name, so reading the caption could not give 标签1 below.
    setControlText(label, gb("欢迎"));
    window().功能高级选择夹->setCurrentIndex(0);
    QTest::mousePress(label, Qt::RightButton, {}, {3, 3});
    EXPECT_TRUE(designer->组件操作->isVisible());
    designer->组件操作->hide();
    EXPECT_EQ(globals().currentComponentName, gb("标签1"));
    EXPECT_EQ(globals().currentKind, K::Label);
    EXPECT_EQ(globals().currentComponentHandle, handleOf(label));
    // Unlike a left press, a right press neither turns to page 2 nor grabs the mouse.
    EXPECT_EQ(window().功能高级选择夹->currentIndex(), 0);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    leftPress(label);
    EXPECT_EQ(globals().currentComponentName, gb("标签1"));

    // A bar's right press leaves the grips round the label.
    const QPoint before = designer->画板[0]->pos();
    rightPress(bar);
    EXPECT_EQ(designer->画板[0]->pos(), before);
    EXPECT_EQ(globals().currentComponentName, gb("矩形条1"));
    // Both flags are set by hand, since the right press starts no drag; the right button's release
    // has to clear them all the same.
    globals().componentDragging = true;
    globals().canvasPressPending = true;
    QTest::mouseRelease(bar, Qt::RightButton, {}, {3, 3});
    EXPECT_FALSE(globals().componentDragging);
    EXPECT_FALSE(globals().canvasPressPending);
}

TEST_F(SelectionTest, AGroupSelectionKeepsTheGripsOnLeftPressButNotOnRightPress) {
    setModes(true, false);
    QWidget* a = draw(K::Button, {40, 50}, {100, 90});
    QWidget* b = draw(K::Button, {200, 50}, {260, 90});
    QWidget* label = draw(K::Label, {40, 150}, {100, 170});
    leftPress(a);
    // A left press keeps the grips when the pressed component's own kind has a group, whoever is
    // in it. A right press disregards the group: the grips go to 200 - 8, 50 - 8 although a is
    // still selected.
    globals().kind(K::Button).selected = {controlRefOf(a)};
    const QPoint before = designer->画板[0]->pos();
    leftPress(b);  // not in the group, still grips untouched
    EXPECT_EQ(designer->画板[0]->pos(), before);
    EXPECT_EQ(globals().currentComponentName, gb("按钮2"));
    leftPress(label);  // another kind's group is empty
    EXPECT_EQ(designer->画板[0]->pos(), QPoint(32, 142));
    rightPress(b);
    EXPECT_EQ(designer->画板[0]->pos(), QPoint(192, 42));
}

TEST_F(SelectionTest, ColourFallbacksOfBarsAndTables) {
    setModes(true, false);
    QWidget* bar = draw(K::RectBar, {40, 50}, {140, 70});
    // The first seven characters are the text shown in the grid, and the digits after them are the
    // decimal value for the picker and the style. Missing digits and a plain 0 both give white.
    for (const char* field : {"#123456", "#1234560"}) {
        setField(recordOf(K::RectBar, 0), 8, field);
        leftPress(bar);
        EXPECT_EQ(row(7), "#123456") << field;
        EXPECT_EQ(panel().colour(PanelEditor::RectBarColourPicker), 0xFFFFFFu) << field;
        EXPECT_TRUE(bar->styleSheet().contains("#FFFFFF", Qt::CaseInsensitive)) << field;
    }
    // The text and the number disagree here, and the picker and the style follow the number, whose
    // low byte is the red part.
    setField(recordOf(K::RectBar, 0), 8, "#FF00001234");  // 1234 is 0x0004D2: "#D20400"
    leftPress(bar);
    EXPECT_EQ(panel().colour(PanelEditor::RectBarColourPicker), 1234u);
    EXPECT_TRUE(bar->styleSheet().contains("#D20400", Qt::CaseInsensitive)) << bar->styleSheet().toStdString();

    QWidget* table = draw(K::Table, {40, 150}, {240, 250});
    std::string& record = recordOf(K::Table, 0);
    setField(record, 17, "#0000000");
    // 65280 is 255 * 256, so the middle byte is full: green, in agreement with the text before it.
    setField(record, 14, "#00FF0065280");
    leftPress(table);
    EXPECT_EQ(panel().colour(PanelEditor::BackgroundPicker), 0xFFFFFFu);
    EXPECT_EQ(panel().colour(PanelEditor::BorderColourPicker), 65280u);
    EXPECT_EQ(row(13), "#00FF00");
}

TEST_F(SelectionTest, PressesOnTheViewportsOfEditorsAndTablesSelect) {
    setModes(true, false);
    auto* edit = qobject_cast<QPlainTextEdit*>(draw(K::EditBox, {40, 50}, {140, 80}));
    auto* table = canvasTableOf(draw(K::Table, {40, 150}, {240, 250}));
    auto* text = qobject_cast<QPlainTextEdit*>(draw(K::TextBlock, {300, 50}, {400, 150}));
    ASSERT_TRUE(edit && table && text);
    // The editor is emptied so that the check after the press shows that selecting puts no text
    // back.
    edit->setPlainText(QString());
    leftPress(edit->viewport());
    EXPECT_EQ(globals().currentComponentName, gb("编辑框1"));
    EXPECT_EQ(globals().kind(K::EditBox).current, controlRefOf(edit));
    EXPECT_TRUE(edit->toPlainText().isEmpty());
    EXPECT_EQ(edit->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(window().事件_组合框->count(), 19);
    leftPress(table, {5, 5});
    EXPECT_EQ(globals().currentComponentName, gb("表格1"));
    EXPECT_EQ(globals().componentPressX, 5);
    // Once the table of Qt's is made for an edit, presses come to its viewport.
    QWidget* cells = table->table().viewport();
    // Pressing the editor first takes the table out of the current place, so the next press has to
    // select it again.
    leftPress(edit->viewport());
    leftPress(cells, {5, 5});
    EXPECT_EQ(globals().currentComponentName, gb("表格1"));
    // The press arrives in viewport coordinates but is stored in the component's, so the
    // viewport's offset is added to the 5.
    EXPECT_EQ(globals().componentPressX, 5 + cells->mapTo(table, QPoint()).x());
    leftPress(text->viewport());
    EXPECT_EQ(globals().currentComponentName, gb("文本框1"));
    EXPECT_EQ(globals().currentComponentHandle, handleOf(text));
}

// A caption naming another component never redirects the code: the label
// 标签1 captioned "标签2", right-pressed and resized, rewrites its own rule.
TEST_F(SelectionTest, ACaptionNamingAnotherLabelNeverTakesItsCode) {
    setModes(true, true);
    QWidget* one = draw(K::Label, {40, 50}, {100, 70});
    draw(K::Label, {40, 150}, {100, 170});
    setControlText(one, gb("标签2"));
    rightPress(one);
    EXPECT_EQ(globals().currentComponentName, gb("标签1"));
    const std::string twoRule = gb("左边:40px; 上边:150px; 宽度:60px; 高度:20px;");
    // Finding the rule before the resize gives the last check its meaning: the other label's code
    // was there and stayed.
    ASSERT_NE(code().find(twoRule), std::string::npos) << gbToUtf8(code());
    // Grips count from 1 and the array from 0, so index 4 is grip 5, the bottom right corner. The
    // drag of 20 right and 10 down makes 60x20 into 80x30 and leaves the top left corner in place.
    QWidget* grip5 = designer->画板[4];
    QTest::mousePress(grip5, Qt::LeftButton, {}, {2, 2});
    QTest::mouseMove(grip5, {22, 12});
    QTest::mouseRelease(grip5, Qt::LeftButton, {}, {2, 2});
    EXPECT_EQ(one->geometry(), QRect(40, 50, 80, 30));
    EXPECT_NE(code().find(gb("左边:40px; 上边:50px; 宽度:80px; 高度:30px;")), std::string::npos) << gbToUtf8(code());
    EXPECT_NE(code().find(twoRule), std::string::npos) << gbToUtf8(code());
}

// Drawing makes the new component current by its kind and number, and a
// canvas press makes the page current again.
TEST_F(SelectionTest, CreationAndTheCanvasPressSetTheCurrentComponent) {
    setModes(true, false);
    QWidget* radio = draw(K::RadioButton, {40, 50}, {140, 70});
    EXPECT_EQ(globals().currentKind, K::RadioButton);
    EXPECT_EQ(globals().currentComponentName, gb("单选框1"));
    EXPECT_EQ(globals().currentComponentHandle, handleOf(radio));
    EXPECT_EQ(currentComponentWidget(), radio);
    QTest::mousePress(designer->窗口画板, Qt::LeftButton, {}, {300, 300});
    QTest::mouseRelease(overlay(), Qt::LeftButton, {}, {300, 300});
    // The page has a name but no kind and no component widget, so code using the current component
    // must expect both to be empty.
    EXPECT_FALSE(globals().currentKind.has_value());
    EXPECT_EQ(globals().currentComponentName, gb("开发窗口"));
    EXPECT_EQ(currentComponentWidget(), nullptr);
}

TEST(PressedNames, ColourValueAfterTheText) {
    // Seven characters are skipped and a decimal number is read from the rest: after #000000 comes
    // 16777215, which is 0xFFFFFF. Nothing left to read gives 0, and 1.9 loses its fraction.
    EXPECT_EQ(colourValueAfterText("#FFA8FF"), 0u);
    EXPECT_EQ(colourValueAfterText(""), 0u);
    EXPECT_EQ(colourValueAfterText("#00000016777215"), 16777215u);
    EXPECT_EQ(colourValueAfterText("#0000001.9"), 1u);
}

}  // namespace
}  // namespace tarvel::test
