// Event attributes, handler stubs and the registry index.
#include "codegen/event_code.h"

#include "platform/text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tarvel {
namespace {

const std::string& markWord() {
    static const std::string s = gb("√");
    return s;
}

const std::string& stubComment() {
    static const std::string s = gb(" //在这里写你的调用内容，列如： alert(\"要提示的文本\")\r\n");
    return s;
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Event name to DOM attribute name, first match wins. The edit box's form and
// key events take the DOM events of their meaning.
const std::array<std::pair<std::string, const char*>, 21>& domAttributeTable() {
    static const std::array<std::pair<std::string, const char*>, 21> table{{
        {gb("获得焦点"), "onfocus"},
        {gb("失去焦点"), "onblur"},
        {gb("尺寸被改变"), "onresize"},
        {gb("单击鼠标"), "onclick"},
        {gb("双击鼠标"), "ondblclick"},
        {gb("鼠标被按下"), "onmousedown"},
        {gb("鼠标被松开"), "onmouseup"},
        {gb("鼠标被移动"), "onmousemove"},
        {gb("鼠标移入"), "onmouseover"},
        {gb("鼠标移出"), "onmouseout"},
        {gb("转动鼠标滚轮"), "onmousewheel"},
        {gb("提交表单"), "onsubmit"},
        {gb("窗口隐藏"), "onpagehide"},
        {gb("窗口可视"), "onpageshow"},
        {gb("表单改变"), "onchange"},
        {gb("表单重置"), "onreset"},
        {gb("表单获得用户输入"), "oninput"},
        {gb("元素获得用户输入"), "oninput"},
        {gb("按下按键入"), "onkeydown"},
        {gb("按下并松开按键"), "onkeypress"},
        {gb("松开按键"), "onkeyup"},
    }};
    return table;
}

// The script skeleton's words that differ between its forms.
struct StubWords {
    std::string open;
    std::string function;
    std::string close;
};

std::string stub(const StubWords& w, std::string_view handler) {
    std::string out = w.open;
    out += "//<![CDATA[\r\n";
    out += w.function;
    out += handler;
    out += "() {\r\n";
    out += stubComment();
    out += " }\r\n //]]>\r\n";
    out += w.close;
    return out;
}

}  // namespace

std::string_view eventKeyOwner(std::string_view registryKey) {
    return registryKey.substr(0, registryKey.find('|'));
}

EventIndex::EventIndex(EventRegistryView registry) {
    const size_t n = std::min(registry.keys.size(), registry.labels.size());
    for (size_t i = 0; i < n; ++i) byOwner_[eventKeyOwner(registry.keys[i])].push_back(registry.labels[i]);
}

const std::vector<std::string_view>& EventIndex::labelsOf(std::string_view owner) const {
    static const std::vector<std::string_view> none;
    const auto it = byOwner_.find(owner);
    return it == byOwner_.end() ? none : it->second;
}

std::string chineseEventAttribute(std::string_view label, std::string_view handler) {
    std::string out(label.substr(std::min<size_t>(2, label.size())));
    out += "=\"";
    out += handler;
    out += "()\";";
    return out;
}

std::string buildEventAttributes(const EventIndex& index, std::string_view owner) {
    std::string out;
    for (std::string_view label : index.labelsOf(owner)) out += chineseEventAttribute(label, owner);
    return out;
}

std::string mapEventNameToDomAttribute(std::string_view eventName) {
    for (const auto& [name, attribute] : domAttributeTable())
        if (name == eventName) return attribute;
    return {};
}

std::string_view eventNameOfLabel(std::string_view label) {
    return trimBlanks(label.substr(std::min<size_t>(markWord().size(), label.size())));
}

std::string englishEventAttribute(std::string_view label, std::string_view handler) {
    const std::string attribute = mapEventNameToDomAttribute(eventNameOfLabel(label));
    if (attribute.empty()) return {};
    return " " + attribute + "=\"" + std::string(handler) + "()\";";
}

std::string buildEventAttributesEnglish(const EventIndex& index, std::string_view owner) {
    std::string out;
    for (std::string_view label : index.labelsOf(owner)) out += englishEventAttribute(label, owner);
    return out;
}

std::string handlerStub(std::string_view handler, CodeMode mode) {
    static const StubWords chinese{gb(" <脚本 type=text/javascript> \r\n"), gb(" 函数 "), gb("</脚本>\r\n")};
    static const StubWords english{" <script type=text/javascript> \r\n", " function ", "</script>\r\n"};
    return stub(mode == CodeMode::Chinese ? chinese : english, handler);
}

std::string eventWriterStub(std::string_view handler, CodeMode mode) {
    static const StubWords chinese{gb("<脚本 type=text/javascript> \r\n"), gb("函数 "), gb("</脚本>\r\n")};
    static const StubWords english{"<SCRIPT type=text/javascript> \r\n", "function ", "</SCRIPT>\r\n"};
    return stub(mode == CodeMode::Chinese ? chinese : english, handler);
}

void appendHandlerStubs(std::string& body, const EventIndex& index, std::string_view owner, CodeMode mode) {
    const auto& labels = index.labelsOf(owner);
    if (labels.empty()) return;
    const std::string stub = handlerStub(owner, mode);
    for (size_t i = 0; i < labels.size(); ++i) body += stub;
}

std::string withoutEventMark(std::string_view eventKey) {
    std::string key(eventKey);
    const std::string& mark = markWord();
    size_t at = 0;
    if (key.rfind(mark, 0) != 0) {
        const size_t underscore = key.find("_" + mark);
        if (underscore == std::string::npos) return key;
        at = underscore + 1;
    }
    size_t end = at + mark.size();
    while (end < key.size() && key[end] == ' ') ++end;
    key.erase(at, end - at);
    return key;
}

}  // namespace tarvel
