// Text typed into a canvas text block or edit box: once the component loses
// the focus, its element in the page code holds the text.
#pragma once

#include "core/component_kind.h"

class QWidget;

namespace tarvel {

// Whether the kind's canvas component takes typed text.
bool takesTypedText(ComponentKind kind);

// The focus comes to the component: the text found then is the code's
// unless the code was given one before.
void onCanvasTextFocusEntered(QWidget& component);
// The component's text rewritten into its element (the whole page for an
// empty editor), then the preview; nothing while dynamic generation is off,
// when the code already holds this text, or for a control that is no live
// component of the kind.
void onCanvasTextFocusLeft(ComponentKind kind, QWidget& component);

}  // namespace tarvel
