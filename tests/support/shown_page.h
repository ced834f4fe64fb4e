// Asking the page an embedded browser shows: a script expression's value as
// JSON, read from the loaded page itself.
#pragma once

#include <QString>
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace tarvel::test {

// One answer of the shown page; empty when the script gave none in time.
inline QString shownPageAnswerNow(QWebEngineView& view, const QString& expression) {
    QString json;
    view.page()->runJavaScript(QStringLiteral("JSON.stringify(%1)").arg(expression),
                               [&](const QVariant& v) { json = v.toString(); });
    return QTest::qWaitFor([&] { return !json.isEmpty(); }, 5000) ? json : QString();
}

// The answer once it is no longer the empty text (the page is still loading
// its parts); empty on a time-out.
inline QString shownPageAnswer(QWebEngineView& view, const QString& expression) {
    QString json;
    const auto ask = [&] {
        json = shownPageAnswerNow(view, expression);
        return !json.isEmpty() && json != "\"\"";
    };
    return QTest::qWaitFor(ask, 15000) ? json : QString();
}

}  // namespace tarvel::test
