// The designer window: a framed child window inside the main window (no
// program may place its own top-level windows everywhere), holding the page
// canvas 窗口画板 and the start page 新建窗口_画板.
#pragma once

#include <QFrame>

class QLabel;

namespace tarvel {

class DesignerWindow : public QFrame {
    Q_OBJECT
public:
    explicit DesignerWindow(QWidget* parent = nullptr);
    ~DesignerWindow() override;
    // The program's one designer window (the last made, while it lives).
    static DesignerWindow* instance();

    QWidget* 窗口画板 = nullptr;
    QWidget* 新建窗口_画板 = nullptr;

    void setCaption(const QString& caption);
    QString caption() const;
    // The client area below the caption bar.
    QWidget* client() const { return client_; }

private:
    QLabel* captionBar_ = nullptr;
    QWidget* client_ = nullptr;
};

}  // namespace tarvel
