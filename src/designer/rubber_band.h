// The rubber band: the press on the canvas, the drawing overlay 画组件_画板
// that holds the mouse and shows a snapshot of the canvas with a dotted focus
// rectangle, and the release that selects a group or creates a component.
#pragma once

#include "core/globals.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <optional>

namespace tarvel {

// The band from the press point to the current point; a band of no width or
// height keeps both points unordered.
RubberBandRect normalisedBand(QPoint start, QPoint current);

// Opaque over the canvas, it shows the canvas as the window last painted it,
// so neither the press, the band's moves nor the release repaint the
// components below: a move repaints the band's old and new edges from the
// snapshot, the release the canvas along the band's last edges.
class DrawingOverlay : public QWidget {
    Q_OBJECT
public:
    explicit DrawingOverlay(QWidget* canvas);
    // Lays the overlay over the whole canvas with its snapshot, shown, holding the mouse.
    void cover(QWidget* canvas);
    // Hidden, the canvas shows again; the mouse stays held until uncover().
    void lift();
    void uncover();
    // Repaints the edges of the band shown and of the new one at once.
    void setBand(std::optional<RubberBandRect> band);
    std::optional<RubberBandRect> band() const { return band_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage snapshot_;
    QRect snapshotPlace_;  // where the snapshot lies on the canvas
    std::optional<RubberBandRect> band_;
    std::optional<RubberBandRect> paintedBand_;  // as the window shows it
};

// The pixels the dotted focus rectangle of a band covers, none for a band of
// no width or height.
QRegion bandEdges(std::optional<RubberBandRect> band);

// Points are canvas coordinates (DesignerWindow::toCanvas).
void onCanvasLeftPressed(QPoint canvasPos);
void onCanvasOverlayMouseMoved(QPoint canvasPos);
void onCanvasOverlayLeftReleased(QPoint canvasPos);

// Connects the designer's canvas press to the band.
void connectRubberBand(class DesignerWindow& designer);

}  // namespace tarvel
