// Retired widgets: out of sight at once, destroyed a slice at a time later.
#include "platform/retired_widgets.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvel {
namespace {

// Runs turns of the event loop until nothing retired is left (or 10 s went by).
int turnsUntilAllDestroyed() {
    QElapsedTimer clock;
    clock.start();
    int turns = 0;
    while (retiredWidgetCount() > 0 && clock.elapsed() < 10000) {
        QCoreApplication::processEvents();
        ++turns;
    }
    return turns;
}

TEST(RetiredWidgets, HiddenAtOnceThenDestroyedInTheOrderGiven) {
    QWidget parent;
    std::vector<QWidget*> children;
    std::vector<std::string> destroyed;
    for (const char* name : {"a", "b", "c"}) {
        auto* w = new QWidget(&parent);
        w->setObjectName(name);
        QObject::connect(w, &QObject::destroyed, [&destroyed, name] { destroyed.push_back(name); });
        children.push_back(w);
    }
    QPointer<QWidget> kept = new QWidget(&parent);
    parent.show();
    retireWidgets({children[1], children[0], children[2]});
    for (QWidget* w : children) EXPECT_TRUE(w->isHidden());
    EXPECT_TRUE(destroyed.empty());
    EXPECT_EQ(retiredWidgetCount(), 3u);
    turnsUntilAllDestroyed();
    EXPECT_EQ(destroyed, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(parent.children().size(), 1);
    EXPECT_TRUE(kept && kept->isVisible());
}

// A parent (the designer itself) destroyed before the widgets' turn.
TEST(RetiredWidgets, OneDestroyedBeforeItsTurnIsSkipped) {
    auto parent = std::make_unique<QWidget>();
    auto* first = new QWidget(parent.get());
    auto* second = new QWidget(parent.get());
    retireWidgets({first, second, nullptr});
    delete first;
    EXPECT_EQ(retiredWidgetCount(), 2u);
    parent.reset();
    turnsUntilAllDestroyed();
    EXPECT_EQ(retiredWidgetCount(), 0u);
    EXPECT_EQ(destroyRetiredWidgets(), 0u);
}

TEST(RetiredWidgets, TheFocusIsGivenUpNotHandedToTheNextWidget) {
    QWidget parent;
    auto* focused = new QPlainTextEdit(&parent);
    auto* next = new QPlainTextEdit(&parent);
    auto* kept = new QPlainTextEdit(&parent);
    parent.show();
    parent.activateWindow();
    QApplication::setActiveWindow(&parent);
    focused->setFocus();
    ASSERT_TRUE(focused->hasFocus());
    retireWidgets({focused, next});
    EXPECT_FALSE(focused->hasFocus());
    EXPECT_FALSE(next->hasFocus());
    EXPECT_FALSE(kept->hasFocus());
    destroyRetiredWidgets();
}

// A thousand tables cost Qt far more than one turn's slice: the event loop
// gets control back before they are all gone, and the last goes in the end.
TEST(RetiredWidgets, AThousandTablesAreDestroyedOverSeveralTurns) {
    QWidget parent;
    std::vector<QWidget*> tables;
    for (int i = 0; i < 1000; ++i) tables.push_back(new QTableWidget(2, 3, &parent));
    parent.show();
    QCoreApplication::processEvents();
    retireWidgets(tables);
    EXPECT_GT(turnsUntilAllDestroyed(), 1);
    EXPECT_EQ(retiredWidgetCount(), 0u);
    EXPECT_TRUE(parent.children().isEmpty());
}

// A band or a drag just after a page was replaced keeps its frames: while
// the button is held no slice runs, and once let go they all go.
TEST(RetiredWidgets, NoneIsDestroyedWhileAMouseButtonIsHeld) {
    QWidget window;
    window.resize(200, 100);
    QPointer<QWidget> w = new QWidget(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, {50, 50});
    ASSERT_NE(QGuiApplication::mouseButtons(), Qt::NoButton);
    retireWidgets({w});
    QTest::qWait(200);
    EXPECT_FALSE(w.isNull());
    EXPECT_EQ(retiredWidgetCount(), 1u);
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, {50, 50});
    turnsUntilAllDestroyed();
    EXPECT_TRUE(w.isNull());
}

TEST(RetiredWidgets, DestroyingThemAllNowLeavesNoneForLater) {
    QWidget parent;
    QPointer<QWidget> w = new QWidget(&parent);
    retireWidgets({w});
    EXPECT_EQ(destroyRetiredWidgets(), 1u);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(retiredWidgetCount(), 0u);
}

}  // namespace
}  // namespace tarvel
