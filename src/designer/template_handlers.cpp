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

namespace tarvel {

bool onEditBoxComponentCharInput(int characterCode) {
    if (characterCode != 13) return false;
    auto* box = qobject_cast<QPlainTextEdit*>(controlWidget(globals().kind(ComponentKind::EditBox).current));
    const PropertyPanel* panel = propertyWidgets().panel.get();
    if (!box || !panel || panel->text(PanelEditor::InputModeCombo) != gb("单行输入")) return false;
    std::string joined;
    for (const std::string& line : splitLines(controlText(box))) joined += line;
    box->setProperty("multiLine", false);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    setControlText(box, joined);
    return true;
}

}  // namespace tarvel
