// Mirrors the plain hint-list and palette copies to and from their widgets,
// and finds the caret's place for them.
#pragma once

#include "editors/hint_list_model.h"

class QListWidget;
class QWidget;

namespace tarvel {

class CodeEditor;

// A row's picture index rides in its item data.
constexpr int kHintPictureRole = 0x0100 + 1;  // Qt::UserRole + 1
// The list's property holding the settings' text background (0x00BBGGRR) for its rows.
constexpr char kHintTextBackProperty[] = "textBackColour";

HintListModel readHintList(const QListWidget& list);
// Rebuilds the rows only when they changed; raises a shown list above the editor.
void writeHintList(QListWidget& list, const HintListModel& model);
PaletteModel readPalette(const QWidget& palette);
void writePalette(QWidget& palette, const PaletteModel& model);

// The point just under the caret, in the coordinates of target's parent
// (the caret position the hint lists are placed from).
QPoint caretPointFor(const CodeEditor& editor, const QWidget& target);

}  // namespace tarvel
