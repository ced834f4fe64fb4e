// The property loaders: fill the property grid and the panel with the page's
// or one component's properties. Filling is never a user edit: the grid's,
// the combo boxes' and the pickers' signals are blocked meanwhile.
#pragma once

#include "core/component_kind.h"

#include <cstdint>
#include <string>

class QTableWidget;

namespace tarvel {

class PropertyPanel;
struct ComponentState;

// What the page loader reads of the canvas 窗口画板 and the designer window.
struct PageView {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    uint32_t background = 0xFFFFFF;  // 0x00BBGGRR
    std::string caption;             // the page title, GB2312
    std::string backgroundImagePath;
};

// Rows 0 to 10 of the page and its two editors; returns the page colour
// text followed by the colour's decimal value (pageBackgroundColourText).
std::string fillPageProperties(QTableWidget& grid, PropertyPanel& panel, const PageView& page);
// The kind's rows from a live component's view, the kind's editors with
// their starting values, every other editor hidden.
void fillComponentProperties(QTableWidget& grid, PropertyPanel& panel, ComponentKind kind,
                             const ComponentState& view);

// On the bound grid and panel (propertyWidgets()).
void loadPageProperties();
void loadComponentProperties(ComponentKind kind);  // the kind's current component

void loadLabelProperties();
void loadButtonProperties();
void loadEditBoxProperties();
void loadPictureBoxProperties();
void loadTableProperties();
void loadRadioButtonProperties();
void loadCheckBoxProperties();
void loadComboBoxProperties();
void loadPlayerProperties();
void loadTextBlockProperties();
void loadRectBarProperties();

}  // namespace tarvel
