// Catches what the program hands the desktop to open (file, web and mail
// addresses), so no browser or file manager starts during a test.
#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

#include <array>
#include <ostream>
#include <vector>

namespace tarvel::test {

class OpenedUrls : public QObject {
    Q_OBJECT
public:
    OpenedUrls() {
        for (const char* scheme : kSchemes) QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~OpenedUrls() override {
        for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(scheme);
    }
    std::vector<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.push_back(url); }

private:
    static constexpr std::array<const char*, 4> kSchemes{"file", "http", "https", "mailto"};
};

}  // namespace tarvel::test

// Failures name the addresses.
inline void PrintTo(const QUrl& url, std::ostream* out) { *out << url.toString().toStdString(); }
