// Pictures drawn with QPainter: standard icons where the style has one,
// simple glyphs elsewhere.
#include "app/toolbar_pictures.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

#include <array>

namespace tarvel {
namespace {

QPixmap canvas(int w, int h) {
    QPixmap p(w, h);
    p.fill(Qt::transparent);
    return p;
}

// A glyph: one or two characters in a small coloured box.
QPixmap glyph(const QString& text, QColor colour, int w = 16, int h = 16) {
    QPixmap p = canvas(w, h);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour);
    QFont font = painter.font();
    font.setPixelSize(text.size() > 1 ? h / 2 + 1 : h - 3);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(p.rect(), Qt::AlignCenter, text);
    return p;
}

// Align pictures: the edge they align, with two bars against it.
QPixmap alignPicture(int edge) {
    QPixmap p = canvas(16, 16);
    QPainter painter(&p);
    painter.setPen(QPen(Qt::black, 1));
    const bool vertical = edge < 2;
    const int line = (edge == 0 || edge == 2) ? 1 : 14;
    if (vertical) painter.drawLine(line, 1, line, 14); else painter.drawLine(1, line, 14, line);
    painter.setBrush(QColor(40, 90, 200));
    if (vertical) {
        painter.drawRect(edge == 0 ? 3 : 5, 3, 8, 3);
        painter.drawRect(edge == 0 ? 3 : 8, 9, 5, 3);
    } else {
        painter.drawRect(3, edge == 2 ? 3 : 5, 3, 8);
        painter.drawRect(9, edge == 2 ? 3 : 8, 3, 5);
    }
    return p;
}

QIcon standard(QStyle::StandardPixmap which) { return QApplication::style()->standardIcon(which); }

}  // namespace

QIcon toolbar1Picture(int button) {
    switch (button) {
    case 0: return standard(QStyle::SP_FileIcon);
    case 1: return standard(QStyle::SP_DialogOpenButton);
    case 2: return standard(QStyle::SP_DialogSaveButton);
    case 3: return QIcon(glyph("另", QColor(0, 90, 160)));
    case 4: return QIcon(glyph("全", QColor(0, 0, 0)));
    case 5: return QIcon(glyph("剪", QColor(160, 0, 0)));
    case 6: return QIcon(glyph("复", QColor(0, 110, 0)));
    case 7: return QIcon(glyph("粘", QColor(0, 110, 0)));
    case 8: return standard(QStyle::SP_ArrowBack);
    case 9: return standard(QStyle::SP_ArrowForward);
    case 10: return standard(QStyle::SP_FileDialogContentsView);
    case 11: case 12: case 13: case 14: return QIcon(alignPicture(button - 11));
    case 15: return QIcon(glyph("宽", QColor(90, 0, 140)));
    case 16: return QIcon(glyph("高", QColor(90, 0, 140)));
    case 17: return QIcon(glyph("等", QColor(90, 0, 140)));
    case 18: return standard(QStyle::SP_MediaPlay);
    default: return {};
    }
}

QPixmap componentKindPicture(int entry) {
    static const std::array<const char*, 11> kWords{
        "标签", "按钮", "编辑", "图片", "表格", "单选", "选择", "组合", "播放", "文本", "矩形"};
    if (entry < 0 || entry >= 11) return {};
    return glyph(QString::fromUtf8(kWords[static_cast<size_t>(entry)]), QColor(20, 60, 140), 44, 30);
}

QPixmap componentBoxModePicture(bool listMode) {
    QPixmap p = canvas(24, 18);
    QPainter painter(&p);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(70, 120, 200));
    if (listMode) {
        for (int i = 0; i < 3; ++i) painter.drawRect(3, 2 + i * 5, 18, 3);
    } else {
        for (int i = 0; i < 4; ++i) painter.drawRect(3 + (i % 2) * 10, 2 + (i / 2) * 8, 7, 6);
    }
    return p;
}

}  // namespace tarvel
