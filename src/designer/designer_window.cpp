// Designer window frame and its two canvases.
#include "designer/designer_window.h"

#include <QLabel>
#include <QResizeEvent>

namespace tarvel {
namespace {
constexpr int kCaptionHeight = 22;
DesignerWindow* gInstance = nullptr;
}  // namespace

DesignerWindow* DesignerWindow::instance() { return gInstance; }

DesignerWindow::~DesignerWindow() {
    if (gInstance == this) gInstance = nullptr;
}

DesignerWindow::DesignerWindow(QWidget* parent) : QFrame(parent) {
    gInstance = this;
    setObjectName("designerWindow");
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);

    captionBar_ = new QLabel(this);
    captionBar_->setObjectName("designerCaption");
    captionBar_->setAutoFillBackground(true);
    captionBar_->setStyleSheet("background:#0a246a;color:white;padding-left:4px;");
    captionBar_->setGeometry(2, 2, 400, kCaptionHeight);

    client_ = new QWidget(this);
    client_->setObjectName("designerClient");
    client_->setGeometry(2, 2 + kCaptionHeight, 400, 300);

    窗口画板 = new QWidget(client_);
    窗口画板->setObjectName("窗口画板");
    窗口画板->setAutoFillBackground(true);
    窗口画板->setGeometry(0, 0, 400, 300);

    新建窗口_画板 = new QWidget(client_);
    新建窗口_画板->setObjectName("新建窗口_画板");
    新建窗口_画板->setAutoFillBackground(true);
    新建窗口_画板->setGeometry(0, 0, 552, 392);
}

void DesignerWindow::setCaption(const QString& caption) { captionBar_->setText(caption); }
QString DesignerWindow::caption() const { return captionBar_->text(); }

}  // namespace tarvel
