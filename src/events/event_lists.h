// The item lists of the events combo 事件_组合框 for the page and for each
// component kind. Positions are stored in the event registry, so the order
// and the bytes of every item are a file format.
#pragma once

#include "core/component_kind.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class QComboBox;

namespace tarvel {

enum class EventList { Page, Component, Button, EditBox };

// GB2312 item texts in position order: page 19, component 12, button 13, edit box 19.
const std::vector<std::string>& eventListItems(EventList list);
EventList eventListOf(ComponentKind kind);

const std::string& publicEventsSeparator();  // " ---------公有事件----------"
const std::string& systemEventsSeparator();  // " -------系统定义事件--------"
const std::string& eventComboRestingText();  // "  在此选择加入的事件"

// The list with the registered events of matchName (compared whole) in their
// places, later entries over earlier ones; positions past the list's end are
// passed over.
std::vector<std::string> markedEventList(EventList list, std::span<const std::string> registryKeys,
                                         std::span<const std::string> registryLabels, std::string_view matchName);

// The combo's own text: the chosen item's, or the resting text shown while
// nothing is chosen. Setting it chooses nothing.
void setEventComboText(QComboBox& combo, const std::string& gbText);
std::string eventComboText(const QComboBox& combo);

// Fills the combo from the global registry (signals blocked: not a choice).
void fillEventCombo(QComboBox& combo, EventList list, std::string_view matchName);

// The twelve fillers on the main window's 事件_组合框: the page's entries by
// "开发窗口", a component's by currentComponentName.
void fillPageEventList();
void fillLabelEventList();
void fillButtonEventList();
void fillEditBoxEventList();
void fillPictureBoxEventList();
void fillTableEventList();
void fillRadioButtonEventList();
void fillCheckBoxEventList();
void fillComboBoxEventList();
void fillPlayerEventList();
void fillTextBlockEventList();
void fillRectBarEventList();
// The kind's filler.
void fillComponentEventList(ComponentKind kind);

}  // namespace tarvel
