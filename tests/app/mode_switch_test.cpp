// The Chinese/English pair and the dynamic-generation switch.
#include "app/main_window.h"
#include "support/main_window_fixture.h"

#include <QCheckBox>

namespace tarvel {
namespace {

using ModeSwitches = test::MainWindowTest;

TEST_F(ModeSwitches, ChineseAndEnglishStayExclusive) {
    MainWindow& w = start();
    QCheckBox* cn = w.中文模式_选择框;
    QCheckBox* en = w.英文模式_选择框;
    struct Step {
        QCheckBox* clicked;
        bool chinese;
    };
    // Clicking the box that is already checked keeps the pair as it was.
    const Step steps[] = {{cn, true}, {en, false}, {en, false}, {cn, true}, {cn, true}, {en, false}};
    for (const Step& s : steps) {
        s.clicked->click();
        EXPECT_EQ(cn->isChecked(), s.chinese);
        EXPECT_EQ(en->isChecked(), !s.chinese);
    }
}

TEST_F(ModeSwitches, DynamicSwitchCaptionFollowsItsState) {
    MainWindow& w = start();
    QCheckBox* box = w.动态代码生成_选择框;
    EXPECT_EQ(box->text(), "静态代码生成");
    box->click();
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(box->text(), "动态代码生成");
    box->click();
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(box->text(), "静态代码生成");
    EXPECT_TRUE(w.中文模式_选择框->isChecked());
}

}  // namespace
}  // namespace tarvel
