// Start-page pictures: a sheet with a folded corner, a coloured band and the
// dialect's short name.
#include "project/start_page_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace tarvel {
namespace {

struct PictureLook {
    const char* word;
    QColor colour;
};

const std::array<PictureLook, 6>& looks() {
    static const std::array<PictureLook, 6> table{{
        {"HTML", QColor(228, 77, 38)},
        {"CSS", QColor(38, 77, 228)},
        {"JS", QColor(214, 168, 0)},
        {"ASP", QColor(104, 33, 122)},
        {"VBS", QColor(0, 120, 80)},
        {"PHP", QColor(119, 123, 180)},
    }};
    return table;
}

QPainterPath sheet(const QRectF& r, qreal fold) {
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    return path;
}

}  // namespace

QFont startPageFont(int pixelSize, bool bold) {
    QFont font;
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QPixmap startPagePicture(int index, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    if (index < 0 || index >= static_cast<int>(looks().size())) return pixmap;
    const PictureLook& look = looks()[static_cast<size_t>(index)];
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(4, 4, size.width() - 8, size.height() - 8);
    const qreal fold = r.width() / 4;
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(sheet(r, fold));
    p.drawLine(QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold));
    p.drawLine(QPointF(r.right() - fold, r.top() + fold), QPointF(r.right(), r.top() + fold));
    const QRectF band(r.left(), r.center().y() - 14, r.width(), 28);
    p.fillRect(band, look.colour);
    p.setPen(Qt::white);
    p.setFont(startPageFont(16, true));
    p.drawText(band, Qt::AlignCenter, QString::fromLatin1(look.word));
    p.setPen(QPen(QColor(170, 170, 170), 2));
    for (qreal y = band.bottom() + 10; y < r.bottom() - 6; y += 9) p.drawLine(QPointF(r.left() + 8, y), QPointF(r.right() - 8, y));
    for (qreal y = r.top() + fold + 8; y < band.top() - 6; y += 9) p.drawLine(QPointF(r.left() + 8, y), QPointF(r.right() - 8, y));
    return pixmap;
}

}  // namespace tarvel
