// The rubber band: the press on the canvas, the drawing overlay 画组件_画板
// that holds the mouse and shows a snapshot of the canvas with a dotted focus
// rectangle, and the release that selects a group or creates a component.
#pragma once

#include "core/globals.h"

#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <optional>

namespace tarvel {

// The band from the press point to the current point; a band of no width or
// height keeps both points unordered.
RubberBandRect normalisedBand(QPoint start, QPoint current);

class DrawingOverlay : public QWidget {
    Q_OBJECT
public:
    explicit DrawingOverlay(QWidget* canvas);
    // Lays the overlay over the whole canvas with its snapshot, shown, holding the mouse.
    void cover(QWidget* canvas);
    void uncover();
    void setBand(std::optional<RubberBandRect> band);
    std::optional<RubberBandRect> band() const { return band_; }
    const QPixmap& snapshot() const { return snapshot_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap snapshot_;
    std::optional<RubberBandRect> band_;
};

// Points are canvas coordinates (DesignerWindow::toCanvas).
void onCanvasLeftPressed(QPoint canvasPos);
void onCanvasOverlayMouseMoved(QPoint canvasPos);
void onCanvasOverlayLeftReleased(QPoint canvasPos);

// Connects the designer's canvas press to the band.
void connectRubberBand(class DesignerWindow& designer);

}  // namespace tarvel
