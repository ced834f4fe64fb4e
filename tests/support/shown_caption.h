// What a button, radio button or check box shows of its caption: Qt draws
// the text with "&" as the mark of a shortcut letter.
#pragma once

#include <QAbstractButton>
#include <QFontMetrics>
#include <QKeySequence>
#include <QString>

namespace tarvel::test {

// The button draws the typed caption itself, and no letter of it is a shortcut.
inline bool showsAsTyped(const QAbstractButton& button, const QString& typed) {
    const QFontMetrics metrics(button.font());
    return QKeySequence::mnemonic(button.text()).isEmpty() &&
           metrics.size(Qt::TextShowMnemonic, button.text()) == metrics.size(0, typed);
}

}  // namespace tarvel::test
