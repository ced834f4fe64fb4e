// The project pages' dialect texts.
#include "core/project_pages.h"

#include <array>

namespace tarvel {
namespace {

// Maps a page number to its dialect text and back through one table indexed by page number, so the
// order of its entries decides both directions.
constexpr std::array<const char*, kProjectPageCount> kDialects{"HTML", "CSS", "JS", "ASP", "VS", "PHP"};

}  // namespace

std::string dialectOfPage(int page) {
    return page >= 0 && page < kProjectPageCount ? kDialects[static_cast<size_t>(page)] : "";
}

int pageOfDialect(const std::string& dialect) {
    for (int page = 0; page < kProjectPageCount; ++page)
        if (dialect == kDialects[static_cast<size_t>(page)]) return page;
    return -1;
}

}  // namespace tarvel
