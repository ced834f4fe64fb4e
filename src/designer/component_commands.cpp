// Lock, unlock and paste external text.
#include "designer/component_commands.h"

#include "core/globals.h"
#include "designer/component_lock.h"
#include "designer/make_current.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>

namespace tarvel {

namespace {

using K = ComponentKind;

// The current component only: after a press on the page, nothing.
void setPointerOfCurrent(int pointer) {
    if (QWidget* w = currentComponentWidget()) setMousePointer(w, pointer);
}

}  // namespace

void onLockComponentMenuSelected() { setPointerOfCurrent(kLockedMousePointer); }
void onUnlockComponentMenuSelected() { setPointerOfCurrent(0); }

void onPasteExternalTextMenuSelected() {
    const auto kind = currentComponentKind();
    if (kind != K::TextBlock && kind != K::EditBox) return;
    if (auto* edit = qobject_cast<QPlainTextEdit*>(currentComponentWidget()))
        edit->setPlainText(QGuiApplication::clipboard()->text());
}

}  // namespace tarvel
