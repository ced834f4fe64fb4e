// What the property loaders and record updaters read of a live component,
// as plain data.
#pragma once

#include "designer/component_kind.h"
#include "platform/controls.h"

#include <cstdint>
#include <optional>
#include <string>

class QWidget;

namespace tarvel {

struct ComponentView {
    std::string tag;  // the component's number, as text
    int32_t handle = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    std::string caption;  // GB2312; Label, Button, RadioButton, CheckBox
    // Table only: the table control's shape.
    int rowHeight = 0;
    int colWidth = 0;
    int rowCount = 0;
    int colCount = 0;
};

ComponentView readComponentView(ComponentKind kind, const QWidget& control);
// Nothing when the reference names no live control.
std::optional<ComponentView> readComponentView(ComponentKind kind, ControlRef ref);
// The kind's current component (currentLabel, currentButton ...).
std::optional<ComponentView> currentComponentView(ComponentKind kind);

// The component's name: the kind word followed by its tag ("按钮3").
std::string componentName(ComponentKind kind, const ComponentView& view);

// Writes a caption back to a live Label, Button, RadioButton or CheckBox.
void setComponentCaption(ComponentKind kind, ControlRef ref, const std::string& gbCaption);

}  // namespace tarvel
