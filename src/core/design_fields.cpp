// Design-line field access.
#include "core/design_fields.h"

#include "core/design_line.h"

namespace tarvel {
namespace {

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

DesignFields::DesignFields(std::string_view line) {
    const std::string& sep = designFieldSeparator();
    fields_.reserve(18);
    for (size_t start = 0;;) {
        const size_t at = line.find(sep, start);
        fields_.push_back(line.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return;
        start = at + sep.size();
    }
}

std::string_view DesignFields::field(int n) const {
    return n >= 1 && n <= count() ? fields_[static_cast<size_t>(n - 1)] : std::string_view();
}

std::string_view DesignFields::value(int n) const { return designFieldValue(field(n)); }

std::string_view DesignFields::without(int n, size_t bytes) const {
    const std::string_view f = field(n);
    return bytes < f.size() ? f.substr(bytes) : std::string_view();
}

std::string_view DesignFields::head(int n, size_t bytes) const { return field(n).substr(0, bytes); }

std::string_view DesignFields::elementName() const {
    const std::string_view f = field(1);
    return f.substr(0, f.find(designNameMarker()));  // a damaged line without the marker keeps its whole name
}

std::string_view DesignFields::ownerName() const {
    const std::string_view f = field(1);
    return f.substr(0, f.find('|'));
}

std::string sizeDeclaration(std::string_view field) {
    const size_t eq = field.find('=');
    std::string out(field.substr(0, eq));
    out += ':';
    if (eq != std::string_view::npos) out += field.substr(eq + 1);
    out += "px;";
    return std::string(trimBlanks(out));
}

}  // namespace tarvel
