// The record updaters: rebuild the current component's record from the live
// control, the grid rows and the panel editors, and put it at the front of
// its kind's record list.
#pragma once

#include "core/component_kind.h"
#include "core/globals.h"
#include "platform/controls.h"

#include <string>
#include <string_view>
#include <vector>

class QTableWidget;

namespace tarvel {

class PropertyPanel;
struct ComponentState;

// Removes the first record whose name field equals name (whole text) and
// inserts record at the front.
void putRecordFirst(std::vector<ComponentRecord>& records, const std::string& name, ComponentRecord record);

// The kind's record as the grid and the panel show it now. Writes "XXX" into
// an empty link row first, as the record does.
ComponentRecord buildComponentRecord(ComponentKind kind, const ComponentState& view, QTableWidget& grid,
                                     const PropertyPanel& panel);

// The whole update on the given widgets and record list. A value holding "|"
// is kept whole: the record writer escapes it.
void updateComponentRecord(ComponentKind kind, const ComponentState& view, QTableWidget& grid,
                           const PropertyPanel& panel, std::vector<ComponentRecord>& records);
// On the kind's current component, the bound grid and panel and the kind's
// global record list.
void updateComponentRecord(ComponentKind kind);

void updateLabelRecord();
void updateButtonRecord();
void updateEditBoxRecord();
void updatePictureBoxRecord();
void updateRadioButtonRecord();
void updateCheckBoxRecord();
void updateComboBoxRecord();
void updatePlayerRecord();
void updateTextBlockRecord();
void updateTableRecord();
void updateRectBarRecord();

}  // namespace tarvel
