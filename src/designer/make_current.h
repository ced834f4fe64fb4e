// Making a component current: one way for the left and right press, creation
// and paste, so every later edit, grip, rewrite and command acts on it.
#pragma once

#include "core/component_kind.h"
#include "platform/control_ref.h"

#include <cstdint>
#include <optional>
#include <string>

class QWidget;

namespace tarvel {

// The name the page code knows a component by: its kind word and its tag
// ("按钮3"), never its caption.
std::string componentCodeName(ComponentKind kind, const QWidget* component);

// Makes the live component current: its kind's current component, the
// current kind, handle and code name; loads its properties, puts its stored
// record values back over the loader's defaults and fills the events list.
// A reference that is no longer live changes nothing.
void makeComponentCurrent(ComponentKind kind, ControlRef component);

// The page is current: no current kind, the name "开发窗口"; the handle stays.
void makePageCurrent();

// "#RRGGBB" followed by a decimal value: the value (an empty rest reads 0).
uint32_t colourValueAfterText(const std::string& field);

// The current component's kind and live widget; none while the page is
// current or once the current component is gone.
std::optional<ComponentKind> currentComponentKind();
QWidget* currentComponentWidget();

}  // namespace tarvel
