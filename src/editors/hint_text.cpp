// Text steps shared by the hint handlers.
#include "editors/hint_text.h"

#include "core/attribute_value.h"
#include "platform/text.h"

namespace tarvel {

int lastIndex(const std::string& s, char c) {
    const size_t at = s.rfind(c);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

bool contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

std::string trimLeft(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : s.substr(first);
}

std::string trimBlanks(const std::string& s) {
    const std::string left = trimLeft(s);
    const size_t last = left.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : left.substr(0, last + 1);
}

std::string afterLast(const std::string& s, char c) {
    const int at = lastIndex(s, c);
    return at < 0 ? s : s.substr(static_cast<size_t>(at) + 1);
}

std::string quotedPath(const std::string& path) {
    return "\"" + urlPathValue(path) + "\"";
}

}  // namespace tarvel
