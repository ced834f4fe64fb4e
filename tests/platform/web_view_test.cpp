// Local GB2312 pages in the embedded browser: read as GBK, and each showing
// of an unchanged address brings the file as it is now.
#include "platform/web_view.h"

#include "platform/files.h"
#include "platform/text.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebEngineView>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

std::string pageWithTitle(const char* utf8Title, size_t bodyBytes) {
    std::string body;
    const std::string word = gb("页面内容");
    while (body.size() < bodyBytes) body += word;
    return "<HTML>\r\n<HEAD>\r\n<TITLE>" + gb(utf8Title) + "</TITLE>\r\n</HEAD>\r\n<BODY>\r\n" + body +
           "\r\n</BODY>\r\n</HTML>\r\n";
}

struct Case {
    const char* name;
    size_t bodyBytes;
};
// A short page, and one too large to hand over directly.
const Case kCases[] = {{"short", 0}, {"large", 2200 * 1024}};

TEST(LocalPageView, ShowsEachWriteOfTheSameFileAsGbk) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = toGb(dir.path()) + gb("/测试.html");
    QWebEngineView view;
    view.resize(300, 200);
    QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        for (const char* title : {"第一页", "第二页"}) {
            SCOPED_TRACE(title);
            ASSERT_TRUE(writeFileBytes(path, pageWithTitle(title, c.bodyBytes)));
            loaded.clear();
            showLocalPage(view, path);
            ASSERT_TRUE(loaded.wait(30000));
            EXPECT_TRUE(loaded.takeFirst().at(0).toBool());
            EXPECT_EQ(view.url(), QUrl::fromLocalFile(fromGb(path)));
            EXPECT_TRUE(QTest::qWaitFor([&] { return view.title() == QString::fromUtf8(title); }, 10000))
                << view.title().toStdString();
        }
    }
}

}  // namespace
}  // namespace tarvel
