// The designer window's creation handler, resize, scroll and right press,
// and the component box's two modes and tool arming.
#include "designer_fixture.h"

#include "designer/arrow_hot_keys.h"
#include "designer/designer_layout.h"
#include "designer/selection_marks.h"
#include "platform/text.h"

#include <QMenu>
#include <QScrollBar>
#include <QTest>

namespace tarvel::test {
namespace {

using K = ComponentKind;

TEST_F(DesignerFixture, CreationHandlerEffects) {
    int pageLoads = 0;
    DesignerWindow::loadPagePropertiesHook() = [&pageLoads] { ++pageLoads; };
    for (const KindInfo& k : kindTable()) ASSERT_FALSE(designer->templateOf(k.kind)->isHidden());
    designer->onDesignerWindowCreated();
    DesignerWindow::loadPagePropertiesHook() = nullptr;

    for (const KindInfo& k : kindTable()) {
        QWidget* t = designer->templateOf(k.kind);
        EXPECT_TRUE(t->isHidden()) << k.templateName;
        EXPECT_EQ(t->parentWidget(), designer->窗口画板);
        EXPECT_EQ(t->objectName(), QString::fromUtf8(k.templateName));
        const CanvasRect& r = k.templateGeometry;
        EXPECT_EQ(t->geometry(), QRect(r.left, r.top, r.width, r.height)) << k.templateName;
    }
    for (QFrame* f : designer->外形框) EXPECT_TRUE(f->isHidden());
    EXPECT_TRUE(designer->画组件_画板->isHidden());
    EXPECT_TRUE(designer->返回事件_标签->isHidden());
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_EQ(functionTabs->currentIndex(), 2);
    EXPECT_TRUE(projectTabs->isHidden());
    for (QWidget* w : panelEditors) EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(pageLoads, 1);
    EXPECT_EQ(designer->纵向滚动条1->value(), 0);
    EXPECT_EQ(designer->纵向滚动条1->maximum(), 392);
    EXPECT_EQ(designer->横向滚动条1->maximum(), 1220);
    EXPECT_EQ(globals().hotKeyWindow, designer->handle());
    EXPECT_NE(designer->handle(), 0);
    EXPECT_TRUE(designer->hotKeys().isRegistered());
    EXPECT_EQ(designer->borderStyle(), 2);
}

TEST(DesignerLayout, ScrollBarPlacesFollowTheOuterSize) {
    struct Case {
        QSize outer;
        QRect vertical;
        QRect horizontal;
    };
    const ScrollBarPlaces start{{1220, -1, 18, 385}, {0, 392, 1240, 18}};
    const Case cases[] = {
        {{1000, 600}, {967, -1, 18, 547}, {0, 545, 968, 18}},
        {{1246, 460}, {1213, -1, 18, 407}, {0, 405, 1214, 18}},
        {{552, 415}, {519, -1, 18, 362}, {0, 360, 520, 18}},
        {{1920, 1000}, {1887, -1, 18, 947}, {0, 945, 1888, 18}},
    };
    for (const Case& c : cases) {
        const ScrollBarPlaces p = scrollBarPlaces(c.outer, start);
        EXPECT_EQ(p.vertical, c.vertical) << c.outer.width() << "x" << c.outer.height();
        EXPECT_EQ(p.horizontal, c.horizontal) << c.outer.width() << "x" << c.outer.height();
    }
}

TEST_F(DesignerFixture, ResizePlacesTheBarsAndSizesTheOverlay) {
    host->show();
    designer->show();
    designer->resize(1000, 600);
    EXPECT_EQ(designer->纵向滚动条1->geometry(), QRect(967, -1, 18, 547));
    EXPECT_EQ(designer->横向滚动条1->geometry(), QRect(0, 545, 968, 18));
    EXPECT_EQ(designer->画组件_画板->size(), designer->窗口画板->size());
    EXPECT_EQ(globals().designerWindowWidth, 1000);
    EXPECT_EQ(globals().designerWindowHeight, 600);
}

TEST_F(DesignerFixture, VerticalScrollShowsDoubledPositionOfTheMovedBar) {
    designer->onDesignerWindowCreated();
    designer->横向滚动条1->setValue(10);
    infoTabs->setCurrentIndex(3);
    designer->纵向滚动条1->setValue(40);
    EXPECT_EQ(designer->窗口画板->y(), -40);
    EXPECT_EQ(designer->窗口画板->x(), -10);
    EXPECT_EQ(globals().designerScrollY, 40);
    EXPECT_EQ(infoBox->toPlainText(),
              QString::fromUtf8("当前窗口宽度：1220\n当前窗口高度：392\n当前窗口宽度的拉动位置：10\n当前窗口高度的拉动位置：80"));
    EXPECT_EQ(infoTabs->currentIndex(), 0);
}

TEST_F(DesignerFixture, HorizontalScrollWithPageSizeSet) {
    designer->onDesignerWindowCreated();
    globals().pageWidth = 800;
    globals().pageHeight = 600;
    designer->纵向滚动条1->setValue(40);
    designer->横向滚动条1->setValue(30);
    EXPECT_EQ(designer->窗口画板->x(), -30);
    EXPECT_EQ(globals().designerScrollX, 30);
    EXPECT_EQ(infoBox->toPlainText(),
              QString::fromUtf8("当前窗口宽度：800\n当前窗口高度：600\n当前窗口宽度的拉动位置：60\n当前窗口高度的拉动位置：40"));
}

TEST(DesignerLayout, ScrollInfoTextIsCrlfJoinedGb) {
    EXPECT_EQ(gbToUtf8(scrollInfoText({5, 6}, 7, 8)),
              "当前窗口宽度：5\r\n当前窗口高度：6\r\n当前窗口宽度的拉动位置：7\r\n当前窗口高度的拉动位置：8");
    EXPECT_EQ(shownPageSize(0, 0, {9, 9}, true), QSize(9, 9));
    EXPECT_EQ(shownPageSize(3, 4, {9, 9}, false), QSize(3, 4));
}

int pressedCount(const ComponentBox& box) {
    int n = 0;
    for (const KindInfo& k : kindTable()) n += box.isPressed(k.kind);
    return n;
}

TEST_F(DesignerFixture, ButtonModeOneEntryPressedAtATime) {
    designer->onDesignerWindowCreated();
    host->show();
    designer->show();
    for (const K kind : {K::Button, K::Table, K::Button, K::RectBar, K::Label}) {
        QTest::mouseClick(box->entry(kind), Qt::LeftButton);
        EXPECT_EQ(pressedCount(*box), 1);
        EXPECT_TRUE(box->isPressed(kind));
        EXPECT_EQ(box->pressedKind(), kind);
    }
    EXPECT_TRUE(globals().toolArmed);
    EXPECT_EQ(designer->窗口画板->cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(globals().chosenComponentKind.empty());
}

TEST_F(DesignerFixture, EntryPressIgnoredWhileDesignerHidden) {
    host->show();
    QTest::mouseClick(box->entry(K::Button), Qt::LeftButton);
    EXPECT_EQ(pressedCount(*box), 0);
    EXPECT_FALSE(globals().toolArmed);
}

TEST_F(DesignerFixture, ListModeChoiceArmsByKindWord) {
    host->show();
    QTest::mouseClick(listMode, Qt::LeftButton);
    EXPECT_TRUE(box->isListMode());
    EXPECT_TRUE(hasPressedLook(listMode));
    EXPECT_FALSE(hasPressedLook(buttonMode));
    QTreeWidgetItem* item = list->topLevelItem(6);  // 组合框
    list->setCurrentItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    EXPECT_EQ(globals().chosenComponentKind, gb("组合框"));
    EXPECT_TRUE(globals().toolArmed);
    EXPECT_EQ(designer->窗口画板->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(pressedCount(*box), 0);
    QTest::mouseClick(buttonMode, Qt::LeftButton);
    EXPECT_FALSE(box->isListMode());
    EXPECT_TRUE(hasPressedLook(buttonMode));
    EXPECT_FALSE(hasPressedLook(listMode));
}

TEST_F(DesignerFixture, RightPressResetsEntriesBeforeOpeningTheMenu) {
    designer->onDesignerWindowCreated();
    host->show();
    designer->show();
    QTest::mouseClick(box->entry(K::CheckBox), Qt::LeftButton);
    designer->画板[3]->show();
    QTest::mouseClick(designer->窗口画板, Qt::RightButton, {}, {300, 300});
    EXPECT_FALSE(designer->组件操作->isVisible());
    EXPECT_TRUE(box->allNormal());
    EXPECT_TRUE(designer->画板[3]->isHidden());
    EXPECT_TRUE(globals().toolArmed);
    QTest::mouseClick(designer->窗口画板, Qt::RightButton, {}, {300, 300});
    EXPECT_TRUE(designer->组件操作->isVisible());
    QStringList items;
    for (QAction* a : designer->组件操作->actions()) items << a->text();
    EXPECT_EQ(items.join("|"), QString::fromUtf8("查看数据类型定义|复制组件|粘贴组件|删除组件|锁住组件|解锁组件|粘贴外部文本|在外部预览"));
    designer->组件操作->hide();
}

TEST_F(DesignerFixture, LeftPressReportsCanvasCoordinates) {
    host->show();
    designer->show();
    designer->横向滚动条1->setMaximum(1220);
    designer->横向滚动条1->setValue(100);
    QPoint got;
    QObject::connect(designer, &DesignerWindow::canvasLeftPressed, [&got](QPoint p, Qt::KeyboardModifiers) { got = p; });
    QTest::mouseClick(designer->窗口画板, Qt::LeftButton, {}, {150, 60});
    EXPECT_EQ(got, QPoint(150, 60));
    EXPECT_EQ(designer->toCanvas(designer->窗口画板->mapToGlobal(QPoint(5, 7))), QPoint(5, 7));
    EXPECT_EQ(designer->toCanvas(designer->client()->mapToGlobal(QPoint(5, 7))), QPoint(105, 7));
}

}  // namespace
}  // namespace tarvel::test
