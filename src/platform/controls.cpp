// The control registry behind ControlRef.
#include "platform/controls.h"

#include <algorithm>
#include <unordered_map>

namespace tarvel {
namespace {

struct Registry {
    std::unordered_map<int32_t, QPointer<QWidget>> widgets;
    size_t sweepAt = 64;
    int32_t nextControl = 1;
    int32_t nextHandle = 0x10000;
};

Registry& registry() {
    static Registry r;
    return r;
}

// A destroyed widget's entry goes at the next lookup of its reference; those
// never looked up again (a cleared canvas's thousands) go once the table has
// doubled since the last sweep, so it stays in proportion to the live widgets.
void sweepIfGrown(Registry& r) {
    if (r.widgets.size() < r.sweepAt) return;
    std::erase_if(r.widgets, [](const auto& entry) { return entry.second.isNull(); });
    r.sweepAt = std::max<size_t>(64, 2 * r.widgets.size());
}

const char* kRefProperty = "tarvelControlRef";

}  // namespace

ControlRef registerControl(QWidget* widget, int32_t window) {
    Registry& r = registry();
    sweepIfGrown(r);
    const ControlRef ref{window, r.nextControl++};
    r.widgets[ref.control] = widget;
    widget->setProperty(kRefProperty, QVariant::fromValue(qint64(ref.window) << 32 | uint32_t(ref.control)));
    return ref;
}

QWidget* controlWidget(ControlRef ref) {
    if (ref.isNull()) return nullptr;
    Registry& r = registry();
    auto it = r.widgets.find(ref.control);
    if (it == r.widgets.end()) return nullptr;
    if (it->second.isNull()) {
        r.widgets.erase(it);
        return nullptr;
    }
    return it->second.data();
}

bool isLive(ControlRef ref) { return controlWidget(ref) != nullptr; }

void forgetControl(ControlRef ref) {
    if (!ref.isNull()) registry().widgets.erase(ref.control);
}

ControlRef controlRefOf(const QWidget* widget) {
    if (!widget) return {};
    const QVariant v = widget->property(kRefProperty);
    if (!v.isValid()) return {};
    const qint64 packed = v.toLongLong();
    return {static_cast<int32_t>(packed >> 32), static_cast<int32_t>(packed & 0xffffffff)};
}

size_t registeredControlCount() { return registry().widgets.size(); }

int32_t newWindowHandle() { return registry().nextHandle++; }

}  // namespace tarvel
