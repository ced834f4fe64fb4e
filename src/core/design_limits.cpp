// The designer's number limits.
#include "core/design_limits.h"

#include <algorithm>

namespace tarvel {

// Clamps by use: a place of -40000 becomes -32767, a size of -5 becomes 0, a table count of 1500
// becomes 1000. Other enum values pass unchanged.
int clampedDesignNumber(DesignNumber number, int value) {
    switch (number) {
    case DesignNumber::Place: return std::clamp(value, -kLoadedGeometryLimit, kLoadedGeometryLimit);
    case DesignNumber::Size: return std::clamp(value, 0, kLoadedGeometryLimit);
    case DesignNumber::TableCount: return std::clamp(value, 0, kLoadedTableLimit);
    }
    return value;
}

}  // namespace tarvel
