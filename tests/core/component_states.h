// Component states for the record and design-line tables.
#pragma once

#include "core/component_state.h"
#include "platform/text.h"

namespace tarvel::test {

// caption is UTF-8.
inline ComponentState componentAt(std::string number, int handle, int l, int t, int w, int h,
                                  const std::string& caption = "", bool visible = true) {
    ComponentState s;
    s.number = std::move(number);
    s.handle = handle;
    s.left = l;
    s.top = t;
    s.width = w;
    s.height = h;
    s.caption = gb(caption);
    s.visible = visible;
    return s;
}

}  // namespace tarvel::test
