// Event lists of the page and the component kinds, and their fillers.
#include "events/event_lists.h"

#include "app/main_window.h"
#include "designer/make_current.h"
#include "core/globals.h"
#include "livecode/event_registry.h"
#include "platform/text.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace tarvel {
namespace {

// Builds the combo's item lists from shared tables, lays the registered choices over them and
// loads the result into the box. eventListItems keeps one master copy of each list,
// markedEventList overwrites slots in a fresh copy, and fillEventCombo shows that copy and then
// the resting text. Table index, combo index and registry position are the same 0-based number, so
// inserting or moving an entry makes stored positions name another event. The separator here must
// stay at index 3, where publicEventsSeparator and buildList read it.
const char* const kComponentItems[] = {
    "   获得焦点", "   失去焦点", "   尺寸被改变", " ---------公有事件----------", "   单击鼠标",    "   双击鼠标",
    "   鼠标被按下", "   鼠标被松开", "   鼠标被移动", "   鼠标移入",                  "   鼠标移出", "   转动鼠标滚轮"};
// The page list starts with this table, so its separator lands at index 3, where
// systemEventsSeparator looks for it.
const char* const kPageHead[] = {"   窗口创建完毕", "   项目创建完毕", "   窗口即将关闭",
                                 " -------系统定义事件--------"};
const char* const kPageMiddle[] = {"   窗口隐藏", "   窗口可视", "   历史记录改变"};
const char* const kButtonTail[] = {"   提交表单"};
const char* const kEditBoxTail[] = {"   表单改变",         "   表单重置",    "   表单获得用户输入", "   元素获得用户输入",
                                    "   按下按键入", "   按下并松开按键", "   松开按键"};

template <size_t N>
void append(std::vector<std::string>& items, const char* const (&texts)[N], size_t from = 0, size_t to = N) {
    // The literals turn into GB bytes here, so the lists can be compared directly with registry
    // labels and the chosen item. The end index is exclusive.
    for (size_t i = from; i < to; ++i) items.push_back(gb(texts[i]));
}

std::vector<std::string> buildList(EventList list) {
    std::vector<std::string> items;
    switch (list) {
    case EventList::Page:
        // The page puts its own events before the focus events and after the separator.
        append(items, kPageHead);
        // The page's positions come out as 0 to 3 for the head, 4 to 6 for these three, 7 for the
        // separator, 8 to 10 for the middle and 11 to 18 for the mouse events. A click is thus 11
        // on the page but 4 on a component, so a position means something only together with its
        // owner's list.
        append(items, kComponentItems, 0, 3);
        items.push_back(gb(kComponentItems[3]));
        append(items, kPageMiddle);
        append(items, kComponentItems, 4, 12);
        break;
    case EventList::Component: append(items, kComponentItems); break;
    case EventList::Button:
        append(items, kComponentItems);
        append(items, kButtonTail);
        break;
    case EventList::EditBox:
        append(items, kComponentItems);
        append(items, kEditBoxTail);
        break;
    }
    return items;
}

// Null while there is no main window; fillFromMainWindow then does nothing.
QComboBox* eventCombo() {
    MainWindow* w = mainWindow();
    return w ? w->事件_组合框 : nullptr;
}

void fillFromMainWindow(EventList list, const std::string& matchName) {
    if (QComboBox* combo = eventCombo()) fillEventCombo(*combo, list, matchName);
}

}  // namespace

const std::vector<std::string>& eventListItems(EventList list) {
    // The order must follow the enumerators of EventList, since the enum value is the index below.
    // The lists are built once, on the first call, and the separator functions return references
    // into them.
    static const std::vector<std::string> lists[] = {buildList(EventList::Page), buildList(EventList::Component),
                                                     buildList(EventList::Button), buildList(EventList::EditBox)};
    return lists[static_cast<int>(list)];
}

EventList eventListOf(ComponentKind kind) {
    if (kind == ComponentKind::Button) return EventList::Button;
    if (kind == ComponentKind::EditBox) return EventList::EditBox;
    return EventList::Component;
}

const std::string& publicEventsSeparator() { return eventListItems(EventList::Component)[3]; }
const std::string& systemEventsSeparator() { return eventListItems(EventList::Page)[3]; }
const std::string& eventComboRestingText() {
    static const std::string text = gb("  在此选择加入的事件");
    return text;
}

std::vector<std::string> markedEventList(EventList list, std::span<const std::string> registryKeys,
                                         std::span<const std::string> registryLabels, std::string_view matchName) {
    // A copy, so the marks of one owner never reach the shared list.
    std::vector<std::string> items = eventListItems(list);
    // Keys and labels are paired by index; an entry without its partner is left out.
    const size_t n = std::min(registryKeys.size(), registryLabels.size());
    for (size_t i = 0; i < n; ++i) {
        const EventKeyParts key = splitEventRegistryKey(registryKeys[i]);
        // For the owner "A", the key "A|4" puts its label into slot 4, while "AB|4" and a key
        // without a readable position are skipped.
        if (key.owner != matchName || !key.position) continue;
        // The sign is tested before the cast, which would turn a negative number into a huge
        // index.
        if (*key.position >= 0 && static_cast<size_t>(*key.position) < items.size())
            items[static_cast<size_t>(*key.position)] = registryLabels[i];
    }
    return items;
}

void setEventComboText(QComboBox& combo, const std::string& gbText) {
    // Changing the index or the edit text would otherwise emit change signals to whatever listens
    // to the combo.
    const QSignalBlocker block(combo);
    if (combo.isEditable()) {
        combo.setEditText(fromGb(gbText));
        return;
    }
    // An empty placeholder puts the first item back: the placeholder goes first.
    combo.setPlaceholderText(fromGb(gbText));
    combo.setCurrentIndex(-1);
}

std::string eventComboText(const QComboBox& combo) {
    // Mirrors setEventComboText: with no item chosen in a box that is not editable, the text set
    // last sits in the placeholder.
    if (combo.isEditable() || combo.currentIndex() >= 0) return toGb(combo.currentText());
    return toGb(combo.placeholderText());
}

void fillEventCombo(QComboBox& combo, EventList list, std::string_view matchName) {
    const Globals& g = globals();
    const std::vector<std::string> items = markedEventList(list, g.eventRegistryKeys, g.eventRegistryLabels, matchName);
    {
        // Clearing and adding items can move the current index, so signals stay blocked for the
        // whole refill; the text set afterwards takes the index back to -1.
        const QSignalBlocker block(combo);
        combo.clear();
        for (const std::string& item : items) combo.addItem(fromGb(item));
    }
    setEventComboText(combo, eventComboRestingText());
}

void fillPageEventList() {
    // The page list is the page's: showing it makes the page the current object,
    // so a choice from it never lands on a component.
    makePageCurrent();
    fillFromMainWindow(EventList::Page, pageComponentName());
}

void fillComponentEventList(ComponentKind kind) {
    // The owner is read from the globals, not passed in, so the component must already be the
    // current one, or the marks shown belong to another.
    fillFromMainWindow(eventListOf(kind), globals().currentComponentName);
}

void fillLabelEventList() { fillComponentEventList(ComponentKind::Label); }
void fillButtonEventList() { fillComponentEventList(ComponentKind::Button); }
void fillEditBoxEventList() { fillComponentEventList(ComponentKind::EditBox); }
void fillPictureBoxEventList() { fillComponentEventList(ComponentKind::PictureBox); }
void fillTableEventList() { fillComponentEventList(ComponentKind::Table); }
void fillRadioButtonEventList() { fillComponentEventList(ComponentKind::RadioButton); }
void fillCheckBoxEventList() { fillComponentEventList(ComponentKind::CheckBox); }
void fillComboBoxEventList() { fillComponentEventList(ComponentKind::ComboBox); }
void fillPlayerEventList() { fillComponentEventList(ComponentKind::Player); }
void fillTextBlockEventList() { fillComponentEventList(ComponentKind::TextBlock); }
void fillRectBarEventList() { fillComponentEventList(ComponentKind::RectBar); }

}  // namespace tarvel
