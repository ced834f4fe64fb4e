// A page for the rewriter tests: UTF-8 lines as GB2312, each ended by CRLF.
#pragma once

#include "platform/text.h"

#include <initializer_list>
#include <string>

namespace tarvel::test {

inline std::string page(std::initializer_list<const char*> utf8Lines) {
    std::string out;
    for (const char* l : utf8Lines) out += gb(l) + "\r\n";
    return out;
}

}  // namespace tarvel::test
