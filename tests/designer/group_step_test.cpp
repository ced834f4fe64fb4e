// A group step on the shown designer writes only its members' lines, and
// writes what the whole-page rewrite wrote; the canvas shows the members and
// their marks where they now are, and nothing where they were.
#include "codegen/geometry_rewriter.h"
#include "codegen/page_index.h"
#include "designer/group_alignment.h"
#include "designer/group_selection.h"
#include "designer/make_current.h"
#include "designer/move_commit.h"
#include "drawing_fixture.h"
#include "livecode/geometry_rewriters.h"
#include "livecode/live_page.h"
#include "translate/translator.h"

#include <QClipboard>
#include <QImage>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace tarvel::test {
namespace {

using K = ComponentKind;

// Run in either mode: true for Chinese.
class GroupStepTest : public DrawingTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }
    void key(Qt::Key k) {
        designer->窗口画板->setFocus();
        QTest::keyClick(designer->窗口画板, k);
    }
    // Four components a band selects and a label outside it; the outside one.
    QWidget* drawGroupOfFourAndOneOutside() {
        draw(K::Label, {40, 50}, {100, 80});
        draw(K::Button, {200, 50}, {260, 80});
        draw(K::TextBlock, {40, 150}, {120, 200});
        draw(K::RectBar, {200, 150}, {260, 170});
        QWidget* outside = draw(K::Label, {600, 400}, {660, 430});
        drag({10, 10}, {400, 300});
        return outside;
    }
    std::string preview() { return readFileBytes(previewPagePath()).value_or(""); }
    std::vector<QWidget*> members() const {
        std::vector<QWidget*> out;
        for (const ComponentKind kind : listOrder())
            for (const ControlRef ref : globals().kind(kind).selected)
                if (QWidget* w = controlWidget(ref)) out.push_back(w);
        return out;
    }
    // The page the whole-page rewrite makes of before with the members'
    // present geometry, each under its code name.
    std::string rewrittenWhole(CodeMode mode, const std::string& before, bool resized) const {
        std::vector<GeometryEdit> edits;
        for (const ComponentKind kind : listOrder())
            for (const ControlRef ref : globals().kind(kind).selected)
                if (const QWidget* w = controlWidget(ref))
                    edits.push_back({kind, componentCodeName(kind, w), geometryValuesOf(w), resized});
        return pageWithGeometries(mode, before, edits);
    }
    std::string expectedPreview(bool chinese) { return chinese ? translateHtmlText(code()) : code(); }

    // What the window shows of a canvas rectangle once the event loop ran:
    // its backing store, as the screen has it.
    QImage shown(QRect canvasRect) {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QWidget* top = designer->窗口画板->window();
        const QPoint at = designer->窗口画板->mapTo(top, canvasRect.topLeft());
        const QPixmap grabbed = top->windowHandle()->screen()->grabWindow(top->winId(), at.x(), at.y(),
                                                                          canvasRect.width(), canvasRect.height());
        return grabbed.toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The same rectangle painted afresh, every component and mark in it.
    QImage drawn(QRect canvasRect) {
        return designer->窗口画板->grab(canvasRect).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_P(GroupStepTest, EachStepWritesWhatTheWholePageRewriteWrites) {
    {
        const bool chinese = GetParam();
        const CodeMode mode = chinese ? CodeMode::Chinese : CodeMode::English;
        setModes(chinese, true);
        editor->setGbText("");
        QWidget* outside = drawGroupOfFourAndOneOutside();
        ASSERT_EQ(members().size(), 4u);
        // Each step after what the user did to the page before it.
        std::string untyped;
        struct Step {
            const char* name;
            std::function<void()> before;
            std::function<void()> step;
            bool resized = false;
        };
        const Step steps[] = {
            {"right", {}, [&] { key(Qt::Key_Right); }},
            {"right again", {}, [&] { key(Qt::Key_Right); }},
            {"down", {}, [&] { key(Qt::Key_Down); }},
            {"after a typed line",
             [&] {
                 untyped = code();
                 editor->setFocus();
                 editor->setCaretPos(editor->lineStartPos(3));
                 QTest::keyClicks(editor, "typed");
                 QTest::keyClick(editor, Qt::Key_Return);
             },
             [&] { key(Qt::Key_Left); }},
            {"after undoing it and the step",
             [&] {
                 while (code() != untyped && editor->canUndo()) editor->undo();
             },
             [&] { key(Qt::Key_Up); }},
            {"aligned left", {}, [] { alignSelectionLeft(); }},
            {"same size", {}, [] { makeSelectionSameSize(); }, true},
            {"left", {}, [&] { key(Qt::Key_Left); }},
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(s.name);
            if (s.before) s.before();
            const std::string before = code();
            s.step();
            EXPECT_EQ(code(), rewrittenWhole(mode, before, s.resized));
            EXPECT_EQ(preview(), expectedPreview(chinese));
        }
        EXPECT_EQ(outside->pos(), QPoint(600, 400));
    }
}

// Between the designer's steps and the user's, each step keeps what it
// needs of the last: after every one the editor's GB2312 copy is its text,
// the group's page index is one built on the page as it stands, and the
// preview is the whole page translated (Chinese) or as it is (English).
TEST_P(GroupStepTest, WhatTheStepsKeepIsWhatWouldBeMadeAnew) {
    const bool chinese = GetParam();
    setModes(chinese, true);
    editor->setGbText("");
    drawGroupOfFourAndOneOutside();
    ASSERT_EQ(members().size(), 4u);
    std::vector<std::string> names;
    for (const ComponentKind kind : listOrder())
        for (const ControlRef ref : globals().kind(kind).selected) names.push_back(componentCodeName(kind, controlWidget(ref)));
    const auto enterAfter = [&](int line) {
        editor->setFocus();
        editor->setCaretPos(editor->lineEndPos(line));
        QTest::keyClick(editor, Qt::Key_Return);
    };
    enum Writes { Preview = 1, Index = 2 };
    struct Step {
        const char* name;
        std::function<void()> run;
        int writes;  // what the step writes anew: the preview, and the index with the page
    };
    const Step steps[] = {
        {"right", [&] { key(Qt::Key_Right); }, Preview | Index},
        {"right again", [&] { key(Qt::Key_Right); }, Preview | Index},
        {"Enter in the middle", [&] { enterAfter(6); }, Preview},
        {"typed at a line's end, then Enter",
         [&] {
             editor->setCaretPos(editor->lineEndPos(9));
             QTest::keyClicks(editor, "ab");
             QTest::keyClick(editor, Qt::Key_Return);
         },
         Preview},
        {"down after the typing", [&] { key(Qt::Key_Down); }, Preview | Index},
        {"a pasted line naming a member, above the rules",
         [&] {
             editor->setFocus();
             editor->setCaretPos(editor->lineStartPos(2));
             QApplication::clipboard()->setText(QString::fromUtf8("<!-- ") + QString::fromStdString(gbToUtf8(names[0])) +
                                                QStringLiteral(" -->\n"));
             editor->paste();
         },
         0},
        {"left after the paste", [&] { key(Qt::Key_Left); }, Preview | Index},
        {"undo of the step and the paste", [&] {
             editor->undo();
             editor->undo();
         }, 0},
        {"up after the undo", [&] { key(Qt::Key_Up); }, Preview | Index},
        {"a line end taken, then Enter",
         [&] {
             editor->setFocus();
             editor->setCaretPos(editor->lineStartPos(8));
             QTest::keyClick(editor, Qt::Key_Backspace);
             enterAfter(7);
         },
         Preview},
        {"aligned left", [] { alignSelectionLeft(); }, Preview | Index},
        {"same size", [] { makeSelectionSameSize(); }, Preview | Index},
        {"right at last", [&] { key(Qt::Key_Right); }, Preview | Index},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.run();
        EXPECT_EQ(gbToUtf8(code()), editor->utf8Text());
        // An alignment indexes only the members it moved.
        const PageIndex* kept = keptMemberPageIndex();
        if (s.writes & Index) {
            ASSERT_NE(kept, nullptr);
        }
        if (kept) {
            const PageIndex fresh(code(), names);
            EXPECT_EQ(kept->lines(), fresh.lines());
            for (const std::string& name : names)
                if (kept->indexes(name)) {
                    EXPECT_EQ(kept->linesHolding(name), fresh.linesHolding(name)) << gbToUtf8(name);
                }
        }
        if (s.writes & Preview) {
            EXPECT_EQ(gbToUtf8(preview()), gbToUtf8(expectedPreview(chinese)));
        }
    }
}

// The canvas repaints only where members and marks were and now are: what
// it shows after each nudge is what a fresh paint of it shows.
TEST_P(GroupStepTest, TheCanvasShowsTheNudgedGroupWhereItIsAndNothingWhereItWas) {
    setModes(GetParam(), true);
    QWidget* label = draw(K::Label, {40, 50}, {100, 80});
    draw(K::Button, {200, 50}, {260, 80});
    draw(K::RectBar, {40, 150}, {120, 170});
    QWidget* between = draw(K::Label, {130, 100}, {330, 130});  // past the band's edge: no member
    drag({10, 10}, {300, 200});
    ASSERT_EQ(members().size(), 3u);
    const QRect area(0, 0, 360, 240);
    ASSERT_TRUE(designer->窗口画板->visibleRegion().contains(area));
    EXPECT_EQ(shown(area), drawn(area));
    // Far enough for the mark layer to move on, then back over the label
    // that is no member.
    for (const auto& [k, presses] : std::vector<std::pair<Qt::Key, int>>{{Qt::Key_Right, 45}, {Qt::Key_Down, 3}, {Qt::Key_Left, 60}}) {
        for (int i = 0; i < presses; ++i) {
            key(k);
            if (i % 15 == 0 || i + 1 == presses) {
                SCOPED_TRACE(std::to_string(label->x()) + "," + std::to_string(label->y()));
                ASSERT_EQ(shown(area), drawn(area));
            }
        }
    }
    EXPECT_EQ(label->pos(), QPoint(25, 53));
    EXPECT_EQ(between->pos(), QPoint(130, 100));
}

INSTANTIATE_TEST_SUITE_P(BothModes, GroupStepTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Chinese" : "English"; });

}  // namespace
}  // namespace tarvel::test
