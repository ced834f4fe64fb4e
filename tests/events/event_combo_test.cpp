// The events combo on a started main window: the real popup, choices, the
// gate, the code written for every kind in both modes, page events.
#include "codegen/event_code.h"
#include "codegen/page_chinese.h"
#include "codegen/page_english.h"
#include "core/design_fields.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "designer/make_current.h"
#include "designer/mode_switch.h"
#include "events/event_lists.h"
#include "livecode/live_generators.h"
#include "livecode/live_page.h"
#include "properties/live_code_fixture.h"
#include "properties/property_loaders.h"
#include "app/numbered_toolbar.h"
#include "app/toolbar1.h"
#include "support/scripted_dialogs.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

using test::DialogScope;

// Pairs a kind with the property loader that pick() passes on when it makes the component.
struct KindRow {
    ComponentKind kind;
    void (*load)();
};

// The kinds whose events write code into the page. Label and RectBar are left out because their
// events are only recorded, which has its own test below.
const KindRow kKinds[] = {
    {ComponentKind::Button, loadButtonProperties},         {ComponentKind::PictureBox, loadPictureBoxProperties},
    {ComponentKind::EditBox, loadEditBoxProperties},       {ComponentKind::RadioButton, loadRadioButtonProperties},
    {ComponentKind::CheckBox, loadCheckBoxProperties},     {ComponentKind::ComboBox, loadComboBoxProperties},
    {ComponentKind::Player, loadPlayerProperties},         {ComponentKind::TextBlock, loadTextBlockProperties},
    {ComponentKind::Table, loadTableProperties},
};

// The tags a kind's events stand on, as the generators write them.
std::vector<std::string> tagLines(const std::string& gbPage, std::string_view id) {
    // Both spellings of each tag are listed, so one helper serves Chinese and English pages. The
    // space at the end keeps a longer name such as <表格标题> from counting as <表格.
    static const std::vector<std::string> tags = {gb("<输入域 "), "<INPUT ", gb("<图片 "), "<IMG ", gb("<组合框 "),
                                                  "<SELECT ", gb("<多媒体 "), "<EMBED ", gb("<设置文字 "), "<FONT ",
                                                  gb("<表格 "), "<TABLE ", gb("<文字区块 "), "<TEXTAREA "};
    std::vector<std::string> out;
    bool inside = false;
    for (const std::string& line : splitLines(gbPage)) {
        // The id has to stand as a whole name, so the element of 按钮12 is not taken for that of
        // 按钮1.
        if (holdsDelimitedName(line, gb("身份=") + std::string(id)) || holdsDelimitedName(line, "id=" + std::string(id)))
            inside = true;
        // Tags before the element, or after its end, belong to other components.
        if (!inside) continue;
        for (const std::string& t : tags)
            if (line.find(t) != std::string::npos) {
                out.push_back(line);
                // A line is collected once, even if it holds several of the tags.
                break;
            }
        // The end is tested after the tags, so an element that opens and closes on one line still
        // yields that line.
        if (line.find(gb("</定义元素>")) != std::string::npos || line.find("</DIV>") != std::string::npos) inside = false;
    }
    return out;
}

class EventComboTest : public test::LiveCodeTest {
protected:
    QComboBox& combo() { return *window().事件_组合框; }

    // Opens the list and clicks the item, as a user does.
    void choose(int position) {
        // The list is really shown, because a choice counts only after the list was opened;
        // setting the index directly would go past that gate.
        combo().showPopup();
        QAbstractItemView* view = combo().view();
        ASSERT_TRUE(view->isVisible());
        const QRect r = view->visualRect(view->model()->index(position, 0));
        // Item views take their mouse events on the viewport, and visualRect gives viewport
        // coordinates, so the click goes there and not to the view.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        // Lets events still waiting in the queue run, so the checks after choose() see the
        // finished state.
        QApplication::processEvents();
    }
    // A component drawn and made current as a press leaves it.
    QWidget* pick(ComponentKind kind, void (*load)()) {
        // make() leaves the new component's number in the kind's current field, which the next
        // line uses to make it current.
        QWidget* w = make(kind, load);
        makeComponentCurrent(kind, globals().kind(kind).current);
        return w;
    }
    // Reads the item back in GB bytes, the form in which the expected texts are written.
    std::string item(int position) { return toGb(combo().itemText(position)); }
    void generate(CodeMode m) {
        if (m == CodeMode::Chinese) generatePageChinese();
        else generatePageEnglish();
    }
};

TEST_F(EventComboTest, EveryKindInBothModesAgreesWithTheGenerator) {
    // Nine kinds in two modes give eighteen runs on the same window.
    for (const CodeMode m : {CodeMode::Chinese, CodeMode::English})
        for (const KindRow& k : kKinds) {
            SCOPED_TRACE(std::string(kindInfo(k.kind).name) + (m == CodeMode::Chinese ? " Chinese" : " English"));
            // Each run starts with an empty registry; otherwise the check for exactly one key
            // would fail from the second run on.
            initGlobals();
            window().中文模式_选择框->setChecked(m == CodeMode::Chinese);
            // With dynamic generation off no preview may be opened, which the check on addresses
            // at the end relies on.
            dynamic(false);
            pick(k.kind, k.load);
            const std::string name = globals().currentComponentName;
            // The element's id: radio buttons and check boxes stand under their caption.
            const std::string id(
                DesignFields(currentPageDesign().kind(k.kind).components.at(0).designLine).elementName());
            generate(m);
            const std::string before = editor->gbText();
            // The page has to be there before the choice. Over an empty editor a choice writes the
            // whole page, and the insertion into existing text would not be tested.
            ASSERT_FALSE(before.empty());
            // Position 4 is 单击鼠标 in the list of each of these kinds, since the button and edit box
            // lists only add items at the end.
            choose(4);
            EXPECT_EQ(item(4), gb("√ 单击鼠标"));
            // The registry key joins name and position, for example 按钮1|4, while the kind's event
            // key joins name and event text: 按钮1_单击鼠标.
            EXPECT_EQ(globals().eventRegistryKeys, std::vector<std::string>{name + "|4"});
            EXPECT_EQ(globals().kind(k.kind).eventKey, name + gb("_单击鼠标"));
            const std::string after = editor->gbText();
            // The tag line is the one a regeneration writes with the event registered.
            const std::string regenerated = m == CodeMode::Chinese ? buildPageTextChinese(currentPageDesign())
                                                                   : buildPageEnglish(currentPageDesign());
            const std::vector<std::string> tags = tagLines(after, id);
            // Two empty lists would compare equal in the next check, so the element must first be
            // shown to have a tag line.
            ASSERT_FALSE(tags.empty());
            // The choice edits the text in place and the generator builds it from the design. Both
            // have to give the same tag lines, or the next regeneration would change the page.
            EXPECT_EQ(tags, tagLines(regenerated, id));
            // The tag calls the handler by the component's name, even where the element's id is a
            // caption.
            EXPECT_NE(tags.front().find(name + "()"), std::string::npos);
            // One handler skeleton, right after the element.
            const std::string stub = eventWriterStub(name, m);
            // Editor text uses CRLF, so the closing tag is searched with both characters; without
            // the \r the stub would not join on directly.
            const std::string close = m == CodeMode::Chinese ? gb("</定义元素>\r\n") : std::string("</DIV>\r\n");
            EXPECT_NE(after.find(close + stub), std::string::npos);
            // The first and the last find agree only if the skeleton stands in the page once.
            EXPECT_EQ(after.find(stub), after.rfind(stub));
            EXPECT_EQ(addresses.size(), 0u);  // static generation: no preview
            // The window outlives the run, so the control is removed here, while the globals still
            // hold its number; the next run resets them.
            for (QWidget* w : {controlWidget(globals().kind(k.kind).current)}) delete w;
        }
}

TEST_F(EventComboTest, ButtonTagByteForByteAndASecondEvent) {
    dynamic(true);
    pick(ComponentKind::Button, loadButtonProperties);
    generatePageChinese();
    // Generating the page may itself have opened previews. Clearing here makes the counts below
    // those of the choices alone.
    addresses.clear();
    choose(4);
    EXPECT_EQ(addresses.size(), 1u);  // one preview per choice
    choose(5);
    EXPECT_EQ(addresses.size(), 2u);
    const std::vector<std::string> tags = tagLines(editor->gbText(), gb("按钮1"));
    ASSERT_EQ(tags.size(), 1u);
    // The two events share the one handler 按钮1(), and both attributes are written into the
    // existing tag before its closing bracket.
    EXPECT_NE(gbToUtf8(tags[0]).find("px; 单击鼠标=\"按钮1()\"; 双击鼠标=\"按钮1()\"; >"), std::string::npos)
        << gbToUtf8(tags[0]);
    EXPECT_EQ(item(4), gb("√ 单击鼠标"));
    EXPECT_EQ(item(5), gb("√ 双击鼠标"));
    // The choice closes with the designer hidden and the editor widened.
    EXPECT_FALSE(window().designerWindow()->isVisible());
    EXPECT_EQ(editor->width(), window().项目_高级选择夹->width() - 16);
    // The marked item again: no second entry, no new attribute, no new skeleton.
    const std::string page = editor->gbText();
    // Only the event key moves: it was set to 双击鼠标 by the second choice and goes back to 单击鼠标,
    // while registry and text stay as they are.
    choose(4);
    EXPECT_EQ(globals().eventRegistryKeys.size(), 2u);
    EXPECT_EQ(editor->gbText(), page);
    EXPECT_EQ(globals().kind(ComponentKind::Button).eventKey, gb("按钮1_单击鼠标"));
}

TEST_F(EventComboTest, EmptyEditorGetsTheWholePageAndOnePreview) {
    // The page is written in both runs; the switch decides only whether a preview follows.
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "dynamic" : "static");
        initGlobals();
        dynamic(on);
        // Emptied for each run, because the first run leaves its page in the editor.
        editor->setGbText({});
        addresses.clear();
        pick(ComponentKind::Button, loadButtonProperties);
        choose(4);
        EXPECT_NE(gbToUtf8(editor->gbText()).find("单击鼠标=\"按钮1()\";"), std::string::npos);
        EXPECT_EQ(addresses.size(), on ? 1u : 0u);
        delete controlWidget(globals().kind(ComponentKind::Button).current);
    }
}

TEST_F(EventComboTest, Button1BesideButton12) {
    // 按钮12 stands before 按钮1 in both the styles and the content, so a search for the bare text 按钮1
    // would stop at the wrong element. The tag of 按钮1 also lies inside a form, one level deeper
    // than usual.
    const std::string page = gb(lfToCrlf(
        "<标题>t</标题>\n<样式表>\n#按钮12 {\n }\n</样式表>\n<样式表>\n#按钮1 {\n }\n</样式表>\n<内容>\n"
        "<定义元素 身份=按钮12>\n<输入域 类型=普通按钮 值=a >\n</定义元素>\n"
        "<定义元素 身份=按钮1>\n<表单 名称=xxx 提交地址=xxx 方式=post >\n<输入域 类型=提交按钮 值=b 名称=k >\n</表单>\n"
        "</定义元素>\n</内容>\n"));
    pick(ComponentKind::Button, loadButtonProperties);
    globals().eventRegistryKeys = {gb("按钮12|5")};
    globals().eventRegistryLabels = {gb("√ 双击鼠标")};
    editor->setGbText(page);
    // Filled again because the registry was set by hand after pick(), and the marks are worked out
    // while filling.
    fillButtonEventList();
    EXPECT_EQ(item(5), gb("   双击鼠标"));  // 按钮12's entry is not 按钮1's
    choose(4);
    const std::string out = gbToUtf8(editor->gbText());
    // The tag of 按钮12 must come out unchanged.
    EXPECT_NE(out.find("<输入域 类型=普通按钮 值=a >\r\n"), std::string::npos);
    // The attribute goes in before the bracket of the input tag. The script follows </定义元素> and
    // not </表单>, so it stays outside the element.
    EXPECT_NE(out.find("<输入域 类型=提交按钮 值=b 名称=k 单击鼠标=\"按钮1()\"; >\r\n</表单>\r\n</定义元素>\r\n<脚本"),
              std::string::npos)
        << out;
}

TEST_F(EventComboTest, RadioButtonGoesByKindAndTagNotCaption) {
    QWidget* radio = pick(ComponentKind::RadioButton, loadRadioButtonProperties);
    // The caption holds the registry's own separator and a digit. Used as the owner in a key it
    // would read 按钮X|1|4; the key is built from the component name instead and stays 单选框1|4.
    static_cast<QAbstractButton*>(radio)->setText(QString::fromUtf8("按钮X|1"));
    generatePageChinese();
    choose(4);
    EXPECT_EQ(globals().eventRegistryKeys, std::vector<std::string>{gb("单选框1|4")});
    const std::string page = editor->gbText();
    // The element is looked up by its caption, because that is the id a radio button gets in the
    // page.
    const std::vector<std::string> tags = tagLines(page, gb("按钮X|1"));
    ASSERT_EQ(tags.size(), 1u);
    EXPECT_NE(tags[0].find(gb(" 单击鼠标=\"单选框1()\";")), std::string::npos) << gbToUtf8(tags[0]);
    // A regeneration writes the same tag line.
    EXPECT_EQ(tagLines(buildPageTextChinese(currentPageDesign()), gb("按钮X|1")), tags);
}

TEST_F(EventComboTest, PasswordEditBoxKeepsItsMode) {
    pick(ComponentKind::EditBox, loadEditBoxProperties);
    editor->setGbText(gb(lfToCrlf("<标题>t</标题>\n<样式表>\n#编辑框1 {\n }\n</样式表>\n<内容>\n<定义元素 身份=编辑框1>\n"
                                  "<输入域 类型=密码方式 样式=宽度:80px;高度:24px; >\n</定义元素>\n</内容>\n")));
    // Position 18 is 松开按键, the last of the nineteen edit box items. The input type in the tag must
    // survive the insertion, so the tag can't be rebuilt as a plain edit box.
    choose(18);
    EXPECT_NE(gbToUtf8(editor->gbText())
                  .find("<输入域 类型=密码方式 样式=宽度:80px;高度:24px; 松开按键=\"编辑框1()\"; >\r\n</定义元素>\r\n<脚本"),
              std::string::npos)
        << gbToUtf8(editor->gbText());
}

TEST_F(EventComboTest, GateOpensOnlyWithTheList) {
    pick(ComponentKind::Button, loadButtonProperties);
    generatePageChinese();
    // The reference text: whatever is tried below, the editor has to hold exactly this at the end.
    const std::string page = editor->gbText();
    // Opened and closed without a choice: an arrow key on the closed box chooses nothing.
    combo().showPopup();
    combo().hidePopup();
    // The events of the closing popup are worked off before the gate is read.
    QApplication::processEvents();
    EXPECT_FALSE(globals().eventListOpened);
    combo().setFocus();
    // The key is sent to the box itself while its list is closed, so a change of item would come
    // without the gate being open.
    QTest::keyClick(&combo(), Qt::Key_Down);
    QApplication::processEvents();
    // The wheel on the closed box neither chooses nor moves the shown item.
    const int shown = combo().currentIndex();
    // An angle delta of -120 is one notch of a usual wheel, turned towards the user; on a plain
    // combo box it would move to the next item.
    QWheelEvent wheel(QPointF(5, 5), combo().mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&combo(), &wheel);
    EXPECT_EQ(combo().currentIndex(), shown);
    EXPECT_TRUE(globals().eventRegistryKeys.empty());
    EXPECT_EQ(editor->gbText(), page);
    // A separator records nothing and closes the gate.
    choose(3);
    EXPECT_TRUE(globals().eventRegistryKeys.empty());
    EXPECT_FALSE(globals().eventListOpened);
    EXPECT_EQ(editor->gbText(), page);
}

TEST_F(EventComboTest, LabelAndRectBarEventsAreRecordedWithoutCode) {
    // A page is needed first, so that "no code" means an existing text left alone and not just an
    // empty editor.
    generatePageChinese();
    for (const KindRow k : {KindRow{ComponentKind::Label, loadLabelProperties},
                            KindRow{ComponentKind::RectBar, loadRectBarProperties}}) {
        SCOPED_TRACE(kindInfo(k.kind).name);
        pick(k.kind, k.load);
        const std::string page = editor->gbText();
        choose(5);
        // The registry is not reset between the two kinds, so the second run finds its key behind
        // that of the label.
        EXPECT_EQ(globals().eventRegistryKeys.back(), globals().currentComponentName + "|5");
        EXPECT_EQ(item(5), gb("√ 双击鼠标"));  // marked at once: a second choice adds nothing
        const size_t entries = globals().eventRegistryKeys.size();
        choose(5);
        EXPECT_EQ(globals().eventRegistryKeys.size(), entries);
        EXPECT_EQ(editor->gbText(), page);
    }
}

TEST_F(EventComboTest, PageEvents) {
    DesignerWindow* d = window().designerWindow();
    ASSERT_TRUE(d);
    // The start page has to be hidden, since while it shows a page event only brings the message
    // that no project exists.
    d->新建窗口_画板->hide();
    // Filling the page list also makes the page the current owner, so the choices below are
    // recorded under 开发窗口.
    fillPageEventList();
    EXPECT_EQ(globals().currentComponentName, pageComponentName());
    editor->setGbText(gb("手写的内容"));
    {
        // "项目创建完毕" over text asks first; No keeps the text.
        DialogScope dialogs;
        // The answer is set before the choice, because the question comes up and is answered while
        // choose() is still running.
        dialogs->expectMessage(DialogAnswer::No);
        choose(1);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, gb("当前编辑区 ：已有内容！，要将其覆盖吗？"));
        EXPECT_EQ(dialogs->messages[0].title, gb("警告"));
        EXPECT_EQ(dialogs->messages[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(dialogs->messages[0].icon, MessageIcon::Warning);
        EXPECT_EQ(editor->gbText(), gb("手写的内容"));
    }
    // The event is recorded and marked although the answer was No; the answer decides only about
    // the text.
    EXPECT_EQ(globals().eventRegistryKeys, std::vector<std::string>{gb("开发窗口|1")});
    EXPECT_EQ(item(1), gb("√ 项目创建完毕"));
    {
        // A click event regenerates the page with the event on the body tag.
        DialogScope dialogs;
        // Position 11 of the page list is 单击鼠标. The text here came from setGbText and was not
        // typed, and this event replaces it without asking, unlike position 1 above.
        choose(11);
        EXPECT_TRUE(dialogs->messages.empty());
        const std::string page = gbToUtf8(editor->gbText());
        EXPECT_NE(page.find(" 单击鼠标=\""), std::string::npos) << page;
        EXPECT_EQ(page.find("手写的内容"), std::string::npos);
        EXPECT_FALSE(window().组件箱_分组框->isVisible());
        EXPECT_FALSE(d->isVisible());
        // The button's state has to follow the editor after the regeneration; the next line makes
        // sure that this state is enabled.
        EXPECT_EQ(window().工具条1->buttonEnabled(kUndoButton), editor->canUndo());
        EXPECT_TRUE(window().工具条1->buttonEnabled(kUndoButton));
    }
    {
        // With dynamic generation on the regenerated page is previewed once.
        dynamic(true);
        // Drops the addresses collected so far, so that exactly one belongs to this choice.
        addresses.clear();
        choose(12);
        EXPECT_EQ(addresses.size(), 1u);
        // Switched off again so that the blocks below run without previews.
        dynamic(false);
    }
    {
        // Yes replaces the text.
        DialogScope dialogs;
        editor->setGbText(gb("又写了"));
        dialogs->expectMessage(DialogAnswer::Yes);
        choose(1);
        EXPECT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(gbToUtf8(editor->gbText()).find("又写了"), std::string::npos);
        // <文件声明> shows that a whole page was written and not just the old text removed.
        EXPECT_NE(gbToUtf8(editor->gbText()).find("<文件声明>"), std::string::npos);
    }
    {
        // While the start page shows no project exists: a message and nothing written.
        d->show();
        d->新建窗口_画板->show();
        editor->setGbText(gb("x"));
        DialogScope dialogs;
        dialogs->expectMessage(DialogAnswer::Ok);
        choose(12);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, gb("你还没有创建项目，请创建！"));
        EXPECT_EQ(editor->gbText(), gb("x"));
    }
}

// Text the user typed is never replaced by a page event's whole page
// without the question, whatever the dynamic switch says.
TEST_F(EventComboTest, APageEventOverTypedTextAsksFirst) {
    DesignerWindow* d = window().designerWindow();
    ASSERT_TRUE(d);
    d->新建窗口_画板->hide();
    fillPageEventList();
    // Real key presses, because the way the text got in matters: in the test above position 11
    // replaced text from setGbText without a question.
    QTest::keyClicks(editor, "typed");
    {
        DialogScope dialogs;
        dialogs->expectMessage(DialogAnswer::No);
        choose(11);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, gb("当前编辑区 ：已有内容！，要将其覆盖吗？"));
        // After No the typed text is still complete and counts as typed, so the next choice asks
        // again.
        EXPECT_EQ(editor->utf8Text(), "typed");
    }
    DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Yes);
    // Position 12 is 双击鼠标, an item not marked yet, since 11 was already chosen above.
    choose(12);
    EXPECT_EQ(editor->utf8Text().find("typed"), std::string::npos);
    EXPECT_NE(gbToUtf8(editor->gbText()).find("<文件声明>"), std::string::npos);
}

TEST_F(EventComboTest, RestingTextAfterFocusLoss) {
    DesignerWindow* d = window().designerWindow();
    ASSERT_TRUE(d);
    pick(ComponentKind::Button, loadButtonProperties);
    // A press opens the list and clears the text; closed without a choice, the box stays empty.
    QTest::mousePress(&combo(), Qt::LeftButton);
    // The press alone opens the gate, before any item is clicked.
    EXPECT_TRUE(globals().eventListOpened);
    combo().hidePopup();
    QApplication::processEvents();
    EXPECT_FALSE(globals().eventListOpened);
    EXPECT_EQ(eventComboText(combo()), "");
    d->新建窗口_画板->hide();
    // The event is sent directly, so the test does not depend on the desktop giving or taking the
    // focus.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(&combo(), &out);
    // The resting text comes back only while the start page is hidden. With it showing, the same
    // event leaves the box empty.
    EXPECT_EQ(eventComboText(combo()), eventComboRestingText());
    d->新建窗口_画板->show();
    QApplication::sendEvent(&combo(), &out);
    EXPECT_EQ(eventComboText(combo()), "");
}

}  // namespace
}  // namespace tarvel
