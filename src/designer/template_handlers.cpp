// Enter in an edit box component.
#include "designer/template_handlers.h"

#include "core/globals.h"
#include "designer/live_component.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "properties/panel_editors.h"
#include "properties/property_grid.h"
#include "properties/property_panel.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include <algorithm>

namespace tarvel {

bool onEditBoxComponentCharInput(int characterCode) {
    // 13 is the carriage return; for other characters false leaves the key to the caller.
    if (characterCode != 13) return false;
    auto* box = qobject_cast<QPlainTextEdit*>(controlWidget(globals().kind(ComponentKind::EditBox).current));
    const PropertyPanel* panel = propertyWidgets().panel.get();
    // The input mode shown in the property panel decides, not the box's own multiLine property.
    if (!box || !panel || panel->text(PanelEditor::InputModeCombo) != gb("单行输入")) return false;
    std::string joined;
    for (const std::string& line : splitLines(controlText(box))) joined += line;
    // The caret keeps its place in the text: each line break before it goes.
    const int caret = box->textCursor().position();
    // With the caret at 4 in "ab\ncd" one break lies before it, so it lands at 3 in "abcd", still
    // between c and d.
    const int caretJoined = caret - static_cast<int>(box->toPlainText().left(caret).count(QChar('\n')));
    box->setProperty("multiLine", false);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    setControlText(box, joined);
    QTextCursor at = box->textCursor();
    // QTextCursor refuses a position past the end, so the place is capped at the new text's
    // length. It was read before setControlText, since replacing the text loses the caret.
    at.setPosition(std::min(caretJoined, static_cast<int>(box->toPlainText().size())));
    box->setTextCursor(at);
    return true;
}

}  // namespace tarvel
