// The main window "Tarvel3.0". Its controls sit at absolute positions that
// the layout formulas compute; there is no layout manager.
#pragma once

#include <QMainWindow>

namespace tarvel {

class DesignerWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    DesignerWindow* designerWindow() const { return designerWindow_; }

private:
    QWidget* surface_ = nullptr;  // absolute-geometry parent of every control
    DesignerWindow* designerWindow_ = nullptr;
};

}  // namespace tarvel
