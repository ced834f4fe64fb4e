// The property rewriter on the live editor, and its named members, each
// passing its kind and mode on.
#include "livecode/property_rewriters.h"

#include "codegen/property_rewriter.h"
#include "core/globals.h"
#include "livecode/live_page.h"
#include "platform/code_editor.h"
#include "properties/grid_cells.h"
#include "properties/property_grid.h"

namespace tarvel {

// Rewrites the code of whichever component currentComponentName holds at the time of the call, so
// that global and the property grid must already stand at the edited component. The new page is
// worked out entirely on strings, and the editor is written only at the end.
void rewriteProperty(ComponentKind kind, CodeMode mode, const std::string& propertyText) {
    CodeEditor* editor = htmlCodeEditor();
    if (!editor) return;
    GridValues grid;
    // Column 1 of each row goes in from the top, so the index in grid is the row number. Without a
    // bound table grid stays empty and the rewrite still goes on.
    if (QTableWidget* table = propertyWidgets().grid)
        for (int r = 0; r < table->rowCount(); ++r) grid.push_back(cellText(*table, r, 1));
    const std::string page = editor->gbText();
    // The name is looked up in the same page text that is rewritten below, so both steps see one
    // state of the editor. For a check box whose page has a rule under its code name but none
    // under its caption, this gives the code name.
    const std::string name = pageNameOf(kind, globals().currentComponentName, page);
    const auto text = rewritePropertyText(kind, mode, page, name, propertyText, grid);
    // No result means no write, which leaves the text and its undo history alone.
    if (text) writePageKeepingView(*editor, *text);
}

// Only packs the kind and the text source into a function. The editor, the grid and the current
// component are read when that function runs, not when it is made.
std::function<void(CodeMode)> propertyRewrite(
    ComponentKind kind, std::function<std::optional<std::string>(CodeMode)> propertyText) {
    // The closure owns the text source, so it can outlive this call. The source must be callable,
    // as calling an empty std::function throws.
    return [kind, text = std::move(propertyText)](CodeMode mode) {
        // The text is asked for anew at each run, in that run's mode. An empty string is still a
        // value and goes on to the rewriter; only nullopt skips it.
        if (const auto t = text(mode)) rewriteProperty(kind, mode, *t);
    };
}

// The mode is fixed by the function called and is not taken from the mode switch.
void rewriteLabelPropertyChinese(const std::string& propertyText) { rewriteProperty(ComponentKind::Label, CodeMode::Chinese, propertyText); }
void rewriteLabelPropertyEnglish(const std::string& propertyText) { rewriteProperty(ComponentKind::Label, CodeMode::English, propertyText); }
void rewriteButtonPropertyChinese(const std::string& propertyText) { rewriteProperty(ComponentKind::Button, CodeMode::Chinese, propertyText); }
void rewriteButtonPropertyEnglish(const std::string& propertyText) { rewriteProperty(ComponentKind::Button, CodeMode::English, propertyText); }
void rewriteEditBoxPropertyChinese(const std::string& propertyText) { rewriteProperty(ComponentKind::EditBox, CodeMode::Chinese, propertyText); }
void rewriteEditBoxPropertyEnglish(const std::string& propertyText) { rewriteProperty(ComponentKind::EditBox, CodeMode::English, propertyText); }
void rewritePictureBoxPropertyChinese(const std::string& propertyText) { rewriteProperty(ComponentKind::PictureBox, CodeMode::Chinese, propertyText); }
void rewritePictureBoxPropertyEnglish(const std::string& propertyText) { rewriteProperty(ComponentKind::PictureBox, CodeMode::English, propertyText); }
// Radio buttons and check boxes need no control or caption here, since rewriteProperty finds the
// name they have in the page through pageNameOf.
void rewriteRadioButtonPropertyChinese(const std::string& propertyText) { rewriteProperty(ComponentKind::RadioButton, CodeMode::Chinese, propertyText); }
void rewriteRadioButtonPropertyEnglish(const std::string& propertyText) { rewriteProperty(ComponentKind::RadioButton, CodeMode::English, propertyText); }
void rewriteCheckBoxPropertyChinese(const std::string& propertyText) { rewriteProperty(ComponentKind::CheckBox, CodeMode::Chinese, propertyText); }
void rewriteCheckBoxPropertyEnglish(const std::string& propertyText) { rewriteProperty(ComponentKind::CheckBox, CodeMode::English, propertyText); }
void rewriteComboBoxPropertyChinese(const std::string& propertyText) { rewriteProperty(ComponentKind::ComboBox, CodeMode::Chinese, propertyText); }
void rewriteComboBoxPropertyEnglish(const std::string& propertyText) { rewriteProperty(ComponentKind::ComboBox, CodeMode::English, propertyText); }
void rewritePlayerPropertyChinese(const std::string& propertyText) { rewriteProperty(ComponentKind::Player, CodeMode::Chinese, propertyText); }
void rewritePlayerPropertyEnglish(const std::string& propertyText) { rewriteProperty(ComponentKind::Player, CodeMode::English, propertyText); }
void rewriteTablePropertyChinese(const std::string& propertyText) { rewriteProperty(ComponentKind::Table, CodeMode::Chinese, propertyText); }
void rewriteTablePropertyEnglish(const std::string& propertyText) { rewriteProperty(ComponentKind::Table, CodeMode::English, propertyText); }
void rewriteTextBlockPropertyChinese(const std::string& propertyText) { rewriteProperty(ComponentKind::TextBlock, CodeMode::Chinese, propertyText); }
void rewriteTextBlockPropertyEnglish(const std::string& propertyText) { rewriteProperty(ComponentKind::TextBlock, CodeMode::English, propertyText); }
void rewriteRectBarPropertyChinese(const std::string& propertyText) { rewriteProperty(ComponentKind::RectBar, CodeMode::Chinese, propertyText); }
void rewriteRectBarPropertyEnglish(const std::string& propertyText) { rewriteProperty(ComponentKind::RectBar, CodeMode::English, propertyText); }

}  // namespace tarvel
