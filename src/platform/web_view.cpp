// Local pages in the embedded browser.
#include "platform/web_view.h"

#include "platform/files.h"
#include "platform/text.h"

#include <QUrl>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace tarvel {
namespace {

// The browser takes content handed over directly up to this size.
constexpr size_t kContentLimit = 2 * 1024 * 1024 - 64 * 1024;

}  // namespace

void useGbkDefaultEncoding(QWebEngineView& view) {
    view.settings()->setDefaultTextEncoding(QStringLiteral("GBK"));
}

void showLocalPage(QWebEngineView& view, const std::string& gbPath) {
    useGbkDefaultEncoding(view);
    const QUrl url = QUrl::fromLocalFile(fromGb(toNativeSeparators(gbPath)));
    // For local files the browser guesses the encoding and takes a short
    // GB2312 page for Western text; handed over with its charset it cannot.
    const std::optional<std::string> bytes = readFileBytes(gbPath);
    if (bytes && bytes->size() < kContentLimit) {
        view.setContent(QByteArray::fromStdString(*bytes), QStringLiteral("text/html;charset=GBK"), url);
        return;
    }
    // Loading the address again reads the file anew; a reload would repeat
    // content handed over before.
    view.setUrl(url);
}

}  // namespace tarvel
