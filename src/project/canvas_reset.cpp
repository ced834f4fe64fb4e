// Canvas reset: grips, live components, page title and outlines.
#include "project/canvas_reset.h"

#include "core/globals.h"
#include "designer/designer_window.h"
#include "designer/group_selection.h"
#include "platform/controls.h"

#include <QApplication>

#include <array>
#include <unordered_set>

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

bool insideAny(const QWidget* w, const std::unordered_set<const QWidget*>& controls) {
    for (; w; w = w->isWindow() ? nullptr : w->parentWidget())
        if (controls.count(w)) return true;
    return false;
}

// Qt scans its whole queue of posted events for every destroyed widget that
// still has one queued, and every new widget queues a polish request: controls
// made in the same turn as the clear made it quadratic. The requests go in one
// pass and come back for every widget that stays and is not polished yet.
void dropPolishRequestsOf(const std::unordered_set<const QWidget*>& controls) {
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
    for (QWidget* w : QApplication::allWidgets())
        if (!w->testAttribute(Qt::WA_WState_Polished) && !insideAny(w, controls))
            QCoreApplication::postEvent(w, new QEvent(QEvent::PolishRequest));
}

void dropPolishRequestsOfAllComponents() {
    std::unordered_set<const QWidget*> controls;
    for (const KindModel& k : globals().kinds)
        for (const ControlRef ref : k.controls)
            if (const QWidget* w = controlWidget(ref)) controls.insert(w);
    if (!controls.empty()) dropPolishRequestsOf(controls);
}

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
    dropPolishRequestsOfAllComponents();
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
