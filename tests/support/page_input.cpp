// Script answers and real clicks on a shown page.
#include "support/page_input.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace tarvel::test {

// Reads values out of a live page and clicks on it, running the event loop until the browser
// answers. The click first asks the JSON reader for the element's place and link, moves the
// pointer there, waits for the page to notice, and only then presses and releases.
QJsonObject pageJson(QWebEngineView& view, const QString& script) {
    QString json;
    view.page()->runJavaScript(script, [&](const QVariant& v) { json = v.toString(); });
    if (!QTest::qWaitFor([&] { return !json.isEmpty(); }, 10000)) return {};
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

void clickOnPage(QWebEngineView& view, const char* id) {
    // The id goes in as a bare script name, which browsers resolve to the element of that id, so
    // it must be a valid identifier.
    const QJsonObject box = pageJson(
        view, QStringLiteral("JSON.stringify({x: %1.getBoundingClientRect().x, y: %1.getBoundingClientRect().y,"
                             " href: %1.href || ''})").arg(QString::fromLatin1(id)));
    QWidget* surface = view.focusProxy();
    ASSERT_NE(surface, nullptr);
    ASSERT_FALSE(box.isEmpty()) << id;
    // Three pixels inside the corner, not on the edge: x 10.6 becomes 13.
    const QPoint at(int(box["x"].toDouble()) + 3, int(box["y"].toDouble()) + 3);
    QString hovered;
    const auto connection = QObject::connect(view.page(), &QWebEnginePage::linkHovered,
                                             [&](const QString& url) { hovered = url; });
    // From elsewhere: a move to where the pointer already is goes unseen.
    QTest::mouseMove(surface, at + QPoint(0, 60));
    QTest::mouseMove(surface, at);
    const QString href = box["href"].toString();
    // Without a link no hover signal will come, so a fixed pause stands in for it.
    if (href.isEmpty()) QTest::qWait(200);
    else EXPECT_TRUE(QTest::qWaitFor([&] { return hovered == href; }, 5000)) << hovered.toStdString();
    QObject::disconnect(connection);
    QTest::mousePress(surface, Qt::LeftButton, {}, at);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, at);
}

}  // namespace tarvel::test
