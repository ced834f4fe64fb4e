// The reference tree on the started main window: selection, display and the designer menu's look-up.
#include "app/main_window.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "platform/text.h"
#include "reference/reference_finders.h"
#include "reference/reference_tree.h"
#include "support/main_window_fixture.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>

namespace tarvel {
namespace {

// Drives the reference tree of a started main window as a user would and checks what reaches the
// info box, the page tabs and the tree's current item. Tests find an item by its visible path and
// make it current, and the window's own handling does the rest. The look-up from the designer goes
// the other way: it reads the current component's name from the globals and selects the matching
// kind in the tree. Pages are first switched away from where they should end, so that a change can
// be seen.
class ReferenceTree : public test::MainWindowTest {
protected:
    // Goes down one level for each text and takes the first child whose text is equal. Null means
    // that some step had no match, or that the path was empty.
    QTreeWidgetItem* item(const std::vector<const char*>& path) {
        QTreeWidget* tree = window().支持库_树型框;
        QTreeWidgetItem* found = nullptr;
        for (const char* text : path) {
            const int n = found ? found->childCount() : tree->topLevelItemCount();
            QTreeWidgetItem* next = nullptr;
            for (int i = 0; i < n && !next; ++i) {
                QTreeWidgetItem* c = found ? found->child(i) : tree->topLevelItem(i);
                if (c->text(0) == QString::fromUtf8(text)) next = c;
            }
            if (!next) return nullptr;
            found = next;
        }
        return found;
    }
    // The box hands its text back with "\n" breaks, so expected texts with "\r\n" have to be
    // converted before comparing.
    std::string infoText() { return toGb(window().信息_编辑框->toPlainText()); }
    void select(QTreeWidgetItem* i) {
        // A fatal check inside a helper leaves the helper alone; the calling test carries on with
        // the old selection.
        ASSERT_TRUE(i);
        window().支持库_树型框->setCurrentItem(i);
    }
};

TEST_F(ReferenceTree, FilledWithTheNineRoots) {
    MainWindow& w = start();
    QTreeWidget* tree = w.支持库_树型框;
    ASSERT_EQ(tree->topLevelItemCount(), 9);
    EXPECT_EQ(tree->topLevelItem(8)->text(0), "Javascript");
    // Direct children alone, so this is far below the 922 items stored under this root.
    EXPECT_EQ(tree->topLevelItem(8)->childCount(), 51);
    ASSERT_TRUE(item({"HTML", "表单标记", "输入域", "类型", "单选框"}));
}

TEST_F(ReferenceTree, SelectionWritesTheFramedLineAndBringsTheInfoPage) {
    MainWindow& w = start();
    // Starts on the last page, so that finding page 0 afterwards shows the selection brought it
    // forward.
    w.信息提示高级选择夹->setCurrentIndex(w.信息提示高级选择夹->count() - 1);
    select(item({"HTML", "字体标记", "一号"}));
    EXPECT_EQ(w.信息提示高级选择夹->currentIndex(), 0);
    EXPECT_EQ(infoText(), crlfToLf(framedReferenceLine(gb("一号，将字体变粗变大加宽，英文名称：<H1>/</H1> "))));
}

TEST_F(ReferenceTree, UnknownItemLeavesTheBoxAsItWas) {
    MainWindow& w = start();
    w.信息_编辑框->setPlainText("compile log");
    w.信息提示高级选择夹->setCurrentIndex(w.信息提示高级选择夹->count() - 1);
    // An item without a help text still brings the info page forward; the text in the box is the
    // one thing left alone.
    select(item({"CSS", "多列属性", "列数"}));
    EXPECT_EQ(w.信息_编辑框->toPlainText(), "compile log");
    EXPECT_EQ(w.信息提示高级选择夹->currentIndex(), 0);
    select(item({"HTML"}));
    EXPECT_EQ(w.信息_编辑框->toPlainText(), "compile log");
}

TEST_F(ReferenceTree, JavascriptItemShowsItsHelpTextUnframed) {
    start();
    select(item({"Javascript", "语句", "取对象"}));
    EXPECT_EQ(infoText(), gb("取对象   in\n取出数据的对象"));
}

TEST_F(ReferenceTree, ViewDataTypeDefinitionSelectsTheKind) {
    MainWindow& w = start();
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"表格1", "表格"}, {"选择框3", "选择框"}, {"开发窗口", "窗口"}, {"矩形条12", "矩形条"}};
    // The kind is the name without its number: 表格1 gives 表格 and 矩形条12 gives 矩形条. 开发窗口 does not
    // begin with 窗口 and still leads to that kind.
    for (const auto& [name, kind] : cases) {
        // Moved away again for each case, or the first switch would satisfy the later ones.
        w.功能高级选择夹->setCurrentIndex(w.功能高级选择夹->count() - 1);
        globals().currentComponentName = gb(name);
        onViewDataTypeDefinitionMenuSelected();
        EXPECT_EQ(w.功能高级选择夹->currentIndex(), 0);
        EXPECT_EQ(w.支持库_树型框->currentItem(), item({"组件", kind})) << name;
    }
    // A caption that no longer begins with its kind only switches the page.
    w.支持库_树型框->setCurrentItem(item({"HTML"}));
    globals().currentComponentName = gb("确定");
    onViewDataTypeDefinitionMenuSelected();
    EXPECT_EQ(w.支持库_树型框->currentItem(), item({"HTML"}));
}

TEST_F(ReferenceTree, DesignerMenuItemRunsTheLookUp) {
    MainWindow& w = start();
    ASSERT_TRUE(w.designerWindow());
    globals().currentComponentName = gb("按钮2");
    // Triggers the entry by its caption, which exercises the menu's connection and not just the
    // handler called directly above.
    for (QAction* a : w.designerWindow()->组件操作->actions())
        if (a->text() == QString::fromUtf8("查看数据类型定义")) a->trigger();
    EXPECT_EQ(w.支持库_树型框->currentItem(), item({"组件", "按钮"}));
}

}  // namespace
}  // namespace tarvel
