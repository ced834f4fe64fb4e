// The englishEventAttributeTable and the attributes built from it.
#include "codegen/english_events.h"

#include "platform/text.h"

#include <array>
#include <utility>

namespace tarvel {
namespace {

// Exact event name to attribute text, first match wins.
const std::array<std::pair<std::string, const char*>, 14>& englishEventAttributeTable() {
    static const std::array<std::pair<std::string, const char*>, 14> table{{
        {gb("获得焦点"), " onfocus="},
        {gb("失去焦点"), " onblur="},
        {gb("尺寸被改变"), " onresize="},
        {gb("单击鼠标"), " onclick="},
        {gb("双击鼠标"), " ondblclick="},
        {gb("鼠标被按下"), " onmousedown="},
        {gb("鼠标被松开"), " onmouseup="},
        {gb("鼠标被移动"), " onmousemove="},
        {gb("鼠标移入"), " onmouseover="},
        {gb("鼠标移出"), " onmouseout="},
        {gb("转动鼠标滚轮"), " onmousewheel="},
        {gb("提交表单"), " onsubmit="},
        {gb("窗口隐藏"), " onpagehide="},
        {gb("窗口可视"), " onpageshow="},
    }};
    return table;
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

std::string englishEventAttribute(std::string_view label, std::string_view handler) {
    const std::string chinese = chineseEventAttribute(label, handler);
    const std::string_view trimmed = trimBlanks(chinese);
    const std::string_view eventName = trimmed.substr(0, trimmed.find('='));
    for (const auto& [name, attribute] : englishEventAttributeTable())
        if (name == eventName) return attribute + ("\"" + std::string(handler) + "()\";");
    return chinese;
}

std::string buildEventAttributesEnglish(const EventIndex& index, std::string_view owner) {
    std::string out;
    for (std::string_view label : index.labelsOf(owner)) out += englishEventAttribute(label, owner);
    return out;
}

}  // namespace tarvel
