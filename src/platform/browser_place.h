// A page browser shown in a window of its own inside a widget of the main
// window. The browser draws through GL, and a window whose tree first gains
// such a browser is made anew for it, going black for a moment; its own
// window is made for GL from the start, so the main window is never made anew.
#pragma once

#include <QWidget>

#include <memory>

class QWebEngineView;
class QWindow;

namespace tarvel {

class BrowserPlace : public QWidget {
public:
    // A browser made by makePageBrowser, shown here at this widget's size.
    explicit BrowserPlace(QWidget* parent);
    ~BrowserPlace() override;

    QWebEngineView* view() const { return view_; }
    // Where the browser is shown in the parent; the browser takes the size at
    // once, also while this widget is hidden and hears no resize.
    void setPlace(const QRect& geometry);
    // The browser's own window; null until the browser's drawing surface
    // exists, as the window is made for it only then, and on a platform that
    // puts no window inside another, where the browser lies in this widget.
    QWindow* browserWindow() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showBrowserWindow();
    void fitBrowser();

    std::unique_ptr<QWidget> host_;  // the window the browser lies in, if any
    QWebEngineView* view_ = nullptr;
    QWidget* container_ = nullptr;
};

}  // namespace tarvel
