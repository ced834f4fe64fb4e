// Design-line field access.
#include "core/design_fields.h"

#include "core/design_line.h"
#include "core/field_escape.h"

namespace tarvel {
namespace {

// Splits a design line at its separator into views and answers field queries counted from 1. The
// constructor does all the parsing: it unescapes each field, keeps a copy where that changed the
// text, and fixes the element name. The accessors then cut pieces from these views, so the line
// must stay alive as long as they are used.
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
        const std::string_view raw = line.substr(start, at == std::string_view::npos ? at : at - start);
        const std::string field = unescapeDesignField(raw, fields_.empty());
        if (field == raw) {
            fields_.push_back(raw);
        } else {
            // Each copy lives behind its own pointer, so the view into it stays valid when
            // unescaped_ grows or the object is moved.
            unescaped_.push_back(std::make_unique<std::string>(field));
            fields_.push_back(*unescaped_.back());
        }
        if (fields_.size() == 1) {
            // The name's own end: an unescaped name may hold the marker itself.
            const size_t marker = raw.find(designNameMarker());
            // Unescaping changes nothing from the marker on, so that tail has the same length in
            // both forms. Taking it off the unescaped field leaves the name, even one that
            // contains the marker text.
            name_ = fields_[0].substr(0, marker == std::string_view::npos ? marker
                                                                           : fields_[0].size() - (raw.size() - marker));
        }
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
    // substr throws when its start lies past the end, hence the test for short or missing fields.
    return bytes < f.size() ? f.substr(bytes) : std::string_view();
}

std::string_view DesignFields::head(int n, size_t bytes) const { return field(n).substr(0, bytes); }

// A damaged line without the marker keeps its whole name.
std::string_view DesignFields::elementName() const { return name_; }

std::string_view DesignFields::ownerName() const { return name_.substr(0, name_.find('|')); }

std::string sizeDeclaration(std::string_view field) {
    const size_t eq = field.find('=');
    // Without "=" the whole field serves as the key and the value stays empty.
    std::string out(field.substr(0, eq));
    out += ':';
    if (eq != std::string_view::npos) out += field.substr(eq + 1);
    out += "px;";
    return std::string(trimBlanks(out));
}

}  // namespace tarvel
