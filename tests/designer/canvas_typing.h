// The user's typing into a canvas text block or edit box: a click on it,
// the characters as an input method sends them, Return between lines.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace tarvel::test {

// A press and a release as the user's click arrives.
inline void clickAt(QWidget* at, QPoint pos) {
    QTest::mousePress(at, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(at, Qt::LeftButton, {}, pos);
}

// utf8: "\n" for Return.
inline void typeIntoCanvasText(QPlainTextEdit* edit, const char* utf8) {
    clickAt(edit->viewport(), {5, 5});
    ASSERT_TRUE(edit->hasFocus());
    const QStringList lines = QString::fromUtf8(utf8).split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) QTest::keyClick(edit, Qt::Key_Return);
        for (const QChar ch : lines[i]) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(edit, &key);
        }
    }
}

}  // namespace tarvel::test
