// The one instance of the global state.
#include "core/globals.h"

#include <cassert>
#include <memory>

namespace tarvel {
namespace {
std::unique_ptr<Globals>& instance() {
    static std::unique_ptr<Globals> g;
    return g;
}
}  // namespace

int initGlobals() {
    instance() = std::make_unique<Globals>();
    return 0;
}

void freeGlobals() { instance().reset(); }

Globals& globals() {
    auto& g = instance();
    assert(g);
    return *g;
}

}  // namespace tarvel
