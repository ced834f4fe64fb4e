// The plain-HTML element block of one component of each kind, from its
// design line and what the live control adds; shared by the full-page
// generator and the new-component emitters.
#pragma once

#include "core/design_fields.h"
#include "core/page_design.h"

#include <string>
#include <string_view>

namespace tarvel {

// Each returns the whole block, "<DIV id=" line to "</DIV>" line, with
// attributes (the component's event attributes, or empty) in its start tag.
std::string editBoxElementEnglish(const DesignFields& f, const ComponentDesign& c, std::string_view attributes);
std::string labelElementEnglish(const DesignFields& f, const ComponentDesign& c, std::string_view attributes);
std::string buttonElementEnglish(const DesignFields& f, const ComponentDesign& c, std::string_view attributes);
std::string radioButtonElementEnglish(const DesignFields& f, const ComponentDesign& c,
                                      std::string_view attributes);
std::string checkBoxElementEnglish(const DesignFields& f, const ComponentDesign& c, std::string_view attributes);
std::string comboBoxElementEnglish(const DesignFields& f, const ComponentDesign& c, std::string_view attributes);
// lineBreak ends every text line: "<BR>" in a generated page, "<BR> " from the emitter.
std::string textBlockElementEnglish(const DesignFields& f, const ComponentDesign& c, std::string_view attributes,
                                    std::string_view lineBreak = "<BR>");
std::string pictureBoxElementEnglish(const DesignFields& f, const ComponentDesign& c,
                                     std::string_view attributes);
std::string playerElementEnglish(const DesignFields& f, const ComponentDesign& c, std::string_view attributes);
std::string tableElementEnglish(const DesignFields& f, const ComponentDesign& c, std::string_view attributes);
std::string rectBarElementEnglish(const DesignFields& f, const ComponentDesign& c, std::string_view attributes);

// The EMBED controls value of a style word; empty for a word of none of the six.
std::string playerControlsValue(std::string_view styleField);

}  // namespace tarvel
