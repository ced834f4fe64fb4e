// Control references and the registry behind them.
#include "platform/controls.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tarvel {
namespace {

TEST(ControlRegistry, ReferencesReadDeadOnceTheirWidgetIsGone) {
    auto kept = std::make_unique<QWidget>();
    const ControlRef keptRef = registerControl(kept.get(), 2);
    auto* gone = new QWidget;
    const ControlRef goneRef = registerControl(gone, 2);
    EXPECT_EQ(controlRefOf(kept.get()), keptRef);
    delete gone;
    EXPECT_FALSE(isLive(goneRef));
    EXPECT_EQ(controlWidget(keptRef), kept.get());
    EXPECT_EQ(controlWidget({}), nullptr);
}

TEST(ControlRegistry, AForgottenReferenceReadsDeadWhileItsWidgetLives) {
    auto w = std::make_unique<QWidget>();
    const ControlRef ref = registerControl(w.get(), 2);
    const ControlRef other = registerControl(std::make_unique<QWidget>().release(), 2);
    forgetControl(ref);
    EXPECT_FALSE(isLive(ref));
    EXPECT_EQ(controlWidget(ref), nullptr);
    EXPECT_TRUE(isLive(other));
    forgetControl(ref);  // twice, and a null one, are harmless
    forgetControl({});
    delete controlWidget(other);
}

// A page cleared again and again leaves references nobody looks up: the
// registry must not keep an entry for every control ever made.
TEST(ControlRegistry, EntriesOfDestroyedWidgetsNeverLookedUpDoNotPileUp) {
    auto kept = std::make_unique<QWidget>();
    const ControlRef keptRef = registerControl(kept.get(), 2);
    const size_t before = registeredControlCount();
    std::vector<ControlRef> last;
    for (int page = 0; page < 20; ++page) {
        std::vector<std::unique_ptr<QWidget>> controls;
        last.clear();
        for (int i = 0; i < 1000; ++i) {
            controls.push_back(std::make_unique<QWidget>());
            last.push_back(registerControl(controls.back().get(), 2));
        }
    }
    EXPECT_LT(registeredControlCount(), before + 3000);
    EXPECT_EQ(controlWidget(keptRef), kept.get());
    for (const ControlRef ref : last) EXPECT_FALSE(isLive(ref));
}

}  // namespace
}  // namespace tarvel
