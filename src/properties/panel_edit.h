// The property panel's editors at work: a picked value stored where the
// record updater reads it, the record replaced, and, while dynamic code
// generation is on, the page code and the live preview brought up to date.
#pragma once

#include "core/component_kind.h"
#include "designer/mode_switch.h"
#include "properties/panel_editors.h"

#include <cstdint>
#include <optional>
#include <string>

class QWidget;

namespace tarvel {

class PropertyPanel;

// Where an editor's value lives and how it becomes a property text.
enum class PanelValue { ComboText, ColourRow, PathRow };
enum class PanelMapping { None, TrueFalse, PlayerStyle, InputMode, ButtonType };

struct PanelEdit {
    PanelEditor editor;
    ComponentKind kind;
    PanelValue value;
    int row;  // grid row of a colour or a path
    const char* chineseKeyUtf8;
    const char* englishKeyUtf8;
    PanelMapping mapping = PanelMapping::None;
};

// The component editors' table; nothing for the page's and the item label.
const PanelEdit* panelEdit(PanelEditor editor);

// A picture box on the canvas showing the picture at path (none when it
// cannot be read).
void showPictureBoxPicture(QWidget* box, const std::string& path);
// A rectangle bar on the canvas in its colour (0x00BBGGRR), as the panel paints it.
void paintRectBar(QWidget* bar, uint32_t colour);

// The pixel size a browser gives a font of the HTML size "1" to "7";
// nothing for any other text ("默认").
std::optional<int> htmlFontPixelSize(const std::string& size);
// A text block on the canvas in the colour (a colour text; another text
// leaves the colour) and the HTML font size (another text gives it the
// canvas's font size back), as its element shows it.
void showTextBlockLook(QWidget* block, const std::string& colour, const std::string& size);

// The page's background on the canvas and in what the project file keeps
// of it (pageBackgroundColourText, pageBackgroundImagePath): a colour
// (0x00BBGGRR), or a picture path (none when empty or unreadable).
void showPageBackgroundColour(QWidget& canvas, uint32_t colour);
void showPageBackgroundPicture(QWidget& canvas, const std::string& path);

// The property text for a value (the combo's text, or the row's text for a
// colour or a path); nothing where a mapped text matches no entry. GB2312.
std::optional<std::string> panelPropertyText(const PanelEdit& edit, CodeMode mode, const std::string& value);

// The user changed the editor (a pick, a colour, a press on "添加").
void onPanelEditorChanged(PanelEditor editor);
void onPageBackgroundColourPickerChanged();
void onPageBackgroundPictureLabelLeftPressed();

// Hooks the panel's editors to their handlers: user picks only.
void connectPanelEditors(PropertyPanel& panel);

}  // namespace tarvel
