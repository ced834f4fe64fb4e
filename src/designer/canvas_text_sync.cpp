// Canvas text into the page code.
#include "designer/canvas_text_sync.h"

#include "codegen/element_text.h"
#include "core/globals.h"
#include "designer/live_component.h"
#include "designer/make_current.h"
#include "livecode/code_step.h"
#include "platform/controls.h"

#include <QByteArray>
#include <QPlainTextEdit>
#include <QVariant>

#include <algorithm>

namespace tarvel {
namespace {

// The text the page code was last given, or the text found when the focus
// first came: a press relayouts the box, so the document's own modified
// flag does not last until the focus leaves.
const char* kTextInCode = "textInCode";

bool isLiveOfKind(ComponentKind kind, const QWidget& component) {
    const std::vector<ControlRef>& live = globals().kind(kind).controls;
    return std::find(live.begin(), live.end(), controlRefOf(&component)) != live.end();
}

}  // namespace

bool takesTypedText(ComponentKind kind) { return kind == ComponentKind::TextBlock || kind == ComponentKind::EditBox; }

void onCanvasTextFocusEntered(QWidget& component) {
    if (!component.property(kTextInCode).isValid())
        component.setProperty(kTextInCode, QByteArray::fromStdString(controlText(&component)));
}

void onCanvasTextFocusLeft(ComponentKind kind, QWidget& component) {
    if (!qobject_cast<QPlainTextEdit*>(&component) || !takesTypedText(kind) || !isLiveOfKind(kind, component)) return;
    const std::string text = controlText(&component);
    const QVariant inCode = component.property(kTextInCode);
    if (inCode.isValid() && inCode.toByteArray().toStdString() == text) return;
    if (!dynamicGenerationOn()) return;  // the text waits until the code takes it
    const std::string name = componentCodeName(kind, &component);
    const auto write = kind == ComponentKind::TextBlock ? pageWithTextBlockText : pageWithEditBoxText;
    runCodeStep({.rewritePage = [&](CodeMode mode, const std::string& page) { return write(page, mode, name, text); }});
    component.setProperty(kTextInCode, QByteArray::fromStdString(text));
}

}  // namespace tarvel
