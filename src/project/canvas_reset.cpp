// Canvas reset: grips, live components, page title and outlines.
#include "project/canvas_reset.h"

#include "core/globals.h"
#include "designer/designer_window.h"
#include "designer/group_selection.h"
#include "platform/controls.h"

#include <array>

namespace tarvel {
namespace {

using K = ComponentKind;

// The order the components are destroyed in.
constexpr std::array<K, kKindCount> kDestroyOrder{K::Label,    K::Button, K::EditBox,   K::PictureBox,
                                                  K::RadioButton, K::CheckBox, K::Player, K::TextBlock,
                                                  K::Table,    K::ComboBox, K::RectBar};

// Every kind is tested for life first: a control the user already deleted
// is gone, and destroying it again would crash.
void destroyControl(ControlRef ref) { delete controlWidget(ref); }

}  // namespace

void destroyAllComponents(ComponentKind kind) {
    std::vector<ControlRef>& controls = globals().kind(kind).controls;
    for (const ControlRef ref : controls) destroyControl(ref);
    controls = {};
}

void clearDesignCanvas() {
    DesignerWindow* d = DesignerWindow::instance();
    if (d)
        for (QWidget* grip : d->画板) grip->hide();
    for (const K kind : kDestroyOrder) destroyAllComponents(kind);
    if (d) d->setCaption(QString::fromUtf8("无标题"));
    clearGroupSelectionOutlines();
}

bool canvasHasComponents() {
    for (const KindModel& k : globals().kinds)
        if (!k.controls.empty()) return true;
    return false;
}

}  // namespace tarvel
