// The events combo 事件_组合框: its handlers, the gate that lets a choice act
// only from the open list, and the dispatch of a chosen event to the page or
// to the kind of the object whose list is shown.
#pragma once

namespace tarvel {

class MainWindow;

// Binds the combo's list, mouse, wheel and focus events to the handlers.
void connectEventCombo(MainWindow& window);

// The list is about to show: a selection may act.
void onEventComboListOpening();
// The list closed; without a choice the gate closes with it and the box
// shows no item.
void onEventComboListClosed(MainWindow& window);
// A choice at the 0-based position: recorded in the event registry, its
// code written, the list refilled.
void onEventComboItemSelected(MainWindow& window, int position);
// A left press clears the resting text.
void onEventComboLeftPressed(MainWindow& window);
// The resting text comes back ("" while the start page shows).
void onEventComboLostFocus(MainWindow& window);

}  // namespace tarvel
