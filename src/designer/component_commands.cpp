// Lock, unlock and paste external text.
#include "designer/component_commands.h"

#include "core/globals.h"
#include "designer/component_delete.h"
#include "designer/component_lock.h"
#include "designer/live_component.h"
#include "platform/controls.h"
#include "platform/text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>

namespace tarvel {

namespace {

using K = ComponentKind;

QWidget* liveByHandle(ComponentKind kind, intptr_t handle) {
    for (ControlRef ref : globals().kind(kind).controls)
        if (QWidget* w = controlWidget(ref); w && handleOf(w) == handle) return w;
    return nullptr;
}

// Labels and buttons by the current handle, then the kind the current name
// starts with by its current component's tag: a label captioned "编辑框…"
// marks both itself and the current edit box.
void setPointerOfCurrent(int pointer) {
    const intptr_t handle = globals().currentComponentHandle;
    for (ComponentKind kind : {K::Label, K::Button})
        if (QWidget* w = liveByHandle(kind, handle)) setMousePointer(w, pointer);
    const auto kind = kindOfCurrentName();
    if (!kind) return;
    const QWidget* current = controlWidget(globals().kind(*kind).current);
    if (!current) return;
    const std::string tag = tagOf(current);
    for (ControlRef ref : globals().kind(*kind).controls)
        if (QWidget* w = controlWidget(ref); w && tagOf(w) == tag) {
            setMousePointer(w, pointer);
            return;
        }
}

}  // namespace

void onLockComponentMenuSelected() { setPointerOfCurrent(kLockedMousePointer); }
void onUnlockComponentMenuSelected() { setPointerOfCurrent(0); }

void onPasteExternalTextMenuSelected() {
    const std::string& name = globals().currentComponentName;
    const std::string start = name.substr(0, 6);
    ComponentKind kind;
    if (start == kindWord(K::TextBlock)) kind = K::TextBlock;
    else if (start == kindWord(K::EditBox)) kind = K::EditBox;
    else return;
    auto* edit = qobject_cast<QPlainTextEdit*>(liveByHandle(kind, globals().currentComponentHandle));
    if (edit) edit->setPlainText(QGuiApplication::clipboard()->text());
}

}  // namespace tarvel
