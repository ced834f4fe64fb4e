// "删除组件" chosen from the component menu of the real designer.
#include "designer/component_lock.h"
#include "designer/live_component.h"
#include "designer/make_current.h"
#include "menu_fixture.h"
#include "platform/controls.h"
#include "livecode/preview.h"
#include "support/grid_typing.h"
#include "support/scripted_dialogs.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QAction>
#include <QMenu>
#include <QTableWidget>

namespace tarvel::test {
namespace {

using K = ComponentKind;

class DeleteTest : public MenuTest {
protected:
    void chooseDelete() { choose("删除组件"); }
    // The right press makes the component current and the menu command then acts on that. When a
    // group is selected, the command takes the group instead, whichever component was pressed.
    void deleteByMenu(QWidget* c) {
        rightPress(c);
        chooseDelete();
    }
};

TEST_F(DeleteTest, DeletesExactlyThatComponentsControlRecordAndCode) {
    setModes(true, true);
    QWidget* one = draw(K::Button, {40, 50}, {100, 90});
    // Makes the next button number 12, whose name starts with 按钮1. Any search by the start of a
    // name would hit both buttons.
    globals().kind(K::Button).counter = 11;
    QWidget* twelve = draw(K::Button, {200, 50}, {260, 90});
    ASSERT_EQ(tagOf(twelve), "12");
    auto& records = globals().kind(K::Button).records;
    // The controls keep their drawing order, so index 0 is now 按钮1 among the controls and 按钮12
    // among the records. A delete that used one index for both lists would take the wrong record.
    std::swap(records[0], records[1]);  // 按钮12's record first
    const std::string before = code();
    // The blank after the name is part of the search, or #按钮12 would be counted as well.
    ASSERT_EQ(countOf(before, gb("#按钮1 ")), 1u);
    // A QPointer turns null when its object is destroyed, so the check below can tell that the
    // widget is gone without touching a dangling pointer.
    const QPointer<QWidget> gone = one;
    deleteByMenu(one);
    EXPECT_TRUE(gone.isNull());
    ASSERT_EQ(globals().kind(K::Button).controls.size(), 1u);
    EXPECT_EQ(controlWidget(globals().kind(K::Button).controls[0]), twelve);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].substr(0, records[0].find('|')), gb("按钮12"));
    EXPECT_EQ(countOf(code(), gb("#按钮1 ")), 0u);
    EXPECT_EQ(countOf(code(), gb("#按钮12 ")), 1u);
    EXPECT_EQ(countOf(code(), gb("\"按钮12\"")), countOf(before, gb("\"按钮12\"")));
    EXPECT_EQ(countOf(code(), gb("\"按钮1\"")), 0u);
    // With its component gone, the property grid goes back to the window's own properties, and the
    // grips around the component are hidden.
    EXPECT_EQ(toGb(window().高级表格1->item(1, 1)->text()), gb("窗口"));
    for (QWidget* grip : designer->画板) EXPECT_TRUE(grip->isHidden());
    // A second delete finds nothing; the counter never goes back.
    chooseDelete();
    EXPECT_EQ(globals().kind(K::Button).controls.size(), 1u);
    EXPECT_EQ(globals().kind(K::Button).counter, 12);
}

TEST_F(DeleteTest, ALockedComponentIsRefused) {
    setModes(true, true);
    QWidget* b = draw(K::Button, {40, 50}, {100, 90});
    // The lock is nothing but this pointer value on the component, so setting it directly has the
    // same effect on the delete as the menu's lock command.
    setMousePointer(b, kLockedMousePointer);
    const std::string before = code();
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Ok);
    deleteByMenu(b);
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text, gb("本组件已锁定！\r\n请解锁后在进行删除。"));
    // A refusal has to leave all three in step: control, record and code.
    EXPECT_TRUE(isLive(globals().kind(K::Button).controls.at(0)));
    EXPECT_EQ(globals().kind(K::Button).records.size(), 1u);
    EXPECT_EQ(code(), before);
}

// The check box is a bystander whose record must survive the combo box's delete. The edit box is
// then deleted with generation off, which removes the control but not its code.
TEST_F(DeleteTest, AComboBoxTakesItsItemListAndStaticGenerationKeepsTheCode) {
    setModes(false, true);
    QWidget* combo = draw(K::ComboBox, {40, 50}, {140, 70});
    draw(K::CheckBox, {40, 150}, {140, 170});
    QWidget* edit = draw(K::EditBox, {240, 150}, {340, 170});
    ASSERT_EQ(globals().comboBoxItemLists.size(), 1u);
    const size_t checkRecords = globals().kind(K::CheckBox).records.size();
    deleteByMenu(combo);
    EXPECT_TRUE(globals().comboBoxItemLists.empty());
    EXPECT_TRUE(globals().kind(K::ComboBox).records.empty());
    EXPECT_EQ(globals().kind(K::CheckBox).records.size(), checkRecords);
    EXPECT_EQ(countOf(code(), "<SELECT "), 0u);
    window().动态代码生成_选择框->setChecked(false);
    const std::string before = code();
    deleteByMenu(edit);
    EXPECT_TRUE(globals().kind(K::EditBox).controls.empty());
    EXPECT_EQ(code(), before);
}

TEST_F(DeleteTest, ARadioButtonRenamedAwayFromItsKindWordIsStillDeleted) {
    setModes(true, false);
    QWidget* radio = draw(K::RadioButton, {40, 50}, {140, 70});
    // The caption no longer contains the kind word, so the kind cannot be read from it; the delete
    // has to go by the control.
    setControlText(radio, gb("男"));
    deleteByMenu(radio);
    EXPECT_TRUE(globals().kind(K::RadioButton).controls.empty());
    EXPECT_TRUE(globals().kind(K::RadioButton).records.empty());
}

// The drag from (10, 10) to (300, 200) takes in both labels and the first button, while the button
// at (400, 300) stays out. Locking one label then splits the group: one message for it, and the
// other two members go.
TEST_F(DeleteTest, AGroupGoesWholeButALockedMemberWhichStays) {
    setModes(true, true);
    QWidget* a = draw(K::Label, {40, 50}, {100, 70});
    QWidget* b = draw(K::Label, {40, 100}, {100, 120});
    QWidget* button = draw(K::Button, {150, 50}, {210, 90});
    QWidget* outside = draw(K::Button, {400, 300}, {460, 340});
    drag({10, 10}, {300, 200});
    ASSERT_EQ(globals().kind(K::Label).selected.size(), 2u);
    setMousePointer(b, kLockedMousePointer);
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Ok);
    const QPointer<QWidget> goneA = a, goneButton = button;
    deleteByMenu(outside);  // a group present: the group goes, not the pressed one
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_TRUE(goneA.isNull());
    EXPECT_TRUE(goneButton.isNull());
    EXPECT_TRUE(isLive(controlRefOf(b)));
    EXPECT_TRUE(isLive(controlRefOf(outside)));
    ASSERT_EQ(globals().kind(K::Label).records.size(), 1u);
    EXPECT_EQ(globals().kind(K::Label).records[0].substr(0, globals().kind(K::Label).records[0].find('|')), gb("标签2"));
    EXPECT_EQ(globals().kind(K::Button).records.size(), 1u);
    EXPECT_EQ(countOf(code(), gb("#标签1 ")), 0u);
    EXPECT_EQ(countOf(code(), gb("#按钮1 ")), 0u);
    EXPECT_EQ(countOf(code(), gb("#标签2 ")), 1u);
    EXPECT_EQ(countOf(code(), gb("#按钮2 ")), 1u);
    for (const KindModel& m : globals().kinds) {
        EXPECT_TRUE(m.selected.empty());
        // The previous selection may keep entries, but none for a deleted control: a reference
        // left there would point to a widget that no longer exists.
        for (const ControlRef ref : m.previousSelected) EXPECT_TRUE(isLive(ref));
    }
    EXPECT_TRUE(globals().selectedComponentBoxes.empty());
    for (const auto& outlines : globals().selectionOutlines) EXPECT_TRUE(outlines.empty());
    EXPECT_FALSE(anyMarks());
    EXPECT_EQ(toGb(window().高级表格1->item(1, 1)->text()), gb("窗口"));
}

// A group of every kind beside a second component of each: one delete takes
// the group's code in one step, and leaves just what the generators write
// for the components left.
class GroupDeleteStepTest : public DeleteTest {
protected:
    // The first component of each kind sits in the upper row and so gets number 1, the second in
    // the lower row. This is why the names ending in 1 are the ones that must vanish from the
    // code.
    void deleteGroupOfEveryKind(bool chinese) {
        setModes(chinese, true);
        std::vector<QWidget*> outside;
        int x = 20;
        for (const K kind : listOrder()) {
            draw(kind, {x, 40}, {x + 45, 80});
            outside.push_back(draw(kind, {x, 300}, {x + 45, 340}));
            x += 55;
        }
        // The band ends at 200 downwards, between the rows at 40 to 80 and 300 to 340, and reaches
        // past the last column. It holds one component of each kind.
        drag({10, 30}, {x + 10, 200});
        size_t members = 0;
        for (const KindModel& m : globals().kinds) members += m.selected.size();
        ASSERT_EQ(members, listOrder().size());
        // The page in the generators' order, so the page left compares whole.
        editor->setGbText("");
        regeneratePageAndPreview();
        const std::string before = code();
        countPreviewWrites();
        // The pressed component is not in the group, and it has to stay.
        deleteByMenu(outside[0]);
        for (const QWidget* w : outside) EXPECT_TRUE(isLive(controlRefOf(w)));
        // One preview write and, below, one undo that restores the full page show that the group's
        // code goes as a single edit. Removing the members one after the other would give a write
        // and an undo step for each.
        EXPECT_EQ(previewWrites, 1);
        const std::string after = code();
        for (const K kind : listOrder())
            EXPECT_EQ(countOf(after, "#" + kindWord(kind) + "1 "), 0u) << gbToUtf8(after);
        editor->undo();
        EXPECT_EQ(code(), before);
        // Written afresh from the components left, the page must equal the one the delete
        // produced, down to blanks and line ends.
        editor->setGbText("");
        regeneratePageAndPreview();
        EXPECT_EQ(after, code());
    }
};

TEST_F(GroupDeleteStepTest, Chinese) { deleteGroupOfEveryKind(true); }
TEST_F(GroupDeleteStepTest, English) { deleteGroupOfEveryKind(false); }

// The generators put the handler scripts of every table (text block) after
// the kind's last element: a delete takes exactly its own.
class OwnScriptsTest : public DeleteTest {
protected:
    // Two tables and two text blocks, each with an event, put several handlers behind the last
    // element of a kind. Deleting the first of each has to cut its own handler out from beside the
    // second's.
    void deleteFirstOfTwoWithEvents(bool chinese) {
        setModes(chinese, true);
        QWidget* t1 = draw(K::Table, {40, 50}, {140, 110});
        draw(K::Table, {40, 150}, {140, 210});
        QWidget* x1 = draw(K::TextBlock, {240, 50}, {340, 110});
        draw(K::TextBlock, {240, 150}, {340, 210});
        const std::string owners[] = {gb("表格1"), gb("表格2"), gb("文本框1"), gb("文本框2")};
        for (const std::string& owner : owners) {
            // Keys and labels are parallel lists: an entry in one belongs to the entry at the same
            // index in the other, so both are pushed together.
            globals().eventRegistryKeys.push_back(owner + "|5");
            globals().eventRegistryLabels.push_back(gb("√单击鼠标"));
        }
        globals().kind(K::Table).eventKey = gb("表格1_单击鼠标");
        globals().kind(K::TextBlock).eventKey = gb("文本框1_单击鼠标");
        regeneratePageAndPreview();
        // Each handler name stands in the page twice before the delete. Afterwards zero means that
        // neither place was left behind, and two that the neighbour lost nothing.
        for (const std::string& owner : owners) ASSERT_EQ(countOf(code(), owner + "()"), 2u) << gbToUtf8(code());
        deleteByMenu(t1);
        deleteByMenu(x1);
        const std::string after = code();
        EXPECT_EQ(countOf(after, owners[0] + "()"), 0u);
        EXPECT_EQ(countOf(after, owners[2] + "()"), 0u);
        EXPECT_EQ(countOf(after, owners[1] + "()"), 2u);
        EXPECT_EQ(countOf(after, owners[3] + "()"), 2u);
        // Exactly what the generators write for the components left.
        regeneratePageAndPreview();
        EXPECT_EQ(after, code()) << gbToUtf8(after);
    }
};

TEST_F(OwnScriptsTest, Chinese) { deleteFirstOfTwoWithEvents(true); }
TEST_F(OwnScriptsTest, English) { deleteFirstOfTwoWithEvents(false); }

// A radio button or check box is written under its caption, while its handler
// keeps its kind word and number: a delete after a caption change takes the
// handler script along with the element.
TEST_F(DeleteTest, ARecaptionedRadioButtonOrCheckBoxTakesItsHandlerScript) {
    for (const K kind : {K::RadioButton, K::CheckBox})
        for (const bool chinese : {true, false}) {
            SCOPED_TRACE(gbToUtf8(kindWord(kind)) + (chinese ? " Chinese" : " English"));
            editor->setGbText("");
            setModes(chinese, true);
            QWidget* one = draw(kind, {40, 50}, {140, 70});
            QWidget* two = draw(kind, {40, 150}, {140, 170});
            setControlText(one, gb("甲"));
            // The lists outlive a round of the loop; entries of the round before would otherwise
            // stand beside this round's.
            globals().eventRegistryKeys.clear();
            globals().eventRegistryLabels.clear();
            for (QWidget* w : {one, two}) {
                globals().eventRegistryKeys.push_back(componentCodeName(kind, w) + "|5");
                globals().eventRegistryLabels.push_back(gb("√ 单击鼠标"));
            }
            globals().kind(kind).eventKey = componentCodeName(kind, one) + gb("_单击鼠标");
            // Taken before the delete, since the name is derived from the widget, which is gone
            // afterwards.
            const std::string handler = componentCodeName(kind, one) + "()";
            editor->setGbText("");
            regeneratePageAndPreview();
            ASSERT_EQ(countOf(code(), handler), 2u) << gbToUtf8(code());
            // The rule is under the caption while the handler is under the code name, so the
            // delete has to look for both names.
            ASSERT_EQ(countOf(code(), gb("#甲 ")), 1u) << gbToUtf8(code());
            deleteByMenu(one);
            const std::string after = code();
            EXPECT_EQ(countOf(after, handler), 0u) << gbToUtf8(after);
            EXPECT_EQ(countOf(after, gb("甲")), 0u) << gbToUtf8(after);
            // Exactly what the generators write for the component left.
            editor->setGbText("");
            regeneratePageAndPreview();
            EXPECT_EQ(after, code());
            // Clears the canvas for the next round, which draws at the same two places.
            deleteByMenu(two);
        }
}

// A caption change does not rename the code a radio button or check box got
// when drawn; a later generation writes it under the caption. In both pages
// the code follows the component: edits and grips reach its rule, an event
// goes onto its element (no second one) and a delete takes all of it.
class RecaptionedTest : public DeleteTest {
protected:
    void type(int row, const char* utf8) { typeIntoGrid(*window().高级表格1, row, utf8); }
    void leftPress(QWidget* c) {
        QTest::mousePress(c, Qt::LeftButton, {}, {3, 3});
        QTest::mouseRelease(c, Qt::LeftButton, {}, {3, 3});
    }
    // Grips are numbered from 1 and stored from 0, so number 5 is entry 4. Positions are relative
    // to the grip: a delta of (10, 10) moves the mouse from (2, 2) to (12, 12).
    void gripDrag(int number, QPoint delta) {
        QWidget* g = designer->画板[number - 1];
        QTest::mousePress(g, Qt::LeftButton, {}, {2, 2});
        QTest::mouseMove(g, QPoint(2, 2) + delta);
        QTest::mouseRelease(g, Qt::LeftButton, {}, QPoint(2, 2) + delta);
    }
    // Goes through the open list with a real click, because a combo box reports an activated entry
    // only for a user's choice and not for an index set by code.
    void chooseEvent(int position) {
        QComboBox& combo = *window().事件_组合框;
        combo.showPopup();
        QAbstractItemView* view = combo.view();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(position, 0)).center());
        QCoreApplication::processEvents();
    }
    // Built from where the widget is now, not from the numbers typed or dragged, so it fits
    // whatever place the component really took. For one at 40, 50 sized 100 by 20 the English form
    // is "left:40px; top:50px; width:100px; height:20px;".
    std::string geometry(bool chinese, const QWidget* w) {
        const QRect r = w->geometry();
        const std::string l = std::to_string(r.x()), t = std::to_string(r.y());
        const std::string wd = std::to_string(r.width()), h = std::to_string(r.height());
        return chinese ? gb("左边:") + l + gb("px; 上边:") + t + gb("px; 宽度:") + wd + gb("px; 高度:") + h + "px;"
                       : "left:" + l + "px; top:" + t + "px; width:" + wd + "px; height:" + h + "px;";
    }
};

// Runs one component through caption, edit, grip, event and delete. The same steps are taken on
// the page as drawn, whose code has the old name, and on one generated again, whose code has the
// caption.
TEST_F(RecaptionedTest, TheCodeFollowsARecaptionedRadioButtonOrCheckBox) {
    for (const K kind : {K::RadioButton, K::CheckBox})
        for (const bool chinese : {true, false})
            for (const bool regenerated : {false, true}) {
                SCOPED_TRACE(gbToUtf8(kindWord(kind)) + (chinese ? " Chinese" : " English") +
                             (regenerated ? ", page generated after the caption change" : ", page as drawn"));
                editor->setGbText("");
                setModes(chinese, true);
                designer->show();  // choosing an event shows the code instead
                QWidget* w = draw(kind, {40, 50}, {140, 70});
                ASSERT_NE(w, nullptr);
                const std::string opening = gb(chinese ? "<定义元素 " : "<DIV ");
                leftPress(w);
                type(6, "甲");
                if (regenerated) {
                    editor->setGbText("");
                    regeneratePageAndPreview();
                }
                // Pressed again so that the grid and grips belong to this component, whether or
                // not the page was generated anew.
                leftPress(w);
                type(2, "77");
                // A count of one says two things: the new geometry reached the rule, and no second
                // rule was added beside it.
                EXPECT_EQ(countOf(code(), geometry(chinese, w)), 1u) << gbToUtf8(code());
                gripDrag(5, {10, 10});
                EXPECT_EQ(countOf(code(), geometry(chinese, w)), 1u) << gbToUtf8(code());
                chooseEvent(5);
                // The event must go onto the existing element; a search under the wrong name would
                // find none and add another.
                EXPECT_EQ(countOf(code(), opening), 1u) << gbToUtf8(code());
                EXPECT_EQ(countOf(code(), geometry(chinese, w)), 1u) << gbToUtf8(code());
                EXPECT_EQ(countOf(code(), componentCodeName(kind, w) + "()"), 2u) << gbToUtf8(code());
                deleteByMenu(w);
                EXPECT_EQ(countOf(code(), opening), 0u) << gbToUtf8(code());
                // The component was the only one on the page, so searches this broad are enough:
                // no "()" means no handler is left, and no "#" no rule.
                EXPECT_EQ(countOf(code(), gb("()")), 0u) << gbToUtf8(code());
                EXPECT_EQ(countOf(code(), "#"), 0u) << gbToUtf8(code());
            }
}

TEST_F(DeleteTest, ARemovalThatLeavesNothingEmptiesTheEditor) {
    setModes(true, true);
    QWidget* label = draw(K::Label, {40, 50}, {100, 70});
    // A page with the label's rule and element and nothing else. Once the rule is out, the style
    // sheet tags around it have to go too, or the editor would keep an empty shell.
    const std::string own = gb("<样式表>\r\n#标签1 {\r\n定位:绝对定位;\r\n}\r\n</样式表>\r\n<定义元素 身份=标签1>\r\n标签1\r\n</定义元素>\r\n");
    editor->setGbText(own);
    deleteByMenu(label);
    EXPECT_EQ(code(), "");
}

// The user's own block that names the label is no code of the label's.
TEST_F(DeleteTest, AUsersBlockNamingTheComponentStays) {
    setModes(true, true);
    QWidget* label = draw(K::Label, {40, 50}, {100, 70});
    const std::string mine = gb("<DIV title=标签1>\r\n我的说明\r\n</DIV>\r\n");
    const std::string rule = gb("<样式表>\r\n#标签1 {\r\n定位:绝对定位;\r\n}\r\n</样式表>\r\n");
    const std::string element = gb("<定义元素 身份=标签1>\r\n标签1\r\n</定义元素>\r\n");
    // The user's block lies between the label's rule and its element, so the delete has to take
    // two separate pieces and cannot cut from the first to the last.
    editor->setGbText(rule + mine + element);
    deleteByMenu(label);
    EXPECT_EQ(code(), mine);
}

TEST_F(DeleteTest, AfterAPressOnThePageTheCommandsDoNothing) {
    setModes(true, false);
    QWidget* label = draw(K::Label, {40, 50}, {100, 70});
    QTest::mousePress(label, Qt::LeftButton, {}, {3, 3});
    QTest::mouseRelease(label, Qt::LeftButton, {}, {3, 3});
    // The press arrives at the page and the release at the overlay. After it no component is
    // current, so neither the lock nor the delete may fall back on the label pressed before.
    QTest::mousePress(designer->窗口画板, Qt::LeftButton, {}, {300, 300});
    QTest::mouseRelease(overlay(), Qt::LeftButton, {}, {300, 300});
    choose("锁住组件");
    EXPECT_FALSE(isLockedComponent(label));
    choose("删除组件");
    EXPECT_TRUE(isLive(controlRefOf(label)));
    EXPECT_EQ(globals().kind(K::Label).records.size(), 1u);
}

// A record read from a project names a radio button by its caption: the
// delete finds it by the control it belongs to.
TEST_F(DeleteTest, ARecordNamedByACaptionGoesWithItsControl) {
    setModes(true, false);
    QWidget* radio = draw(K::RadioButton, {40, 50}, {140, 70});
    draw(K::RadioButton, {40, 150}, {140, 170});
    setControlText(radio, gb("男"));
    std::string& record = globals().kind(K::RadioButton).records.at(0);
    // Only the first field changes, from 单选框1 to 男; the rest of the record stays. A search for the
    // drawn name would now find nothing and leave the record behind.
    record.replace(0, record.find('|'), gb("男"));
    deleteByMenu(radio);
    ASSERT_EQ(globals().kind(K::RadioButton).records.size(), 1u);
    EXPECT_EQ(globals().kind(K::RadioButton).records[0].substr(0, globals().kind(K::RadioButton).records[0].find('|')),
              gb("单选框2"));
}

// The generators name a radio button's element by its caption.
TEST_F(DeleteTest, ARenamedRadioButtonTakesTheElementTheGeneratorsWrote) {
    setModes(true, true);
    QWidget* radio = draw(K::RadioButton, {40, 50}, {140, 70});
    draw(K::RadioButton, {40, 150}, {140, 170});
    setControlText(radio, gb("男"));
    // The page had the element under its drawn name; this writes it under the new caption, the
    // name the delete then has to look for.
    regeneratePageAndPreview();
    ASSERT_EQ(countOf(code(), gb("身份=男>")), 1u) << gbToUtf8(code());
    deleteByMenu(radio);
    EXPECT_EQ(countOf(code(), gb("身份=男>")), 0u) << gbToUtf8(code());
    EXPECT_EQ(countOf(code(), gb("#男 ")), 0u);
    // The second radio button still has its drawn caption, and its element must be untouched.
    EXPECT_EQ(countOf(code(), gb("身份=单选框2>")), 1u);
}

}  // namespace
}  // namespace tarvel::test
