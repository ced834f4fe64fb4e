// A reference to one live control: two numbers, so the plain model can hold
// it without knowing widgets. The control registry resolves it.
#pragma once

#include <cstdint>

namespace tarvel {

struct ControlRef {
    int32_t window = 0;
    int32_t control = 0;
    bool isNull() const { return window == 0 && control == 0; }
    friend bool operator==(const ControlRef&, const ControlRef&) = default;
};

}  // namespace tarvel
