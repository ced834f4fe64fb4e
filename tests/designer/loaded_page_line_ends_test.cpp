// A page whose code came with LF line ends (another editor's file), opened
// and then edited by the designer: every edit touches only its own
// component's lines, 按钮1 never 按钮12's, and nothing before them is lost.
#include "designer/resize_grips.h"
#include "livecode/preview.h"
#include "platform/crypto.h"
#include "project/canvas_reset.h"
#include "project/open_by_extension.h"
#include "project/project_design_texts.h"
#include "project/project_file_layout.h"
#include "support/scripted_dialogs.h"

#include "drawing_fixture.h"

#include <QComboBox>

#include <algorithm>

#include <gtest/gtest.h>

namespace tarvel::test {
namespace {

using K = ComponentKind;

class LoadedLfPage : public DrawingTest {
protected:
    // 按钮1 and 按钮12 drawn, saved with LF line ends, the page cleared and
    // the file opened again from the file panel.
    void openLfProjectWithTwoButtons() {
        setModes(true, true);
        draw(K::Button, {40, 50}, {100, 90});
        globals().kind(K::Button).counter = 11;
        draw(K::Button, {200, 50}, {260, 90});
        generated = splitLines(code());
        ASSERT_GT(generated.size(), 8u);
        std::string side;
        const std::string design = buildProjectDesignTexts(side);
        ASSERT_TRUE(writeFileBytes(world->root() + "/lf.ZivHTML", projectFileBytes(design, crlfToLf(code())).value_or("")));
        ASSERT_TRUE(writeFileBytes(world->root() + "/lf.JM", side));
        clearDesignCanvas();
        editor->clear();
        openFileByExtension(window(), world->root(), "lf.ZivHTML");
        ASSERT_EQ(globals().kind(K::Button).controls.size(), 2u);
    }
    QWidget* button(size_t i) { return controlWidget(globals().kind(K::Button).controls.at(i)); }
    // Lines that differ from the page as generated; the line count must stay.
    std::vector<std::string> changedLines() {
        const std::vector<std::string> now = splitLines(code());
        EXPECT_EQ(now.size(), generated.size());
        std::vector<std::string> changed;
        for (size_t i = 0; i < now.size() && i < generated.size(); ++i)
            if (now[i] != generated[i]) changed.push_back(now[i]);
        return changed;
    }

    std::vector<std::string> generated;
};

TEST_F(LoadedLfPage, TheOpenedCodeHasTheLinesItWasWrittenWith) {
    openLfProjectWithTwoButtons();
    EXPECT_EQ(withCrlfLineEnds(code()), code());
    EXPECT_EQ(splitLines(code()), generated);
    EXPECT_EQ(globals().activeDialect, "HTML");
    EXPECT_FALSE(editor->canUndo());
}

TEST_F(LoadedLfPage, AGripReleaseRewritesOnlyTheCurrentButtonsRule) {
    openLfProjectWithTwoButtons();
    QTest::mouseClick(button(0), Qt::LeftButton, {}, {5, 5});
    ASSERT_EQ(globals().currentComponentName, gb("按钮1"));
    QWidget* grip5 = designer->画板[4];
    QTest::mousePress(grip5, Qt::LeftButton, {}, {2, 2});
    QTest::mouseMove(grip5, QPoint(22, 12));
    QTest::mouseRelease(grip5, Qt::LeftButton, {}, {2, 2});
    const std::vector<std::string> changed = changedLines();
    ASSERT_FALSE(changed.empty()) << gbToUtf8(code());
    for (const std::string& line : changed) {
        EXPECT_EQ(line.find(gb("按钮12")), std::string::npos) << gbToUtf8(line);
        EXPECT_NE(line.find("80px"), std::string::npos) << gbToUtf8(line);
    }
}

TEST_F(LoadedLfPage, APropertyEditRewritesButtonOneNotButtonTwelve) {
    openLfProjectWithTwoButtons();
    QTest::mouseClick(button(0), Qt::LeftButton, {}, {5, 5});
    ASSERT_EQ(globals().currentComponentName, gb("按钮1"));
    QComboBox* type = window().按钮方式组合框;
    const int index = type->findText(QString::fromUtf8("提交按钮"));
    ASSERT_GE(index, 0);
    type->setCurrentIndex(index);
    emit type->activated(index);
    // A submit button also opens a form before its field; nothing else moves.
    const std::string now = code();
    EXPECT_NE(now.find(gb("<输入域 类型=提交按钮 值=按钮1 ")), std::string::npos) << gbToUtf8(now);
    EXPECT_NE(now.find(gb("<输入域 类型=普通按钮 值=按钮12 ")), std::string::npos) << gbToUtf8(now);
    const std::vector<std::string> lines = splitLines(now);
    ASSERT_EQ(lines.size(), generated.size() + 1);
    size_t same = 0;
    while (same < lines.size() && lines[same] == generated[same]) ++same;
    EXPECT_NE(lines[same].find(gb("<表单 ")), std::string::npos) << gbToUtf8(lines[same]);
    // After it only 按钮1's field changed.
    EXPECT_TRUE(std::equal(lines.begin() + static_cast<long>(same) + 1, lines.end(), generated.begin() + static_cast<long>(same),
                           [](const std::string& a, const std::string& b) {
                               return a == b || a.find(gb("提交按钮")) != std::string::npos;
                           }));
}

}  // namespace
}  // namespace tarvel::test
