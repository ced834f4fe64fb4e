// The colour tool "Tarvel配色工具": sliders, a colour chart and screen
// picking, each colour read off in hexadecimal, decimal and "#" notation.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;
class QTimer;

namespace tarvel {

class MainWindow;
struct ScreenColour;

class ColourToolWindow : public QDialog {
    Q_OBJECT
public:
    explicit ColourToolWindow(QWidget* parent);

    void onColourToolWindowCreated();
    void onColourToolRedSliderChanged();
    void onColourToolPictureLeftPressed(QPoint chartPoint);
    void onScreenPickBoxLeftPressed();
    void onScreenPickBoxMouseMoved();
    void onColourToolTimerTick();
    void onScreenPickBoxLeftReleased();
    // The readouts of a sampled colour; the sliders stay as they are.
    void showSampledColour(int red, int green, int blue);

    QLabel* 图片框1 = nullptr;
    QGroupBox* 分组框1 = nullptr;
    QLineEdit* 编辑框1 = nullptr;
    QLineEdit* 编辑框2 = nullptr;
    QLineEdit* 编辑框3 = nullptr;
    QLineEdit* 编辑框4 = nullptr;
    QLineEdit* 编辑框5 = nullptr;
    QLineEdit* 编辑框6 = nullptr;
    QLineEdit* 编辑框7 = nullptr;
    QLineEdit* 编辑框8 = nullptr;
    QGroupBox* 分组框2 = nullptr;
    QSlider* 滑块条1 = nullptr;
    QSlider* 滑块条2 = nullptr;
    QSlider* 滑块条3 = nullptr;
    QLabel* 标签15 = nullptr;
    QLabel* 标签16 = nullptr;
    QLabel* 标签17 = nullptr;
    QLabel* 屏幕取色_图片框 = nullptr;
    QLabel* 标签18 = nullptr;
    QLabel* 显示颜色值_标签 = nullptr;
    QTimer* 时钟1 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildReadouts();
    void buildSliders();
    void setPickBoxLook(bool picking);
};

ColourToolWindow* loadColourToolWindow();
ColourToolWindow* colourToolWindow();

}  // namespace tarvel
