// Pastes reach Qt's text boxes only with text on the clipboard: Qt 6.4's
// text boxes crash on a paste of clipboard data that holds no format at all.
#pragma once

class QMimeData;

namespace tarvel {

// Whether clipboard data may be pasted into a text box: data that holds text.
bool holdsPastableText(const QMimeData* data);

// The application-wide filter, installed once: a paste key or a middle click
// on a plain or rich text box does nothing while the clipboard (or the
// selection, for the middle click) holds no text. Line edits and the code
// editors read the clipboard's text themselves and need no guard.
void guardTextPastes();

}  // namespace tarvel
