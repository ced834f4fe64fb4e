// Screen reads through QScreen; a one-pixel grab at the asked position.
#include "platform/screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

namespace tarvel {

QPoint mouseScreenPosition() { return QCursor::pos(); }

ScreenColour screenPixelColour(QPoint globalPos) {
    QScreen* screen = QGuiApplication::screenAt(globalPos);
    if (!screen) return {};
    const QPoint local = globalPos - screen->geometry().topLeft();
    const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
    if (pixel.isNull()) return {};
    const QColor c = pixel.pixelColor(0, 0);
    return {c.red(), c.green(), c.blue()};
}

bool screenGrabAvailable() {
    const QString platform = QGuiApplication::platformName();
    return !platform.startsWith("wayland") && platform != "offscreen" && platform != "minimal" &&
           platform != "minimalegl";
}

}  // namespace tarvel
