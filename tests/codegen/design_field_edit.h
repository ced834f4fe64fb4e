// Setting one field of a design line anew, for the tests that compare a
// rewritten page with the page generated from the changed design.
#pragma once

#include "platform/text.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvel::test {

// key and value in UTF-8; the line is GB2312.
inline void setDesignField(std::string& line, const char* key, const char* value) {
    const std::string field = gb("$qarnvet& ") + gb(key) + "=";
    const size_t start = line.find(field);
    ASSERT_NE(start, std::string::npos) << key;
    const size_t from = start + field.size();
    const size_t end = line.find('$', from);
    line.replace(from, (end == std::string::npos ? line.size() : end) - from, gb(value));
}

}  // namespace tarvel::test
