// Key-release nudges, the hot-key feedback and the single hot-key nudge.
#include "designer/nudges.h"

#include "core/globals.h"
#include "designer/arrow_hot_keys.h"
#include "designer/designer_window.h"
#include "designer/group_move.h"
#include "designer/live_component.h"
#include "designer/make_current.h"
#include "designer/move_commit.h"
#include "designer/resize_grips.h"
#include "platform/controls.h"

#include <QWidget>

#include <algorithm>
#include <deque>

namespace tarvel {
namespace {

using K = ComponentKind;

// Nudges waiting their turn. While running is true, a call of runNudgeInTurn further up the stack
// is emptying pending, so a nested call only has to add to it.
struct NudgeQueue {
    bool running = false;
    std::deque<std::function<void()>> pending;
};

// One queue for key releases and hot keys alike, so that a nudge of one sort also waits for a
// nudge of the other.
NudgeQueue& nudgeQueue() {
    static NudgeQueue queue;
    return queue;
}

bool isListed(ComponentKind kind, ControlRef ref) {
    const std::vector<ControlRef>& controls = globals().kind(kind).controls;
    return std::find(controls.begin(), controls.end(), ref) != controls.end();
}

// The kind's current component while it is live and one of the kind's own;
// a button only while it is the component last pressed.
QWidget* nudgedComponent(ComponentKind kind) {
    const ControlRef ref = globals().kind(kind).current;
    QWidget* w = controlWidget(ref);
    if (!w || !isListed(kind, ref)) return nullptr;
    if (kind == K::Button && handleOf(w) != globals().currentComponentHandle) return nullptr;
    return w;
}

void nudge(ComponentKind kind, QWidget* w, QPoint step) {
    // The move comes first: the grid and the commit both read the position back from the widget.
    w->move(w->pos() + step);
    showPositionInGrid(w);
    commitComponentPosition(kind, w);
}

// The arrow's hot key, which fired on its press, moved the group with this
// member in it: the release must not move it a second step.
bool movedWithItsGroup(ComponentKind kind, const QWidget* w) {
    const DesignerWindow* d = DesignerWindow::instance();
    // Without registered hot keys no press has moved the group, so the release has to make the
    // step itself.
    if (!d || !d->hotKeys().isRegistered()) return false;
    const std::vector<ControlRef>& members = globals().kind(kind).selected;
    return std::find(members.begin(), members.end(), controlRefOf(w)) != members.end();
}

bool nudgedByHotKey(ComponentKind kind) { return kind == K::Label || kind == K::PictureBox || kind == K::RectBar; }

}  // namespace

// If B arrives while A is inside run(), B's call queues it and returns at once; the loop in A's
// call then runs B after A has finished. Nudges therefore run in order of arrival and never inside
// one another.
void runNudgeInTurn(std::function<void()> next) {
    NudgeQueue& q = nudgeQueue();
    q.pending.push_back(std::move(next));
    if (q.running) return;
    q.running = true;
    while (!q.pending.empty()) {
        // Taken out of the queue before it runs, because a nested call may push to the deque
        // meanwhile.
        const std::function<void()> run = std::move(q.pending.front());
        q.pending.pop_front();
        run();
    }
    q.running = false;
}

void onComponentKeyReleased(ComponentKind kind, int virtualKey) {
    showLivePreviewPage();
    // The component is looked up when the turn comes, not at the key release, so a queued nudge
    // starts from the place the one before it left.
    runNudgeInTurn([kind, virtualKey] {
        QWidget* w = nudgedComponent(kind);
        if (!w) return;
        const QPoint step = nudgeStep(virtualKey);
        if (!step.isNull() && !movedWithItsGroup(kind, w)) nudge(kind, w, step);
        placeGripsAround(controlRefOf(w));
    });
}

void nudgeCurrentByHotKey(int32_t id) {
    const std::optional<ComponentKind> kind = currentComponentKind();
    QWidget* w = currentComponentWidget();
    if (!kind || !w || !nudgedByHotKey(*kind) || !isListed(*kind, controlRefOf(w))) return;
    const QPoint step = nudgeStep(virtualKeyOfArrowHotKey(id));
    if (step.isNull()) return;
    nudge(*kind, w, step);
    placeGripsAround(controlRefOf(w));
}

void onArrowHotKeyFeedback(int32_t id) {
    showLivePreviewPage();
    // Group or single is likewise decided when the turn comes.
    runNudgeInTurn([id] {
        if (groupSelectionExists()) nudgeGroupByHotKey(id);
        else nudgeCurrentByHotKey(id);
    });
}

void connectArrowHotKeyFeedback(DesignerWindow& designer) {
    QObject::connect(&designer, &DesignerWindow::hotKeyFeedback, &designer, [](int32_t id) { onArrowHotKeyFeedback(id); });
}

}  // namespace tarvel
