// The mode switch behind currentCodeMode.
#include "designer/mode_switch.h"

#include <QAbstractButton>
#include <QPointer>

namespace tarvel {
namespace {

QPointer<QAbstractButton>& modeSwitch() {
    static QPointer<QAbstractButton> box;
    return box;
}

}  // namespace

CodeMode currentCodeMode() {
    const QAbstractButton* box = modeSwitch();
    if (!box) return CodeMode::Chinese;
    return box->isChecked() ? CodeMode::Chinese : CodeMode::English;
}

void setChineseModeSwitch(QAbstractButton* box) { modeSwitch() = box; }

}  // namespace tarvel
