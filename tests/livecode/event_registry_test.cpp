// The event code read from the global registry.
#include "livecode/event_registry.h"

#include "codegen/event_code.h"
#include "core/globals.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

TEST(EventRegistry, GlobalRegistryIsRead) {
    initGlobals();
    // Key and label belong together by index, so each list gets one entry.
    globals().eventRegistryKeys = {gb("图片框1|11")};
    globals().eventRegistryLabels = {gb("√ 单击鼠标")};
    // The attribute takes its event name from the label without the √ and starts with a space,
    // ready to be put into a tag.
    EXPECT_EQ(buildEventAttributes(gb("图片框1")), gb(" 单击鼠标=\"图片框1()\";"));
    std::string body;
    appendHandlerStubs(body, gb("图片框1"), CodeMode::Chinese);
    EXPECT_EQ(body, handlerStub(gb("图片框1"), CodeMode::Chinese));
    initGlobals();
}

}  // namespace
}  // namespace tarvel
