// "添加" label.
#include "properties/add_label.h"

#include <QMouseEvent>

namespace tarvel {

AddLabel::AddLabel(QWidget* parent) : QLabel(QString::fromUtf8("添加"), parent) {
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet("color:#0000ff;text-decoration:underline;");
}

void AddLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit leftPressed();
    QLabel::mousePressEvent(event);
}

}  // namespace tarvel
