// The designer and the component box inside the started main window: the box
// arms the tool on the main window's own entries; a picture is saved when
// TARVEL_SCREENSHOT_DIR names a folder.
#include "app/main_window.h"

#include "core/globals.h"
#include "designer/component_box.h"
#include "designer/component_factory.h"
#include "designer/designer_window.h"
#include "designer/live_component.h"
#include "designer/mode_switch.h"
#include "platform/text.h"
#include "support/main_window_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QTabWidget>
#include <QTest>

#include <cstdlib>

namespace tarvel::test {
namespace {

using K = ComponentKind;

void draw(K kind, const std::string& number, QRect r) {
    const ControlRef ref = copyComponentTemplate(kind);
    QWidget* w = controlWidget(ref);
    w->setGeometry(r);
    setTag(w, number);
    if (kind == K::Label || kind == K::Button || kind == K::RadioButton || kind == K::CheckBox)
        setControlText(w, kindWord(kind) + number);
    w->show();
    globals().kind(kind).controls.push_back(ref);
}

TEST_F(MainWindowTest, DesignerOverTheHtmlPageWithTheComponentBox) {
    MainWindow& w = start();
    w.show();
    w.onProjectTabChanged();
    DesignerWindow* d = w.designerWindow();
    ASSERT_NE(d, nullptr);
    d->新建窗口_画板->hide();
    d->show();
    draw(K::Label, "1", {40, 30, 120, 24});
    draw(K::Button, "1", {40, 70, 90, 30});
    draw(K::EditBox, "1", {40, 120, 200, 60});
    draw(K::RadioButton, "1", {260, 30, 90, 24});
    draw(K::CheckBox, "1", {260, 60, 90, 24});
    draw(K::Table, "1", {260, 100, 128, 96});
    draw(K::RectBar, "1", {420, 30, 120, 40});

    ComponentBox* box = ComponentBox::instance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->entry(K::Label), w.系统伪标签1);
    EXPECT_EQ(box->entry(K::RectBar), w.系统伪标签11);
    QTest::mouseClick(w.系统伪标签5, Qt::LeftButton);
    EXPECT_EQ(box->pressedKind(), K::Table);
    EXPECT_TRUE(globals().toolArmed);

    w.中文模式_选择框->setChecked(false);
    EXPECT_EQ(currentCodeMode(), CodeMode::English);
    w.中文模式_选择框->setChecked(true);
    EXPECT_EQ(currentCodeMode(), CodeMode::Chinese);

    if (const char* dir = std::getenv("TARVEL_SCREENSHOT_DIR")) {
        EXPECT_TRUE(w.grab().save(QDir(QString::fromLocal8Bit(dir)).filePath("designer-in-main-window.png")));
    }
}

}  // namespace
}  // namespace tarvel::test
