// Canvas reset: grips, live components, page title and outlines.
#include "project/canvas_reset.h"

#include "core/globals.h"
#include "designer/designer_window.h"
#include "designer/group_selection.h"
#include "platform/controls.h"
#include "platform/picture_file.h"
#include "platform/polish_requests.h"
#include "platform/retired_widgets.h"

#include <QWidget>

#include <algorithm>
#include <array>
#include <unordered_set>

namespace tarvel {
namespace {

using K = ComponentKind;

// The order the components are destroyed in.
constexpr std::array<K, kKindCount> kDestroyOrder{K::Label,    K::Button, K::EditBox,   K::PictureBox,
                                                  K::RadioButton, K::CheckBox, K::Player, K::TextBlock,
                                                  K::Table,    K::ComboBox, K::RectBar};

bool insideAny(const QWidget* w, const std::unordered_set<const QWidget*>& controls) {
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (controls.count(w)) return true;
    return false;
}

// The destroyed controls' polish requests leave the queue in one pass (see
// requeuePolishRequests); the widgets that stay get theirs back.
void dropPolishRequestsOf(const std::vector<QWidget*>& controls) {
    const auto unpolished = [](const QWidget* w) { return !w->testAttribute(Qt::WA_WState_Polished); };
    if (std::none_of(controls.begin(), controls.end(), unpolished)) return;
    const std::unordered_set<const QWidget*> gone(controls.begin(), controls.end());
    requeuePolishRequests([&gone](const QWidget* w) { return !insideAny(w, gone); });
}

// Every kind is tested for life first: a control the user already deleted
// is gone, and its reference reads as dead.
std::vector<QWidget*> takeComponentsOf(ComponentKind kind) {
    std::vector<QWidget*> widgets;
    std::vector<ControlRef>& controls = globals().kind(kind).controls;
    for (const ControlRef ref : controls) {
        if (QWidget* w = controlWidget(ref)) widgets.push_back(w);
        forgetControl(ref);
    }
    controls = {};
    return widgets;
}

// Destroying thousands of widgets costs Qt tens of microseconds each: they
// are forgotten and hidden now and destroyed over the next turns.
void retireComponents(const std::vector<K>& kinds) {
    std::vector<QWidget*> widgets;
    for (const K kind : kinds) {
        const std::vector<QWidget*> ofKind = takeComponentsOf(kind);
        widgets.insert(widgets.end(), ofKind.begin(), ofKind.end());
    }
    dropPolishRequestsOf(widgets);
    retireWidgets(widgets);
}

}  // namespace

void destroyAllComponents(ComponentKind kind) { retireComponents({kind}); }

void clearDesignCanvas() {
    DesignerWindow* d = DesignerWindow::instance();
    if (d)
        for (QWidget* grip : d->画板) grip->hide();
    retireComponents({kDestroyOrder.begin(), kDestroyOrder.end()});
    if (d) d->setCaption(QString::fromUtf8("无标题"));
    clearGroupSelectionOutlines();
    forgetDesignPictures();
}

bool canvasHasComponents() {
    for (const KindModel& k : globals().kinds)
        if (!k.controls.empty()) return true;
    return false;
}

}  // namespace tarvel
