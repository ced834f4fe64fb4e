// A caption holding "&" on the canvas: shown as typed after a grid edit and
// a paste, and read back whole.
#include "designer/live_component.h"
#include "menu_fixture.h"
#include "support/grid_typing.h"
#include "support/shown_caption.h"

#include <QAbstractButton>
#include <QCursor>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace tarvel::test {
namespace {

using K = ComponentKind;

class ButtonCaption : public MenuTest {
protected:
    QAbstractButton* button(K kind, size_t i) const {
        return qobject_cast<QAbstractButton*>(controlWidget(globals().kind(kind).controls.at(i)));
    }
};

TEST_F(ButtonCaption, AnAmpersandShowsAsTypedAfterAGridEditAndAPaste) {
    setModes(true, true);
    const struct {
        K kind;
        const char* caption;
    } cases[] = {{K::Button, "A&B"}, {K::RadioButton, "是&否"}, {K::CheckBox, "甲&&乙&"}};
    int top = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        draw(c.kind, {40, top}, {200, top + 30});
        typeIntoGrid(*window().高级表格1, 6, c.caption);
        QAbstractButton* drawn = button(c.kind, 0);
        ASSERT_NE(drawn, nullptr);
        EXPECT_TRUE(showsAsTyped(*drawn, QString::fromUtf8(c.caption)));
        EXPECT_EQ(controlText(drawn), gb(c.caption));
        EXPECT_EQ(window().高级表格1->item(6, 1)->text(), QString::fromUtf8(c.caption));
        top += 50;
    }
    // A button's copy keeps its caption (radio buttons and check boxes take their own names).
    rightPress(button(K::Button, 0));
    choose("复制组件");
    QCursor::setPos(designer->窗口画板->mapToGlobal(QPoint(400, 20)));
    choose("粘贴组件");
    ASSERT_EQ(globals().kind(K::Button).controls.size(), 2u);
    EXPECT_TRUE(showsAsTyped(*button(K::Button, 1), "A&B"));
    EXPECT_EQ(controlText(button(K::Button, 1)), "A&B");
}

}  // namespace
}  // namespace tarvel::test
