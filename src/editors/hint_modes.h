// The texts of hintMode: what the open hint list holds, and so which range a
// chosen item replaces. Shared by the three editors.
#pragma once

#include <string>

namespace tarvel::hint_mode {

const std::string& backspaceTag();        // tags after Backspace
const std::string& backspaceAttribute();  // attributes, properties, members after Backspace
const std::string& backspaceValue();      // CSS values after Backspace
const std::string& tagAttributes();       // all attributes of a tag, after a blank
const std::string& objects();             // JavaScript objects after Backspace

}  // namespace tarvel::hint_mode
