// Nudging on the real designer: a focused component moves on its key
// release, the arrow hot keys move the current label, picture box or
// rectangle bar, or the whole group; grid, code, preview and grips follow.
#include "designer/nudges.h"

#include "app/toolbar1.h"
#include "designer/component_lock.h"
#include "designer/group_move.h"
#include "designer/group_selection.h"
#include "designer/live_component.h"
#include "drawing_fixture.h"
#include "livecode/preview.h"
#include "platform/controls.h"
#include "properties/panel_editors.h"
#include "properties/property_grid.h"
#include "properties/property_panel.h"
#include "support/scripted_dialogs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace tarvel::test {
namespace {

using K = ComponentKind;

std::string positionText(int left, int top) {
    return gb("左边:") + std::to_string(left) + gb("px; 上边:") + std::to_string(top) + "px;";
}

class NudgeTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        setModes(true, true);
    }
    // Drawn and pressed, so it is current.
    QWidget* placed(ComponentKind kind, QPoint at) {
        QWidget* w = draw(kind, at, at + QPoint(60, 40));
        QTest::mouseClick(w, Qt::LeftButton, {}, {5, 5});
        return w;
    }
    void key(QWidget* focus, Qt::Key k) {
        focus->setFocus();
        QTest::keyClick(focus, k);
    }
    std::string row(int r) { return toGb(window().高级表格1->item(r, 1)->text()); }
    std::string preview() { return readFileBytes(previewPagePath()).value_or(""); }
    QPoint grip1() const { return designer->画板[0]->pos(); }
};

TEST_F(NudgeTest, AFocusedComponentMovesOnItsKeyRelease) {
    for (const ComponentKind kind : {K::Button, K::EditBox, K::TextBlock, K::Table, K::RadioButton, K::CheckBox,
                                     K::Player, K::ComboBox}) {
        SCOPED_TRACE(gbToUtf8(kindWord(kind)));
        editor->setGbText("");
        QWidget* w = placed(kind, {40, 50});
        const QSize size = w->size();
        key(w, Qt::Key_Right);
        key(w, Qt::Key_Down);
        key(w, Qt::Key_Down);
        EXPECT_EQ(w->pos(), QPoint(41, 52));
        EXPECT_EQ(w->size(), size);
        EXPECT_EQ(row(2), "41");
        EXPECT_EQ(row(3), "52");
        EXPECT_NE(code().find(positionText(41, 52)), std::string::npos) << gbToUtf8(code());
        EXPECT_NE(preview().find("52px"), std::string::npos);
        EXPECT_EQ(grip1(), QPoint(33, 44));
        EXPECT_EQ(window().信息提示高级选择夹->currentIndex(), 4);
        key(w, Qt::Key_A);  // other keys move nothing
        EXPECT_EQ(w->pos(), QPoint(41, 52));
        w->move(40, 50);  // the next kind is drawn in the same place
    }
}

// The arrow reaches the component the way the user sends it: the press gives
// it the keyboard focus, and the key goes wherever the focus is.
TEST_F(NudgeTest, APressGivesTheKeysToEachKindNudgedByItsRelease) {
    for (const ComponentKind kind : {K::Button, K::EditBox, K::TextBlock, K::Table, K::RadioButton, K::CheckBox,
                                     K::Player, K::ComboBox}) {
        SCOPED_TRACE(gbToUtf8(kindWord(kind)));
        QWidget* w = placed(kind, {40, 50});
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus == w || w->isAncestorOf(focus));
        QTest::keyClick(focus, Qt::Key_Right);
        EXPECT_EQ(w->pos(), QPoint(41, 50));
        EXPECT_EQ(row(2), "41");
        w->move(300, 300);
    }
}

TEST_F(NudgeTest, HotKeysMoveTheCurrentLabelPictureBoxOrRectBar) {
    for (const ComponentKind kind : {K::Label, K::PictureBox, K::RectBar}) {
        SCOPED_TRACE(gbToUtf8(kindWord(kind)));
        editor->setGbText("");
        QWidget* w = placed(kind, {0, 50});
        key(designer->窗口画板, Qt::Key_Left);
        key(designer->窗口画板, Qt::Key_Up);
        EXPECT_EQ(w->pos(), QPoint(-1, 49));  // nothing holds it to the canvas
        EXPECT_EQ(row(2), "-1");
        EXPECT_EQ(row(3), "49");
        EXPECT_NE(code().find(positionText(-1, 49)), std::string::npos) << gbToUtf8(code());
        EXPECT_EQ(grip1(), QPoint(-9, 41));
        w->move(300, 300);
    }
}

// The start page of a new project has the page as current component: an
// arrow moves nothing of the page behind it, and its code stays.
TEST_F(NudgeTest, AfterNewTheArrowsMoveNothingBehindTheStartPage) {
    QWidget* w = placed(K::Label, {40, 50});
    onNewMenuSelected(window());
    EXPECT_EQ(globals().currentComponentName, gb("开发窗口"));
    const std::string before = code();
    onArrowHotKeyFeedback(33004);
    EXPECT_EQ(w->pos(), QPoint(40, 50));
    EXPECT_EQ(code(), before);
}

// A component pressed before New keeps no keyboard focus behind the start
// page, so its own key release does not move it either.
TEST_F(NudgeTest, AfterNewAPressedComponentTakesNoKeysBehindTheStartPage) {
    QWidget* w = placed(K::Button, {40, 50});
    ASSERT_EQ(QApplication::focusWidget(), w);
    onNewMenuSelected(window());
    const std::string before = code();
    QWidget* focus = QApplication::focusWidget();
    EXPECT_FALSE(focus && designer->窗口画板->isAncestorOf(focus));
    QTest::keyClick(focus ? focus : &window(), Qt::Key_Right);
    EXPECT_EQ(w->pos(), QPoint(40, 50));
    EXPECT_EQ(code(), before);
}

// A group selected before New lies under the start page with the rest of
// the page: the arrows move none of its members there.
TEST_F(NudgeTest, AfterNewTheArrowsMoveNoGroupBehindTheStartPage) {
    QWidget* a = draw(K::Label, {40, 50}, {100, 90});
    QWidget* b = draw(K::Button, {200, 50}, {260, 90});
    drag({10, 10}, {400, 300});
    ASSERT_TRUE(groupSelectionExists());
    onNewMenuSelected(window());
    const std::string before = code();
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &window(), Qt::Key_Down);
    EXPECT_EQ(a->pos(), QPoint(40, 50));
    EXPECT_EQ(b->pos(), QPoint(200, 50));
    EXPECT_EQ(code(), before);
}

TEST_F(NudgeTest, StaticGenerationMovesTheComponentOnly) {
    QWidget* label = placed(K::Label, {40, 50});
    setModes(true, false);
    const std::string before = code();
    key(designer->窗口画板, Qt::Key_Right);
    EXPECT_EQ(label->x(), 41);
    EXPECT_EQ(row(2), "41");
    EXPECT_EQ(code(), before);
}

TEST_F(NudgeTest, TheArrowsStayWithAFocusedEditorOrComboBox) {
    QWidget* label = placed(K::Label, {40, 50});
    QComboBox* events = window().事件_组合框;
    events->addItems({"a", "b"});
    events->setCurrentIndex(0);
    key(events, Qt::Key_Down);
    EXPECT_EQ(events->currentIndex(), 1);
    QPlainTextEdit* info = window().信息_编辑框;
    info->setPlainText("xy");
    key(info, Qt::Key_Left);
    EXPECT_EQ(label->pos(), QPoint(40, 50));
}

TEST_F(NudgeTest, TypingOnTheDesignerNeverReachesTheHtmlEditorBehindIt) {
    placed(K::Label, {40, 50});
    const std::string before = code();
    editor->setFocus();
    QTest::mouseClick(designer->窗口画板, Qt::LeftButton, {}, {300, 10});
    EXPECT_EQ(QApplication::focusWidget(), designer->窗口画板);
    QTest::keyClicks(QApplication::focusWidget(), "abc");
    EXPECT_EQ(code(), before);
}

TEST_F(NudgeTest, AGroupMovesMemberByMemberALockedOneStaysAndSaysSo) {
    QWidget* a = draw(K::Label, {40, 50}, {100, 90});
    QWidget* locked = draw(K::Label, {200, 50}, {260, 90});
    QWidget* button = draw(K::Button, {40, 200}, {100, 240});
    QWidget* bar = draw(K::RectBar, {200, 200}, {260, 240});
    drag({10, 10}, {400, 300});
    setMousePointer(locked, kLockedMousePointer);
    QTest::mouseClick(a, Qt::LeftButton, {}, {5, 5});
    const std::string name = globals().currentComponentName;
    const std::string width = row(4), height = row(5);
    const std::string before = code();
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Ok);
    key(designer->窗口画板, Qt::Key_Down);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, gb("本组件已锁定！\r\n请解锁后在进行删除。"));
    EXPECT_EQ(a->pos(), QPoint(40, 51));
    EXPECT_EQ(locked->pos(), QPoint(200, 50));
    EXPECT_EQ(button->pos(), QPoint(40, 201));
    EXPECT_EQ(bar->pos(), QPoint(200, 201));
    for (const auto& [place, member] : std::vector<std::pair<size_t, QWidget*>>{{0, a}, {1, locked}, {2, button}, {3, bar}})
        for (int n = 0; n < 8; ++n)
            EXPECT_EQ(marks()[n].at(place), outlinePlaces(member->geometry())[n])
                << place << " " << n;
    // The grid shows the current member, at its new place.
    EXPECT_EQ(row(2), "40");
    EXPECT_EQ(row(3), "51");
    EXPECT_EQ(row(4), width);
    EXPECT_EQ(row(5), height);
    EXPECT_EQ(globals().currentComponentName, name);
    const std::string after = code();
    for (const std::string& moved : {positionText(40, 51), positionText(40, 201), positionText(200, 201)})
        EXPECT_NE(after.find(moved), std::string::npos) << gbToUtf8(after);
    EXPECT_NE(after.find(positionText(200, 50)), std::string::npos);
    EXPECT_TRUE(dialogs->allAnswered());
}

// The hot key moves the group on the arrow's press; the member that took the
// focus by the drag moves no second step on the release.
TEST_F(NudgeTest, AfterAGroupDragGrabbedByAFocusedKindEveryMemberMovesOneStep) {
    for (const ComponentKind kind : {K::Button, K::EditBox, K::TextBlock, K::Table, K::RadioButton, K::CheckBox,
                                     K::Player, K::ComboBox}) {
        SCOPED_TRACE(gbToUtf8(kindWord(kind)));
        editor->setGbText("");
        QWidget* grabbed = draw(kind, {100, 60}, {180, 100});
        QWidget* label = draw(K::Label, {100, 160}, {160, 190});
        drag({10, 10}, {400, 300});
        // Pressed where a user's press lands (a scroll area's viewport), dragged by 13, 3.
        const QPoint pressAt(40, 20);
        QWidget* under = grabbed->childAt(pressAt);
        QWidget* target = under ? under : grabbed;
        QTest::mousePress(target, Qt::LeftButton, {}, target->mapFrom(grabbed, pressAt));
        QTest::mouseMove(grabbed, pressAt + QPoint(13, 3));
        QTest::mouseRelease(grabbed, Qt::LeftButton, {}, pressAt + QPoint(13, 3));
        ASSERT_EQ(grabbed->pos(), QPoint(113, 63));
        ASSERT_EQ(label->pos(), QPoint(113, 163));
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus == grabbed || grabbed->isAncestorOf(focus));
        QTest::keyClick(focus, Qt::Key_Right);
        QTest::keyClick(focus, Qt::Key_Right);
        QTest::keyClick(focus, Qt::Key_Down);
        EXPECT_EQ(grabbed->pos(), QPoint(115, 64));
        EXPECT_EQ(label->pos(), QPoint(115, 164));
        EXPECT_NE(code().find(positionText(115, 64)), std::string::npos) << gbToUtf8(code());
        EXPECT_NE(code().find(positionText(115, 164)), std::string::npos);
        for (const std::vector<QPoint>& list : marks()) ASSERT_EQ(list.size(), 2u);
        const std::array<QPoint, 8> around = outlinePlaces(label->geometry());
        EXPECT_EQ(marksAround(0), std::vector<QPoint>(around.begin(), around.end()));
        clearGroupSelectionOutlines();
        delete grabbed;
        delete label;
    }
}

TEST_F(NudgeTest, AGroupNudgedWhileThePageIsCurrentLeavesThePagesRows) {
    QWidget* label = draw(K::Label, {40, 50}, {100, 90});
    draw(K::Button, {200, 50}, {260, 90});
    drag({10, 10}, {400, 300});  // the band's press makes the page current
    ASSERT_EQ(globals().currentComponentName, gb("开发窗口"));
    const std::vector<std::string> rows = {row(1), row(2), row(3), row(4), row(5)};
    key(designer->窗口画板, Qt::Key_Right);
    EXPECT_EQ(label->x(), 41);
    EXPECT_EQ((std::vector<std::string>{row(1), row(2), row(3), row(4), row(5)}), rows);
}

TEST_F(NudgeTest, AGroupNudgeIsOneStepForAllMembers) {
    countPreviewWrites();
    for (const bool emptyEditor : {false, true}) {
        SCOPED_TRACE(emptyEditor ? "empty editor" : "code present");
        editor->setGbText("");
        QWidget* label = draw(K::Label, {40, 50}, {100, 90});
        QWidget* button = draw(K::Button, {200, 50}, {260, 90});
        QWidget* text = draw(K::TextBlock, {40, 200}, {100, 240});
        drag({10, 10}, {400, 300});
        if (emptyEditor) editor->setGbText("");
        const std::string before = code();
        previewWrites = 0;
        key(designer->窗口画板, Qt::Key_Right);
        for (const QWidget* w : {label, button, text})
            EXPECT_EQ(countOf(code(), positionText(w->x(), w->y())), 1u) << gbToUtf8(code());
        EXPECT_EQ(label->x(), 41);
        EXPECT_EQ(previewWrites, 1);
        for (const QWidget* w : {label, button, text})
            EXPECT_NE(preview().find("left:" + std::to_string(w->x()) + "px; top:" + std::to_string(w->y()) + "px;"),
                      std::string::npos);
        if (!emptyEditor) {
            editor->undo();
            EXPECT_EQ(code(), before);
        }
        clearGroupSelectionOutlines();
        for (QWidget* w : {label, button, text}) delete w;
    }
}

TEST_F(NudgeTest, AKeyArrivingDuringACommitRunsAfterItAndTheLastWriteShowsTheFinalPlace) {
    QWidget* label = placed(K::Label, {40, 50});
    LivePreviewControls c = livePreviewControls();
    int translations = 0;
    c.translate = [&](const CodeEditor& e) {
        // The first translation lets a further report in, as a slow one would.
        if (translations++ == 0) emit designer->hotKeyFeedback(33003);
        return e.gbText();
    };
    setLivePreviewControls(c);
    key(designer->窗口画板, Qt::Key_Right);
    EXPECT_EQ(label->x(), 42);
    EXPECT_EQ(translations, 2);
    EXPECT_NE(code().find(positionText(42, 50)), std::string::npos) << gbToUtf8(code());
    EXPECT_EQ(preview(), code());
}

TEST_F(NudgeTest, EnterPutsASingleLineEditBoxBackOnOneLine) {
    struct Case {
        const char* mode;
        bool joined;
    };
    for (const Case& c : {Case{"单行输入", true}, Case{"多行输入", false}, Case{"密码方式", false}}) {
        SCOPED_TRACE(c.mode);
        auto* box = qobject_cast<QPlainTextEdit*>(placed(K::EditBox, {40, 50}));
        ASSERT_NE(box, nullptr);
        propertyWidgets().panel->setText(PanelEditor::InputModeCombo, gb(c.mode));
        setControlText(box, gb("ab\r\ncd"));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_X);  // typed at the start; only Enter joins
        EXPECT_EQ(controlText(box), gb("xab\r\ncd"));
        QTest::keyClick(box, Qt::Key_Return);
        if (c.joined) {
            EXPECT_EQ(controlText(box), "xabcd");
            EXPECT_FALSE(box->property("multiLine").toBool());
        } else {
            EXPECT_NE(controlText(box).find("\r\n"), std::string::npos);
            EXPECT_TRUE(box->property("multiLine").toBool());
        }
        box->move(400, 300);
    }
}

}  // namespace
}  // namespace tarvel::test

namespace tarvel::test {
namespace {

class DockedDesignerTest : public DrawingTest {};

TEST_F(DockedDesignerTest, TheComponentBoxStaysUncoveredAtEverySize) {
    QWidget* box = window().组件箱_分组框;
    for (const QSize size : {QSize(1920, 1000), QSize(1280, 900), QSize(1100, 800), QSize(1700, 950)}) {
        SCOPED_TRACE(size.width());
        window().resize(size);
        QTest::qWait(1);
        ASSERT_FALSE(box->isHidden());
        // The docked designer may lie over the box's frame, never over its entries.
        const int entriesLeft = box->mapTo(&window(), QPoint(8, 0)).x();
        EXPECT_LT(designer->geometry().right(), entriesLeft);
    }
}

}  // namespace
}  // namespace tarvel::test
