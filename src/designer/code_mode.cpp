// The mode switch behind currentCodeMode.
#include "designer/code_mode.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace tarvel {
namespace {

QPointer<QAbstractButton>& modeSwitch() {
    static QPointer<QAbstractButton> box;
    return box;
}

QAbstractButton* findSwitch() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* box = top->findChild<QAbstractButton*>(QStringLiteral("中文模式_选择框"))) return box;
    return nullptr;
}

}  // namespace

CodeMode currentCodeMode() {
    auto& box = modeSwitch();
    if (!box) box = findSwitch();
    if (!box) return CodeMode::Chinese;
    return box->isChecked() ? CodeMode::Chinese : CodeMode::English;
}

void setChineseModeSwitch(QAbstractButton* box) { modeSwitch() = box; }

}  // namespace tarvel
