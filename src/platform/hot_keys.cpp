// Hot keys through one application-wide event filter. Reports reach the
// handler whichever widget has the focus. The key goes on to a focused
// text field or editor, which would be useless without its arrows, and is
// taken from every other widget, as a registered hot key is.
#include "platform/hot_keys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <Qsci/qsciscintilla.h>

#include <algorithm>
#include <map>
#include <vector>

namespace tarvel {
namespace {

struct Registration {
    int32_t owner = 0;
    int32_t id = 0;
    int modifiers = 0;
    int qtKey = 0;
    HotKeyHandler handler;
    HotKeyGate gate;
};

constexpr int32_t kFirstId = 33001;

std::vector<Registration>& registrations() {
    static std::vector<Registration> r;
    return r;
}

std::map<int32_t, int32_t>& nextIds() {
    static std::map<int32_t, int32_t> n;
    return n;
}

int modifierBits(Qt::KeyboardModifiers m) {
    int bits = 0;
    if (m & Qt::AltModifier) bits |= HotKeyAlt;
    if (m & Qt::ControlModifier) bits |= HotKeyControl;
    if (m & Qt::ShiftModifier) bits |= HotKeyShift;
    if (m & Qt::MetaModifier) bits |= HotKeyWin;
    return bits;
}

bool editsText(const QWidget* w) {
    if (!w) return false;
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
        qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QsciScintilla*>(w))
        return true;
    const auto* combo = qobject_cast<const QComboBox*>(w);
    return combo && combo->isEditable();
}

// A focus widget may be the viewport or line edit inside an editor.
bool focusEditsText() {
    for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (editsText(w)) return true;
    return false;
}

class HotKeyFilter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
        // Every widget up the chain sees the press; act on the first only:
        // the focus widget, or the window when nothing has the focus.
        const QWidget* first = QApplication::focusWidget();
        if (first ? watched != first : !static_cast<QWidget*>(watched)->isWindow()) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const int mods = modifierBits(key->modifiers() & ~Qt::KeypadModifier);
        std::vector<std::pair<HotKeyHandler, int32_t>> due;
        bool gated = false;
        for (const Registration& r : registrations()) {
            if (r.qtKey != key->key() || r.modifiers != mods || (r.gate && !r.gate())) continue;
            due.emplace_back(r.handler, r.id);
            gated = gated || bool(r.gate);
        }
        if (due.empty()) return false;
        // A gate that let the key through has already judged the focus.
        const bool passOn = !gated && focusEditsText();
        for (auto& [handler, id] : due) handler(id);
        return !passOn;
    }
};

void ensureFilter() {
    static HotKeyFilter* filter = nullptr;
    if (filter || !qApp) return;
    filter = new HotKeyFilter;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace

int qtKeyOfVirtualKey(int vk) {
    if (vk >= 0x41 && vk <= 0x5A) return Qt::Key_A + (vk - 0x41);
    if (vk >= 0x30 && vk <= 0x39) return Qt::Key_0 + (vk - 0x30);
    if (vk >= 0x70 && vk <= 0x7B) return Qt::Key_F1 + (vk - 0x70);
    switch (vk) {
    case 37: return Qt::Key_Left;
    case 38: return Qt::Key_Up;
    case 39: return Qt::Key_Right;
    case 40: return Qt::Key_Down;
    case 0x0D: return Qt::Key_Return;
    case 0x1B: return Qt::Key_Escape;
    case 0x20: return Qt::Key_Space;
    case 0x2E: return Qt::Key_Delete;
    default: return 0;
    }
}

int32_t registerHotKey(int32_t ownerWindow, int modifiers, int virtualKey, HotKeyHandler handler,
                       HotKeyGate gate) {
    const int qtKey = qtKeyOfVirtualKey(virtualKey);
    if (!qtKey || !handler) return 0;
    for (const Registration& r : registrations())
        if (r.qtKey == qtKey && r.modifiers == modifiers) return 0;  // held already
    ensureFilter();
    // An owner that holds no key any more numbers its next ones afresh.
    const bool holdsAny = std::any_of(registrations().begin(), registrations().end(),
                                      [&](const Registration& r) { return r.owner == ownerWindow; });
    if (!holdsAny) nextIds()[ownerWindow] = kFirstId;
    auto [it, fresh] = nextIds().try_emplace(ownerWindow, kFirstId);
    const int32_t id = it->second++;
    registrations().push_back({ownerWindow, id, modifiers, qtKey, std::move(handler), std::move(gate)});
    return id;
}

bool unregisterHotKey(int32_t ownerWindow, int32_t id) {
    return std::erase_if(registrations(), [&](const Registration& r) {
               return r.owner == ownerWindow && r.id == id;
           }) > 0;
}

}  // namespace tarvel
