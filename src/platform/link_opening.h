// A shown page's way to the web: a link goes to the desktop's browser only
// after the user's own press and release on the view, never from a script.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QUrl>

class QWebEnginePage;
class QWidget;

namespace tarvel {

// The user's last press and release on a view.
struct UserClick {
    qint64 releasedAtMs = -1;  // -1: none yet
    QUrl link;                 // the link under the pointer then; empty for a key or off a link
    bool opened = false;       // the click's link went to the browser
    bool asked = false;        // the user was asked about an address since the click
};

enum class LinkVerdict { Open, Ask, Refuse };

// How long after the release a navigation still follows from the click.
constexpr qint64 kUserClickMs = 2000;

// What becomes of a page's navigation to a web address at nowMs. Shortly
// after the user's click the link clicked opens, once; another address then
// (a script ran in the click, or a key was pressed) is asked about, once a
// click. Without a click nothing opens: a script's click, a timer, a
// location change.
LinkVerdict linkVerdict(const UserClick& click, const QUrl& url, qint64 nowMs);

// The question before an address the user's click may not have meant (GB2312).
std::string linkQuestion(const QUrl& url);

// Watches a view's input and its page's hovered links; the page hands it
// every link navigation to a web address, which never loads in the view.
class LinkOpener : public QObject {
public:
    LinkOpener(QWebEnginePage& page, QWidget& view);
    void followed(const QUrl& url);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QObject* child);
    void clicked(const QUrl& link);

    QElapsedTimer clock_;
    UserClick click_;
    QUrl hovered_;
    bool pressed_ = false;
};

}  // namespace tarvel
