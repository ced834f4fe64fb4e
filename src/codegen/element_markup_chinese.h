// The Chinese-dialect element block of one component, per kind. The page
// generator writes it with the component's event attributes; the emitters of
// newly drawn components write the same block with none.
#pragma once

#include "core/component_kind.h"
#include "core/design_fields.h"
#include "core/page_design.h"

#include <string>
#include <string_view>

namespace tarvel {

// Everything one element block is made of. `events` is the component's event
// attribute text: empty writes the block without events.
struct ElementInput {
    const DesignFields& fields;
    const ComponentDesign& component;
    std::string_view events;
};

// The whole block, "<定义元素 身份=name>" CRLF ... "</定义元素>" CRLF.
std::string chineseEditBoxElement(const ElementInput& in);
std::string chineseLabelElement(const ElementInput& in);
std::string chineseButtonElement(const ElementInput& in);
std::string chineseRadioButtonElement(const ElementInput& in);
std::string chineseCheckBoxElement(const ElementInput& in);
std::string chineseComboBoxElement(const ElementInput& in);
std::string chineseTextBlockElement(const ElementInput& in);
std::string chinesePictureBoxElement(const ElementInput& in);
std::string chinesePlayerElement(const ElementInput& in);
std::string chineseTableElement(const ElementInput& in);
std::string chineseRectBarElement(const ElementInput& in);

// Dispatch by kind to the functions above.
std::string chineseElement(ComponentKind kind, const ElementInput& in);

}  // namespace tarvel
