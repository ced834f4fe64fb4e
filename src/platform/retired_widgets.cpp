// Retired widgets and their slice-by-slice destruction.
#include "platform/retired_widgets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

namespace tarvel {
namespace {

// Long enough to free a few hundred components, short enough not to be felt.
constexpr int kSliceMilliseconds = 8;
// While a mouse button is held the slices wait, looking again this often,
// and as long again after its release.
constexpr int kHeldMouseWaitMilliseconds = 30;
constexpr int kLongestHoldMilliseconds = 5000;

class RetiredWidgets : public QObject {
public:
    RetiredWidgets() : QObject(QCoreApplication::instance()) {
        slice_.setSingleShot(true);
        held_.start();
        connect(&slice_, &QTimer::timeout, this, [this] { destroySlice(); });
    }

    void take(const std::vector<QWidget*>& widgets) {
        for (QWidget* w : widgets) {
            if (!w) continue;
            // Hiding the focus would hand it on, maybe to the next widget
            // being retired, and so on down the list.
            if (QWidget* f = QApplication::focusWidget(); f && (f == w || w->isAncestorOf(f))) f->clearFocus();
            w->hide();
            waiting_.emplace_back(w);
        }
        held_.start();
        if (!waiting_.empty()) slice_.start(0);
    }

    size_t destroyAll() {
        const size_t n = count();
        while (count()) destroyNext();
        slice_.stop();
        return n;
    }

    size_t count() const { return waiting_.size() - next_; }

private:
    // In the order they were retired.
    void destroyNext() {
        delete waiting_[next_++].data();
        if (next_ == waiting_.size()) {
            waiting_.clear();
            next_ = 0;
        }
    }

    void destroySlice() {
        // A press, drag or band in progress gets every turn to itself: a
        // page just replaced would add a slice to each of its frames. (A
        // button the window system never reports let go stops no one long.)
        const bool holding =
            QGuiApplication::mouseButtons() != Qt::NoButton && held_.elapsed() < kLongestHoldMilliseconds;
        // Once more after the release, so the gesture's last repaint has its turns too.
        if (holding || waitedForRelease_ != holding) {
            waitedForRelease_ = holding;
            slice_.start(kHeldMouseWaitMilliseconds);
            return;
        }
        held_.start();
        QElapsedTimer clock;
        clock.start();
        while (count() && clock.elapsed() < kSliceMilliseconds) destroyNext();
        if (count()) slice_.start(0);
    }

    std::vector<QPointer<QWidget>> waiting_;
    size_t next_ = 0;
    QTimer slice_;
    QElapsedTimer held_;  // since the last slice ran or widgets came
    bool waitedForRelease_ = false;
};

QPointer<RetiredWidgets>& current() {
    static QPointer<RetiredWidgets> r;
    return r;
}

}  // namespace

void retireWidgets(const std::vector<QWidget*>& widgets) {
    QPointer<RetiredWidgets>& r = current();
    if (!r) r = new RetiredWidgets;
    r->take(widgets);
}

size_t destroyRetiredWidgets() { return current() ? current()->destroyAll() : 0; }

size_t retiredWidgetCount() { return current() ? current()->count() : 0; }

}  // namespace tarvel
