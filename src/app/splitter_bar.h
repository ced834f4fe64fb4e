// The horizontal splitter bar 分隔条1: dragged with the mouse, it reports the
// new top once per completed drag; the main window's layout does the rest.
#pragma once

#include <QFrame>

namespace tarvel {

class SplitterBar : public QFrame {
    Q_OBJECT
public:
    explicit SplitterBar(QWidget* parent = nullptr);

signals:
    // y: the bar's new top in its parent's coordinates.
    void dragged(int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int grabOffset_ = 0;
    bool dragging_ = false;
};

}  // namespace tarvel
