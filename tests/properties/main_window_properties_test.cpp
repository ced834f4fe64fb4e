// The property grid inside the real main window: the shell's grid and panel
// editors bound, the page loaded when the designer is created, a button's
// properties shown over the shell's own editors.
#include "support/main_window_fixture.h"

#include "app/main_window.h"
#include "core/globals.h"
#include "designer/component_factory.h"
#include "designer/designer_window.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "properties/grid_cells.h"
#include "properties/property_grid.h"
#include "properties/property_loaders.h"
#include "properties/property_panel.h"
#include "properties/record_updaters.h"
#include "properties/swatch_picker.h"

#include <QComboBox>
#include <QDir>
#include <QPixmap>
#include <QTabWidget>
#include <QTableWidget>

#include <cstdlib>

namespace tarvel::test {
namespace {

using E = PanelEditor;

// Checks the property grid and panel editors inside a real main window. Each test calls start(),
// which also brings up the designer and loads the page's properties, and then reads the results
// from the shell's own widgets and from globals(). The button test replaces the page's rows by
// loading a button over them.
class MainWindowProperties : public MainWindowTest {
protected:
    // Column 1 holds the values and column 0 the names; the cell's GB text becomes UTF-8 so it
    // compares with the literals here.
    std::string value(int row) { return gbToUtf8(cellText(*window().高级表格1, row, 1)); }
};

TEST_F(MainWindowProperties, BindsTheShellsGridAndEditors) {
    MainWindow& w = start();
    ASSERT_EQ(propertyWidgets().grid, w.高级表格1);
    PropertyPanel& panel = *propertyWidgets().panel;
    EXPECT_EQ(panel.editor(E::ButtonTypeCombo), w.按钮方式组合框);
    EXPECT_EQ(panel.editor(E::RectBarColourPicker), static_cast<QWidget*>(w.矩形条_颜色选择器));
    EXPECT_EQ(w.按钮方式组合框->count(), 3) << "the shell's combo boxes get their fixed items";
    EXPECT_EQ(w.按钮方式组合框->geometry().left(), 108);
}

TEST_F(MainWindowProperties, DesignerCreationLoadsThePage) {
    MainWindow& w = start();
    EXPECT_EQ(value(10), "窗口");
    EXPECT_EQ(value(1), "窗口");
    EXPECT_EQ(value(8), "#FFFFFF") << "the canvas is white";
    // The stored text is the hex form followed directly by the decimal colour number: #FFFFFF,
    // then 16777215.
    EXPECT_EQ(gbToUtf8(globals().pageBackgroundColourText), "#FFFFFF16777215");
    // isHidden() reads the widget's own flag, so the answer does not depend on which tab is in
    // front.
    EXPECT_FALSE(w.底色颜色选择器->isHidden());
    EXPECT_EQ(w.底色颜色选择器->colour(), 16777215u) << "the swatch shows the white the row reads";
    EXPECT_TRUE(w.按钮方式组合框->isHidden());
}

TEST_F(MainWindowProperties, AButtonsPropertiesOverTheShellsEditors) {
    MainWindow& w = start();
    w.show();
    w.功能高级选择夹->setCurrentIndex(2);
    w.高级表格1->setEnabled(true);  // as an opened HTML project leaves it
    KindModel& buttons = globals().kind(ComponentKind::Button);
    buttons.current = copyComponentTemplate(ComponentKind::Button);
    ASSERT_TRUE(isLive(buttons.current));
    QWidget* button = controlWidget(buttons.current);
    button->setGeometry(40, 30, 90, 28);
    button->show();
    loadButtonProperties();
    EXPECT_EQ(value(1), "按钮");
    EXPECT_EQ(value(2), "40");
    EXPECT_EQ(value(7), "真");
    EXPECT_FALSE(w.按钮方式组合框->isHidden());
    EXPECT_EQ(w.按钮方式组合框->currentText().toStdString(), "普通按钮");
    EXPECT_TRUE(w.底色颜色选择器->isHidden());
    w.按钮方式组合框->setCurrentIndex(1);  // 提交按钮
    // setCurrentIndex() does not emit activated(), so the record is brought up to date by a direct
    // call.
    updateButtonRecord();
    const std::string record = gbToUtf8(buttons.records.front());
    // The button type is the record's last field, so the text from the last '|' onwards is enough.
    EXPECT_EQ(record.substr(record.rfind('|')), "|提交按钮");
    if (const char* dir = std::getenv("TARVEL_SCREENSHOT_DIR"))
        w.grab(QRect(w.功能高级选择夹->mapTo(&w, QPoint(0, 0)), w.功能高级选择夹->size()))
            .save(QDir(dir).filePath("main-window-button-properties.png"));
}

}  // namespace
}  // namespace tarvel::test
