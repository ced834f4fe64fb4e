// The generated page of a mixed design in the embedded browser: every
// component stands where the design puts it.
#include "codegen/page_english.h"

#include "mixed_english_design.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tarvel {
namespace {

// The page-relative left and top of every element with an id, or an empty
// array when the script did not answer.
QJsonArray elementPositions(QWebEngineView& view) {
    QJsonArray result;
    bool done = false;
    view.page()->runJavaScript(
        "JSON.stringify([...document.querySelectorAll('[id]')].map(e => {"
        " const r = e.getBoundingClientRect(); return [e.id, Math.round(r.left), Math.round(r.top)]; }))",
        [&](const QVariant& v) {
            result = QJsonDocument::fromJson(v.toString().toUtf8()).array();
            done = true;
        });
    for (int waited = 0; !done && waited < 10000; waited += 20) QTest::qWait(20);
    return result;
}

TEST(PageEnglishBrowser, ComponentsStandWhereTheDesignPutsThem) {
    const std::string page = buildPageEnglish(test::mixedDesign());
    QWebEngineView view;
    view.resize(480, 300);
    QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
    view.setHtml(fromGb(page));
    view.show();
    ASSERT_TRUE(loaded.wait(30000));
    ASSERT_TRUE(loaded.takeFirst().at(0).toBool());

    const std::pair<const char*, QPoint> expected[] = {
        {"编辑框1", {20, 20}},   {"标签1", {20, 80}},    {"按钮1", {20, 110}},   {"单选框1", {200, 20}},
        {"选择框1", {230, 20}},  {"组合框1", {200, 60}}, {"文本框1", {200, 100}}, {"文本框2", {320, 100}},
        {"图片框1", {20, 160}},  {"播放器1", {100, 160}}, {"表格1", {200, 160}},  {"表格2", {300, 160}},
        {"矩形条1", {20, 240}},
    };
    const QJsonArray positions = elementPositions(view);
    ASSERT_EQ(positions.size(), static_cast<qsizetype>(std::size(expected)));
    for (const auto& [name, at] : expected) {
        SCOPED_TRACE(name);
        bool found = false;
        for (const QJsonValue& p : positions) {
            const QJsonArray row = p.toArray();
            if (row.at(0).toString() != QString::fromUtf8(name)) continue;
            found = true;
            EXPECT_EQ(QPoint(row.at(1).toInt(), row.at(2).toInt()), at);
        }
        EXPECT_TRUE(found);
    }
    // TARVEL_SCREENSHOT_DIR keeps a picture of the page for a person to look at.
    if (const char* dir = std::getenv("TARVEL_SCREENSHOT_DIR")) {
        QTest::qWait(500);
        view.grab().save(QString::fromUtf8(dir) + "/english_page.png");
    }
}

}  // namespace
}  // namespace tarvel
