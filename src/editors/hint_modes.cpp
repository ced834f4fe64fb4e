// hintMode texts in GB2312.
#include "editors/hint_modes.h"

#include "platform/text.h"

namespace tarvel::hint_mode {

const std::string& backspaceTag() {
    static const std::string t = gb("退格语法提示标签");
    return t;
}
const std::string& backspaceAttribute() {
    static const std::string t = gb("退格语法提示属性");
    return t;
}
const std::string& backspaceValue() {
    static const std::string t = gb("退格语法提示值");
    return t;
}
const std::string& tagAttributes() {
    static const std::string t = gb("提示框里面的属性");
    return t;
}
const std::string& objects() {
    static const std::string t = gb("对象语法提示");
    return t;
}

}  // namespace tarvel::hint_mode
