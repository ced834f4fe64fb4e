// Main window construction.
#include "app/main_window.h"

#include "designer/designer_window.h"

namespace tarvel {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName("mainWindow");
    setWindowTitle("Tarvel3.0");
    surface_ = new QWidget(this);
    surface_->setObjectName("mainSurface");
    setCentralWidget(surface_);
    designerWindow_ = new DesignerWindow(surface_);
    designerWindow_->hide();
    resize(1280, 800);
}

MainWindow::~MainWindow() = default;

}  // namespace tarvel
