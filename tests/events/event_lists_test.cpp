// Event lists: the stored item texts, marks from the registry, the fillers.
#include "app/main_window.h"
#include "core/globals.h"
#include "events/event_lists.h"
#include "livecode/event_registry.h"
#include "platform/text.h"
#include "support/main_window_fixture.h"

#include <QComboBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

// Turns literals into GB bytes, the form in which the lists are stored and compared.
std::vector<std::string> gbList(std::initializer_list<const char*> utf8) {
    std::vector<std::string> out;
    for (const char* t : utf8) out.push_back(gb(t));
    return out;
}

// Written out from the lists' definition, byte for byte.
const std::vector<std::string> kComponent = gbList(
    {"   获得焦点", "   失去焦点", "   尺寸被改变", " ---------公有事件----------", "   单击鼠标", "   双击鼠标",
     "   鼠标被按下", "   鼠标被松开", "   鼠标被移动", "   鼠标移入", "   鼠标移出", "   转动鼠标滚轮"});

TEST(EventLists, PageListHasNineteenItemsInStoredOrder) {
    const auto expected = gbList({"   窗口创建完毕", "   项目创建完毕", "   窗口即将关闭", " -------系统定义事件--------",
                                  "   获得焦点", "   失去焦点", "   尺寸被改变", " ---------公有事件----------",
                                  "   窗口隐藏", "   窗口可视", "   历史记录改变", "   单击鼠标", "   双击鼠标",
                                  "   鼠标被按下", "   鼠标被松开", "   鼠标被移动", "   鼠标移入", "   鼠标移出",
                                  "   转动鼠标滚轮"});
    EXPECT_EQ(eventListItems(EventList::Page), expected);
    // A Chinese character takes two bytes in GB and a space or dash one. 窗口创建完毕 is 3 + 6 * 2 = 15,
    // and the first separator is 1 + 7 + 12 + 8 = 28.
    const size_t bytes[] = {15, 15, 15, 28, 11, 11, 13, 28, 11, 11, 15, 11, 11, 13, 13, 13, 11, 11, 15};
    for (size_t i = 0; i < 19; ++i) EXPECT_EQ(eventListItems(EventList::Page)[i].size(), bytes[i]) << i;
}

TEST(EventLists, ComponentButtonAndEditBoxLists) {
    EXPECT_EQ(eventListItems(EventList::Component), kComponent);
    // The button list is the common twelve items with 提交表单 behind them at position 12, so the
    // positions 0 to 11 mean the same event in both.
    auto button = kComponent;
    button.push_back(gb("   提交表单"));
    EXPECT_EQ(eventListItems(EventList::Button), button);
    auto editBox = kComponent;
    // Seven more items take the positions 12 to 18. Order matters, since the registry stores
    // positions and not texts.
    for (const auto& t : gbList({"   表单改变", "   表单重置", "   表单获得用户输入", "   元素获得用户输入",
                                 "   按下按键入", "   按下并松开按键", "   松开按键"}))
        editBox.push_back(t);
    EXPECT_EQ(eventListItems(EventList::EditBox), editBox);
    // Three spaces plus two bytes per character, for example 3 + 8 * 2 = 19 for 表单获得用户输入.
    const size_t tailBytes[] = {11, 11, 19, 19, 13, 17, 11};
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(editBox[12 + i].size(), tailBytes[i]);
    EXPECT_EQ(publicEventsSeparator().size(), 28u);
    EXPECT_EQ(systemEventsSeparator().size(), 28u);
    EXPECT_EQ(eventComboRestingText(), gb("  在此选择加入的事件"));
    // Two spaces and nine characters: 2 + 18 = 20.
    EXPECT_EQ(eventComboRestingText().size(), 20u);
}

TEST(EventLists, KindsShowTheirLists) {
    for (const KindInfo& k : kindTable()) {
        // Only the button and the edit box add to the common twelve: one item and seven items.
        const size_t expected = k.kind == ComponentKind::Button ? 13 : k.kind == ComponentKind::EditBox ? 19 : 12;
        EXPECT_EQ(eventListItems(eventListOf(k.kind)).size(), expected) << k.name;
    }
}

TEST(EventRegistry, KeysAndLabels) {
    EXPECT_EQ(eventRegistryKey(gb("按钮1"), 4), gb("按钮1|4"));
    // The three leading spaces give way to the two-byte √ and one space, so the label keeps the
    // length of the item, 11 bytes.
    const std::string label = eventRegistryLabel(gb("   单击鼠标"));
    EXPECT_EQ(label, gb("√ 单击鼠标"));
    EXPECT_EQ(label.size(), 11u);
    // The key has its own variable so that it outlives the parts read from it; the loop below
    // passes temporaries and looks at the position alone.
    const std::string key = gb("开发窗口|11");
    const EventKeyParts parts = splitEventRegistryKey(key);
    EXPECT_EQ(parts.owner, gb("开发窗口"));
    EXPECT_EQ(parts.position, 11);
    // In turn: no number, no digit, a negative number, a letter after the digit, and no separator.
    // Each has to give an empty position and not a partly read one, such as 4 for "4a".
    for (const char* damaged : {"按钮1|", "按钮1|x", "按钮1|-1", "按钮1|4a", "按钮1"})
        EXPECT_FALSE(splitEventRegistryKey(gb(damaged)).position) << damaged;  // position is a copy
}

TEST(EventRegistry, MarkedItemsAddNothing) {
    initGlobals();
    EXPECT_TRUE(recordChosenEvent(gb("按钮1"), 4, gb("   单击鼠标")));
    // Whether an item is already recorded shows in its text: the √ at the front makes the call
    // return false and leaves both lists alone.
    EXPECT_FALSE(recordChosenEvent(gb("按钮1"), 4, gb("√ 单击鼠标")));
    EXPECT_EQ(globals().eventRegistryKeys, std::vector<std::string>{gb("按钮1|4")});
    EXPECT_EQ(globals().eventRegistryLabels, std::vector<std::string>{gb("√ 单击鼠标")});
    // This test has no fixture to clean up after it, so the registry is emptied for the tests that
    // follow.
    initGlobals();
}

// One registry and the list it should give. Only the positions named in marked differ from the
// plain list.
struct MarkCase {
    const char* name;
    EventList list;
    std::vector<std::pair<const char*, const char*>> registry;  // key, label
    const char* match;
    std::vector<std::pair<size_t, const char*>> marked;  // position, text
};

// The label is taken from the registry as it stands, even if it does not fit the item: 单选框1|0 puts
// √ 窗口创建完毕 over 获得焦点. Keys with a position outside the list, such as 15 of twelve items, change
// nothing.
const MarkCase kMarkCases[] = {
    {"empty registry", EventList::Button, {}, "按钮1", {}},
    {"own entry", EventList::Button, {{"按钮1|4", "√ 单击鼠标"}}, "按钮1", {{4, "√ 单击鼠标"}}},
    {"other button", EventList::Button, {{"按钮1|4", "√ 单击鼠标"}}, "按钮2", {}},
    {"whole names: 按钮1", EventList::Button, {{"按钮12|4", "√ 单击鼠标"}, {"按钮1|5", "√ 双击鼠标"}}, "按钮1",
     {{5, "√ 双击鼠标"}}},
    {"whole names: 按钮12", EventList::Button, {{"按钮12|4", "√ 单击鼠标"}, {"按钮1|5", "√ 双击鼠标"}}, "按钮12",
     {{4, "√ 单击鼠标"}}},
    {"page entry", EventList::Page, {{"开发窗口|1", "√ 项目创建完毕"}}, "开发窗口", {{1, "√ 项目创建完毕"}}},
    {"page entry not a component's", EventList::Component, {{"开发窗口|1", "√ 项目创建完毕"}}, "按钮1", {}},
    {"same position twice: last stands", EventList::Component, {{"标签2|5", "√ 双击鼠标"}, {"标签2|5", "√ 其它"}},
     "标签2", {{5, "√ 其它"}}},
    {"label as stored", EventList::Component, {{"单选框1|0", "√ 窗口创建完毕"}}, "单选框1", {{0, "√ 窗口创建完毕"}}},
    {"position past the end passed over", EventList::Component, {{"单选框1|15", "√ 鼠标被按下"}}, "单选框1", {}},
    {"damaged key passed over", EventList::Component, {{"单选框1|x", "√ 鼠标被按下"}, {"单选框1", "√"}}, "单选框1",
     {}},
    {"edit box key events", EventList::EditBox, {{"编辑框2|18", "√ 松开按键"}}, "编辑框2", {{18, "√ 松开按键"}}},
};

TEST(EventLists, MarksFromTheRegistry) {
    for (const MarkCase& c : kMarkCases) {
        SCOPED_TRACE(c.name);
        // Keys and labels are two lists joined by index, so they are always filled together.
        std::vector<std::string> keys, labels;
        for (const auto& [k, l] : c.registry) {
            keys.push_back(gb(k));
            labels.push_back(gb(l));
        }
        // Starting from the plain list also checks that no item besides the named ones is marked.
        std::vector<std::string> expected = eventListItems(c.list);
        for (const auto& [pos, text] : c.marked) expected[pos] = gb(text);
        EXPECT_EQ(markedEventList(c.list, keys, labels, gb(c.match)), expected);
    }
}

class EventListFillers : public test::MainWindowTest {};

TEST_F(EventListFillers, PageListOnTheMainWindowMarksRegisteredEvents) {
    MainWindow& w = start();
    Globals& g = globals();
    // The keys stand out of order and with one of 按钮1 between them, so each mark has to be found
    // by owner and position and not by its place in the registry.
    g.eventRegistryKeys = {gb("开发窗口|11"), gb("按钮1|4"), gb("开发窗口|1")};
    g.eventRegistryLabels = {gb("√ 单击鼠标"), gb("√ 单击鼠标"), gb("√ 项目创建完毕")};
    // Set to another owner on purpose, so the last check shows that the filler itself changes it.
    g.currentComponentName = gb("按钮1");
    QComboBox& combo = *w.事件_组合框;
    // Filling must not look like a choice. The spy counts index changes, and the expected number
    // is 0.
    QSignalSpy changed(&combo, &QComboBox::currentIndexChanged);
    fillPageEventList();
    ASSERT_EQ(combo.count(), 19);
    EXPECT_EQ(toGb(combo.itemText(11)), gb("√ 单击鼠标"));
    EXPECT_EQ(toGb(combo.itemText(1)), gb("√ 项目创建完毕"));
    // 按钮1|4 belongs to another owner, so position 4 of the page list stays plain.
    EXPECT_EQ(toGb(combo.itemText(4)), gb("   获得焦点"));
    // No item is selected after filling; the box shows the resting text instead.
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(eventComboText(combo), eventComboRestingText());
    EXPECT_EQ(changed.count(), 0);
    // The page list is the page's: a choice from it can never land on 按钮1.
    EXPECT_EQ(g.currentComponentName, pageComponentName());
}

TEST_F(EventListFillers, EachKindFillsItsListForTheCurrentComponent) {
    MainWindow& w = start();
    Globals& g = globals();
    g.eventRegistryKeys = {gb("编辑框2|12"), gb("编辑框1|4")};
    g.eventRegistryLabels = {gb("√ 表单改变"), gb("√ 单击鼠标")};
    // The name has to be set before the filler runs, because it decides which registry entries are
    // marked.
    g.currentComponentName = gb("编辑框2");
    fillEditBoxEventList();
    QComboBox& combo = *w.事件_组合框;
    ASSERT_EQ(combo.count(), 19);
    EXPECT_EQ(toGb(combo.itemText(12)), gb("√ 表单改变"));
    // The click at position 4 is registered for 编辑框1, not for the current 编辑框2.
    EXPECT_EQ(toGb(combo.itemText(4)), gb("   单击鼠标"));
    g.currentComponentName = gb("按钮1");
    fillButtonEventList();
    EXPECT_EQ(combo.count(), 13);
    using Filler = void (*)();
    const Filler twelve[] = {fillLabelEventList,    fillPictureBoxEventList, fillTableEventList, fillRadioButtonEventList,
                             fillCheckBoxEventList, fillComboBoxEventList,   fillPlayerEventList, fillTextBlockEventList,
                             fillRectBarEventList};
    for (Filler f : twelve) {
        // An item is selected first, so the resting text checked below must have been put back by
        // the filler and can't be left from the round before.
        combo.setCurrentIndex(2);
        f();
        EXPECT_EQ(combo.count(), 12);
        EXPECT_EQ(eventComboText(combo), eventComboRestingText());
    }
}

}  // namespace
}  // namespace tarvel
