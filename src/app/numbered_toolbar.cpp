// Numbered toolbar buttons over QToolBar actions.
#include "app/numbered_toolbar.h"

#include <QAction>

namespace tarvel {

NumberedToolBar::NumberedToolBar(QWidget* parent) : QToolBar(parent) {
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(16, 16));
}

int NumberedToolBar::addButton(const QString& caption, const QString& hint, const QIcon& icon) {
    const int number = count();
    QAction* action = addAction(icon, caption.isEmpty() ? hint : caption);
    if (!hint.isEmpty()) action->setToolTip(hint);
    action->setObjectName(QStringLiteral("button%1").arg(number));
    connect(action, &QAction::triggered, this, [this, number] { emit buttonClicked(number); });
    buttons_.push_back(action);
    hints_.push_back(hint);
    return number;
}

QAction* NumberedToolBar::button(int number) const {
    if (number < 0 || number >= count()) return nullptr;
    return buttons_[static_cast<size_t>(number)];
}

void NumberedToolBar::setButtonEnabled(int number, bool enabled) {
    if (QAction* a = button(number)) a->setEnabled(enabled);
}

bool NumberedToolBar::buttonEnabled(int number) const {
    const QAction* a = button(number);
    return a && a->isEnabled();
}

QString NumberedToolBar::hint(int number) const {
    return button(number) ? hints_[static_cast<size_t>(number)] : QString();
}

}  // namespace tarvel
