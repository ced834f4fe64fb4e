// The "添加" label of the property panel: a label that reports a left press.
#pragma once

#include <QLabel>

namespace tarvel {

class AddLabel : public QLabel {
    Q_OBJECT
public:
    explicit AddLabel(QWidget* parent = nullptr);

signals:
    void leftPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace tarvel
