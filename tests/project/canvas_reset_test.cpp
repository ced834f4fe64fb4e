// Canvas reset on a started main window: live components go, the model stays.
#include "project/canvas_reset.h"

#include "app/main_window.h"
#include "core/globals.h"
#include "designer/component_factory.h"
#include "designer/designer_window.h"
#include "designer/selection_marks.h"
#include "platform/controls.h"
#include "platform/retired_widgets.h"
#include "support/main_window_fixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <vector>

namespace tarvel {
namespace {

using K = ComponentKind;
using CanvasReset = test::MainWindowTest;

ControlRef draw(K kind) {
    const ControlRef ref = copyComponentTemplate(kind);
    globals().kind(kind).controls.push_back(ref);
    return ref;
}

TEST_F(CanvasReset, DestroysEveryKindsComponentsAndKeepsTheModel) {
    MainWindow& w = start();
    DesignerWindow* d = w.designerWindow();
    std::vector<ControlRef> drawn;
    std::vector<QPointer<QWidget>> widgets;
    for (const KindInfo& k : kindTable()) {
        drawn.push_back(draw(k.kind));
        drawn.push_back(draw(k.kind));
        widgets.emplace_back(controlWidget(drawn.end()[-2]));
        widgets.emplace_back(controlWidget(drawn.back()));
        globals().kind(k.kind).counter = 2;
        globals().kind(k.kind).records = {"r"};
    }
    globals().comboBoxItemLists = {"组合框1|a"};
    for (QWidget* grip : d->画板) grip->show();
    d->setCaption("我的主页");
    ASSERT_TRUE(canvasHasComponents());
    clearDesignCanvas();
    for (const ControlRef ref : drawn) EXPECT_FALSE(isLive(ref));
    for (const QPointer<QWidget>& w : widgets) EXPECT_TRUE(!w || w->isHidden());
    destroyRetiredWidgets();
    for (const QPointer<QWidget>& w : widgets) EXPECT_TRUE(w.isNull());
    for (const KindInfo& k : kindTable()) {
        EXPECT_TRUE(globals().kind(k.kind).controls.empty());
        EXPECT_EQ(globals().kind(k.kind).counter, 2);
        EXPECT_EQ(globals().kind(k.kind).records.size(), 1u);
    }
    EXPECT_EQ(globals().comboBoxItemLists.size(), 1u);
    for (QWidget* grip : d->画板) EXPECT_TRUE(grip->isHidden());
    EXPECT_EQ(d->caption(), "无标题");
    EXPECT_FALSE(canvasHasComponents());
    for (const KindInfo& k : kindTable()) EXPECT_NE(d->templateOf(k.kind), nullptr);  // templates stay
}

TEST_F(CanvasReset, ControlsAlreadyGoneAndASecondRunAreHarmless) {
    start();
    const ControlRef editBox = draw(K::EditBox);
    const ControlRef label = draw(K::Label);
    delete controlWidget(editBox);
    delete controlWidget(label);
    clearDesignCanvas();
    clearDesignCanvas();
    EXPECT_TRUE(globals().kind(K::EditBox).controls.empty());
    EXPECT_EQ(window().designerWindow()->caption(), "无标题");
}

TEST_F(CanvasReset, ClearsTheGroupSelectionOutlines) {
    start();
    Globals& g = globals();
    const SelectionMarkLayer* layer = window().designerWindow()->selectionMarks();
    g.selectionOutlines[0] = {{1, 2}, {30, 40}};
    g.selectionOutlines[3] = {{5, 6}, {70, 80}};
    refreshSelectionMarks();
    ASSERT_EQ(layer->marks()[3].size(), 2u);
    g.selectedComponentBoxes = {{"按钮1", 1, 2, 3, 4}};
    clearDesignCanvas();
    for (int n = 0; n < 8; ++n) {
        EXPECT_TRUE(g.selectionOutlines[n].empty());
        EXPECT_TRUE(layer->marks()[n].empty());
    }
    EXPECT_TRUE(layer->isHidden());
    EXPECT_TRUE(g.selectedComponentBoxes.empty());
}

// The page opened after a clear is drawn while the old page's widgets are
// still being destroyed: those go in later turns and take nothing with them.
TEST_F(CanvasReset, APageDrawnRightAfterAClearOutlivesTheOldWidgets) {
    start();
    std::vector<QPointer<QWidget>> old;
    for (int i = 0; i < 300; ++i) old.emplace_back(controlWidget(draw(i % 2 ? K::Table : K::EditBox)));
    QCoreApplication::processEvents();
    clearDesignCanvas();
    const ControlRef table = draw(K::Table);
    const ControlRef button = draw(K::Button);
    controlWidget(button)->show();
    QElapsedTimer clock;
    clock.start();
    while (retiredWidgetCount() > 0 && clock.elapsed() < 10000) QCoreApplication::processEvents();
    for (const QPointer<QWidget>& w : old) EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(isLive(table));
    ASSERT_TRUE(isLive(button));
    EXPECT_FALSE(controlWidget(button)->isHidden());
    EXPECT_EQ(globals().kind(K::Button).controls, std::vector<ControlRef>{button});
}

// Components made in the same turn are cleared with their queued polish
// requests; a widget elsewhere made in that turn is still polished later.
TEST_F(CanvasReset, AWidgetMadeInTheSameTurnOutsideTheCanvasIsStillPolished) {
    MainWindow& w = start();
    QCoreApplication::processEvents();
    const ControlRef drawn = draw(K::Table);
    auto* other = new QWidget(&w);
    ASSERT_FALSE(other->testAttribute(Qt::WA_WState_Polished));
    clearDesignCanvas();
    EXPECT_FALSE(isLive(drawn));
    QCoreApplication::processEvents();
    EXPECT_TRUE(other->testAttribute(Qt::WA_WState_Polished));
    delete other;
}

}  // namespace
}  // namespace tarvel
