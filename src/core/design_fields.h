// A DesignLine taken apart into its numbered fields, and the small pieces
// the code writers make of those fields.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

// Fields count from 1: field 1 is the name and "|qarnvet名称|", every later
// one a blank, a key, "=" and the value. The views point into the line
// (kept as views: a page splits every component's line), which must outlive
// this object. An escaped name or value reads unescaped (those fields are
// kept here, so the object is not copied). Missing fields read as empty.
class DesignFields {
public:
    explicit DesignFields(std::string_view line);
    DesignFields(DesignFields&&) = default;

    int count() const { return static_cast<int>(fields_.size()); }
    std::string_view field(int n) const;
    // The field's text after its first "=".
    std::string_view value(int n) const;
    // The field less its first `bytes` bytes (its blank, key and "=").
    std::string_view without(int n, size_t bytes) const;
    // The field's first `bytes` bytes.
    std::string_view head(int n, size_t bytes) const;
    // Field 1 before "|qarnvet名称|": the element id and style selector.
    std::string_view elementName() const;
    // Field 1 before its first "|": the name the component's events are registered under.
    std::string_view ownerName() const;

private:
    std::vector<std::string_view> fields_;
    std::string_view name_;
    std::vector<std::unique_ptr<std::string>> unescaped_;
};

// "宽度:100px;" from the field " 宽度=100": key, ":", value and "px;", blanks trimmed.
std::string sizeDeclaration(std::string_view field);

}  // namespace tarvel
