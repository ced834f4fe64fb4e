// The global state right after initGlobals.
#include "core/globals.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

// Checks that initGlobals leaves the shared state returned by globals() empty or zero, both on a
// first call and after the state was used, and that component names map to their kinds by their
// leading word. The state outlives a single call, so the tests that read it call initGlobals
// first.
TEST(Globals, InitialContents) {
    initGlobals();
    const Globals& g = globals();
    for (const auto* letters : {&g.htmlAcceptedLetters, &g.cssAcceptedLetters, &g.jsAcceptedLetters}) {
        // Nine slots must exist from the start, each an empty string; the typed letters below
        // start with no slots.
        ASSERT_EQ(letters->size(), 9u);
        for (const auto& s : *letters) EXPECT_TRUE(s.empty());
    }
    EXPECT_TRUE(g.htmlTypedLetters.empty());
    EXPECT_TRUE(g.cssTypedLetters.empty());
    EXPECT_TRUE(g.jsTypedLetters.empty());
    ASSERT_EQ(g.componentPressPosition.size(), 2u);
    EXPECT_EQ(g.componentPressPosition[0], 0);
    EXPECT_EQ(g.componentPressPosition[1], 0);
    EXPECT_EQ(g.openHintAnchor.lineStart + g.openHintAnchor.lastSpacePos + g.openHintAnchor.markBytePos +
                  g.openHintAnchor.caret, 0);
    // The bitwise or is 0 only when all four edges are 0, negative values included.
    EXPECT_EQ(g.rubberBandBounds.left | g.rubberBandBounds.top | g.rubberBandBounds.right |
                  g.rubberBandBounds.bottom, 0);
    for (const KindModel& k : g.kinds) {
        EXPECT_TRUE(k.controls.empty());
        EXPECT_TRUE(k.records.empty());
        EXPECT_EQ(k.counter, 0);
        EXPECT_TRUE(k.current.isNull());
        EXPECT_TRUE(k.selected.empty() && k.previousSelected.empty() && k.designLines.empty());
    }
    EXPECT_TRUE(g.activeDialect.empty());
    EXPECT_TRUE(g.currentComponentName.empty());
    EXPECT_EQ(g.compileMode, 0);
    EXPECT_FALSE(g.hintsEnabled);
    EXPECT_TRUE(g.htmlTagHints.empty() && g.examplePaths.empty() && g.eventRegistryKeys.empty());
}

TEST(Globals, RecreatedEmptyAfterUse) {
    initGlobals();
    // Dirties one shared list and one per-kind counter, so a reset that skipped either level would
    // show.
    globals().htmlTagHints.assign(84, "x");
    globals().kind(ComponentKind::Button).counter = 3;
    initGlobals();
    EXPECT_TRUE(globals().htmlTagHints.empty());
    EXPECT_EQ(globals().kind(ComponentKind::Button).counter, 0);
}

TEST(ComponentKinds, NameDispatchUsesLeadingWord) {
    EXPECT_EQ(kindOfName(gb("按钮12")), ComponentKind::Button);
    EXPECT_EQ(kindOfName(gb("编辑框1")), ComponentKind::EditBox);
    EXPECT_EQ(kindOfName(gb("矩形条3")), ComponentKind::RectBar);
    // The page's own name belongs to no kind, so callers have to handle an empty result.
    EXPECT_EQ(kindOfName(pageComponentName()), std::nullopt);
    EXPECT_EQ(kindWord(ComponentKind::Player).size(), 6u);
}

}  // namespace
}  // namespace tarvel
