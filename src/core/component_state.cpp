// Names of a component from its state.
#include "core/component_state.h"

#include "platform/text.h"

namespace tarvel {

// Builds the names a component goes by: the kind word with its number, or the bare caption for
// radio buttons and check boxes. The two truth texts are made once and returned by reference.
std::string numberedName(ComponentKind kind, const ComponentState& state) {
    return kindWord(kind) + state.number;
}

std::string componentName(ComponentKind kind, const ComponentState& state) {
    if (kind == ComponentKind::RadioButton || kind == ComponentKind::CheckBox) return state.caption;
    return numberedName(kind, state);
}

const std::string& truthText(bool value) {
    static const std::string yes = gb("真");
    static const std::string no = gb("假");
    return value ? yes : no;
}

}  // namespace tarvel
