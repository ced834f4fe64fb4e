// "锁住组件", "解锁组件" and "粘贴外部文本" chosen from the real component menu.
#include "designer/component_lock.h"
#include "designer/live_component.h"
#include "menu_fixture.h"
#include "platform/controls.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>

namespace tarvel::test {
namespace {

using K = ComponentKind;

using CommandTest = MenuTest;

TEST_F(CommandTest, LockRefusesTheDeleteAndUnlockAllowsIt) {
    setModes(true, false);
    QWidget* edit = draw(K::EditBox, {40, 50}, {140, 80});
    rightPress(edit);
    choose("锁住组件");
    EXPECT_TRUE(isLockedComponent(edit));
    {
        // The scripted answer serves the refused delete alone; the scope closes before the unlock
        // and the delete that succeeds.
        DialogScope dialogs;
        dialogs->expectMessage(DialogAnswer::Ok);
        choose("删除组件");
        EXPECT_EQ(dialogs->messages.size(), 1u);
    }
    EXPECT_TRUE(isLive(controlRefOf(edit)));
    choose("解锁组件");
    EXPECT_EQ(mousePointerOf(edit), 0);
    choose("删除组件");
    EXPECT_TRUE(globals().kind(K::EditBox).controls.empty());
    // The deleted component is current still: nothing to lock.
    choose("锁住组件");
}

// The current component is the pressed one, whatever its caption says.
TEST_F(CommandTest, ALabelCaptionedWithAKindWordLocksOnlyItself) {
    setModes(true, false);
    QWidget* edit = draw(K::EditBox, {40, 50}, {140, 80});
    QWidget* other = draw(K::EditBox, {40, 150}, {140, 180});
    QWidget* label = draw(K::Label, {240, 50}, {300, 70});
    QTest::mousePress(edit, Qt::LeftButton, {}, {3, 3});
    QTest::mouseRelease(edit, Qt::LeftButton, {}, {3, 3});
    // The caption starts with the kind word of the edit boxes, and one of those was pressed just
    // before. A command that found its component by the caption would lock an edit box here.
    setControlText(label, gb("编辑框说明"));
    rightPress(label);
    choose("锁住组件");
    EXPECT_TRUE(isLockedComponent(label));
    EXPECT_FALSE(isLockedComponent(edit));
    EXPECT_FALSE(isLockedComponent(other));
}

// Covers where the paste goes as well as what it leaves alone: the text block pressed last takes
// the clipboard, while a button keeps its caption.
TEST_F(CommandTest, PasteExternalTextGoesOnlyToTextBlocksAndEditBoxes) {
    setModes(true, true);
    auto* text = qobject_cast<QPlainTextEdit*>(draw(K::TextBlock, {40, 50}, {140, 150}));
    QWidget* button = draw(K::Button, {240, 50}, {300, 80});
    ASSERT_TRUE(text);
    QGuiApplication::clipboard()->setText(QString::fromUtf8("第一行\n第二行"));
    QTest::mousePress(text->viewport(), Qt::LeftButton, {}, {3, 3});
    QTest::mouseRelease(text->viewport(), Qt::LeftButton, {}, {3, 3});
    const std::string before = code();
    const auto records = globals().kind(K::TextBlock).records;
    // The press at (400, 300) meets neither component, yet the paste still reaches the text block
    // pressed before it.
    QTest::mousePress(designer->窗口画板, Qt::RightButton, {}, {400, 300});
    designer->组件操作->hide();
    choose("粘贴外部文本");
    EXPECT_EQ(text->toPlainText(), QString::fromUtf8("第一行\n第二行"));
    // Generation is on, but the paste changes the widget's text only; page code and records are
    // the same right after it.
    EXPECT_EQ(code(), before);
    EXPECT_EQ(globals().kind(K::TextBlock).records, records);
    const std::string caption = controlText(button);
    rightPress(button);
    choose("粘贴外部文本");
    EXPECT_EQ(controlText(button), caption);
}

TEST_F(CommandTest, ALockedComponentShowsTheForbiddenPointerUntilUnlocked) {
    setModes(true, false);
    QWidget* label = draw(K::Label, {40, 50}, {100, 70});
    auto* edit = qobject_cast<QPlainTextEdit*>(draw(K::EditBox, {40, 150}, {140, 180}));
    ASSERT_TRUE(edit);
    // The cast gives both entries of the list one type, without which the loop's initializer list
    // could not be deduced.
    for (QWidget* c : {label, static_cast<QWidget*>(edit)}) {
        rightPress(c);
        choose("锁住组件");
    }
    EXPECT_EQ(label->cursor().shape(), Qt::ForbiddenCursor);
    // A plain text edit is a scroll area whose viewport covers the text, so the pointer the user
    // sees there is the viewport's. Unlocking has to bring back the text beam and not merely drop
    // the forbidden pointer.
    EXPECT_EQ(edit->viewport()->cursor().shape(), Qt::ForbiddenCursor);
    for (QWidget* c : {label, static_cast<QWidget*>(edit)}) {
        rightPress(c);
        choose("解锁组件");
    }
    EXPECT_NE(label->cursor().shape(), Qt::ForbiddenCursor);
    EXPECT_EQ(edit->viewport()->cursor().shape(), Qt::IBeamCursor);
    EXPECT_FALSE(isLockedComponent(label));
}

}  // namespace
}  // namespace tarvel::test
