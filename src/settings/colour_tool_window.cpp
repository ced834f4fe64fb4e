// The colour tool's controls, pictures and handlers.
#include "settings/colour_tool_window.h"
#include "settings/form_widgets.h"

#include "app/main_window.h"
#include "app/widget_colours.h"
#include "core/globals.h"
#include "platform/screen.h"
#include "settings/colour_readout.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSlider>
#include <QTimer>

namespace tarvel {
namespace {

QPointer<ColourToolWindow>& openWindow() {
    static QPointer<ColourToolWindow> window;
    return window;
}

QString u(const char* utf8) { return formText(utf8); }

template <class W>
W* make(QWidget* parent, const char* name, const QRect& place) {
    return makeFormControl<W>(parent, name, place);
}

QLabel* label(QWidget* parent, const char* name, const QRect& place, const char* caption) {
    return makeFormLabel(parent, name, place, caption);
}

// A grid of swatches: hues across, lightness down, a grey row at the bottom.
QImage colourChart() {
    QImage chart(244, 148, QImage::Format_RGB32);
    QPainter p(&chart);
    const int columns = 16, rows = 8, w = 244 / columns + 1, h = 148 / rows + 1;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const QColor colour = r == rows - 1 ? QColor::fromHsv(0, 0, 255 - c * 17)
                                                : QColor::fromHsl(c * 360 / columns, 255, 40 + r * 28);
            p.fillRect(c * 244 / columns, r * 148 / rows, w, h, colour);
        }
    return chart;
}

// A pen drawn from its tip at the top left.
QPixmap penPicture(int width, int height, const QColor& body) {
    QPixmap pen(width, height);
    pen.fill(Qt::transparent);
    QPainter p(&pen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(body);
    const qreal s = std::min(width, height) / 48.0;
    p.drawPolygon(QPolygonF({{1, 1}, {14 * s, 6 * s}, {44 * s, 36 * s}, {36 * s, 44 * s}, {6 * s, 14 * s}}));
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygonF({{1, 1}, {6 * s, 3 * s}, {3 * s, 6 * s}}));
    return pen;
}

QCursor penCursor() { return QCursor(penPicture(32, 32, QColor(255, 200, 0)), 1, 1); }

}  // namespace

ColourToolWindow::ColourToolWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("colourToolWindow");
    setWindowTitle(u("Tarvel配色工具"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(448, 305);
    图片框1 = make<QLabel>(this, "图片框1", {2, 1, 247, 152});
    图片框1->setPixmap(QPixmap::fromImage(colourChart()));
    图片框1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    图片框1->installEventFilter(this);
    buildReadouts();
    buildSliders();
    时钟1 = new QTimer(this);
    时钟1->setObjectName(u("时钟1"));
    connect(时钟1, &QTimer::timeout, this, [this] { onColourToolTimerTick(); });
    // Closing while picking ends the picking, so no grab or timer outlives it.
    connect(this, &QDialog::finished, this, [this] {
        if (globals().screenPicking) onScreenPickBoxLeftReleased();
    });
}

void ColourToolWindow::buildReadouts() {
    分组框1 = make<QGroupBox>(this, "分组框1", {2, 155, 246, 121});
    分组框1->setTitle(u("颜色状态区"));
    label(分组框1, "标签1", {11, 23, 40, 16}, "红（R）");
    label(分组框1, "标签2", {63, 23, 40, 16}, "绿（G）");
    label(分组框1, "标签3", {116, 22, 40, 16}, "蓝（B）");
    QLineEdit** boxes[] = {&编辑框1, &编辑框2, &编辑框3, &编辑框4, &编辑框5, &编辑框6};
    const char* names[] = {"编辑框1", "编辑框2", "编辑框3", "编辑框4", "编辑框5", "编辑框6"};
    for (int i = 0; i < 6; ++i) *boxes[i] = make<QLineEdit>(分组框1, names[i], {5 + (i % 3) * 54, i < 3 ? 50 : 93, 53, 24});
    label(分组框1, "标签19", {186, 14, 40, 16}, "合值");
    label(分组框1, "标签11", {174, 32, 60, 16}, "十六进制");
    编辑框7 = make<QLineEdit>(分组框1, "编辑框7", {166, 50, 75, 24});
    label(分组框1, "标签12", {184, 76, 50, 16}, "十进制");
    编辑框8 = make<QLineEdit>(分组框1, "编辑框8", {166, 93, 75, 24});
}

void ColourToolWindow::buildSliders() {
    分组框2 = make<QGroupBox>(this, "分组框2", {251, 2, 190, 274});
    分组框2->setTitle(u("手动调色"));
    label(分组框2, "标签20", {7, 14, 12, 24}, "R");
    label(分组框2, "标签21", {8, 46, 12, 24}, "G");
    label(分组框2, "标签22", {8, 78, 12, 24}, "B");
    QSlider** sliders[] = {&滑块条1, &滑块条2, &滑块条3};
    const char* names[] = {"滑块条1", "滑块条2", "滑块条3"};
    const QRect places[] = {{21, 16, 130, 24}, {21, 48, 130, 24}, {21, 80, 128, 22}};
    for (int i = 0; i < 3; ++i) {
        *sliders[i] = make<QSlider>(分组框2, names[i], places[i]);
        (*sliders[i])->setOrientation(Qt::Horizontal);
        (*sliders[i])->setRange(0, 255);
        connect(*sliders[i], &QSlider::valueChanged, this, [this] { onColourToolRedSliderChanged(); });
    }
    标签15 = make<QLabel>(分组框2, "标签15", {149, 16, 36, 24});
    标签16 = make<QLabel>(分组框2, "标签16", {149, 48, 36, 24});
    标签17 = make<QLabel>(分组框2, "标签17", {149, 80, 36, 24});
    屏幕取色_图片框 = make<QLabel>(分组框2, "屏幕取色_图片框", {5, 105, 30, 25});
    屏幕取色_图片框->setAlignment(Qt::AlignCenter);
    屏幕取色_图片框->installEventFilter(this);
    屏幕取色_图片框->setMouseTracking(true);
    标签18 = label(分组框2, "标签18", {40, 112, 145, 16}, "点击红方框自由获取颜色");
    显示颜色值_标签 = make<QLabel>(分组框2, "显示颜色值_标签", {5, 131, 180, 139});
    setPickBoxLook(false);
}

void ColourToolWindow::setPickBoxLook(bool picking) {
    QLabel* box = 屏幕取色_图片框;
    box->setPixmap(picking ? penPicture(68, 56, QColor(255, 200, 0)).scaled(24, 20, Qt::KeepAspectRatio)
                           : penPicture(66, 53, QColor(200, 200, 200)).scaled(24, 20, Qt::KeepAspectRatio));
    setBackgroundColour(box, picking ? 65280 : 255);
    box->setFrameStyle(picking ? QFrame::Box | QFrame::Plain : QFrame::Panel | QFrame::Sunken);
}

void ColourToolWindow::onColourToolWindowCreated() { setPickBoxLook(false); }

void ColourToolWindow::onColourToolRedSliderChanged() {
    const int r = 滑块条1->value(), g = 滑块条2->value(), b = 滑块条3->value();
    const ColourReadout c = colourReadout(r, g, b);
    setBackgroundColour(显示颜色值_标签, c.value);
    标签15->setText(QString::number(r));
    标签16->setText(QString::number(g));
    标签17->setText(QString::number(b));
    QLineEdit* hex[] = {编辑框1, 编辑框2, 编辑框3};
    QLineEdit* dec[] = {编辑框4, 编辑框5, 编辑框6};
    for (int i = 0; i < 3; ++i) hex[i]->setText(QString::fromStdString(c.hex[i]));
    for (int i = 0; i < 3; ++i) dec[i]->setText(QString::fromStdString(c.decimal[i]));
    编辑框7->setText(QString::fromStdString(c.combinedHex));
    编辑框8->setText(QString::number(c.value));
}

void ColourToolWindow::showSampledColour(int red, int green, int blue) {
    const ColourReadout c = colourReadout(red, green, blue);
    QLineEdit* hex[] = {编辑框1, 编辑框2, 编辑框3};
    QLineEdit* dec[] = {编辑框4, 编辑框5, 编辑框6};
    for (int i = 0; i < 3; ++i) hex[i]->setText(QString::fromStdString(c.hex[i]));
    for (int i = 0; i < 3; ++i) dec[i]->setText(QString::fromStdString(c.decimal[i]));
    编辑框7->setText("#" + 编辑框1->text() + 编辑框2->text() + 编辑框3->text());
    编辑框8->setText(QString::number(c.value));
    setBackgroundColour(显示颜色值_标签, c.value);
}

void ColourToolWindow::onColourToolPictureLeftPressed(QPoint chartPoint) {
    // Where the screen cannot be read (Wayland, no display) the chart's own
    // pixel is the colour under the pointer.
    if (screenGrabAvailable()) {
        const ScreenColour c = screenPixelColour(mouseScreenPosition());
        showSampledColour(c.red, c.green, c.blue);
        return;
    }
    const QImage chart = 图片框1->pixmap().toImage();
    const QColor c = chart.valid(chartPoint) ? chart.pixelColor(chartPoint) : QColor(Qt::black);
    showSampledColour(c.red(), c.green(), c.blue());
}

void ColourToolWindow::onScreenPickBoxLeftPressed() {
    setPickBoxLook(true);
    屏幕取色_图片框->setCursor(penCursor());
    时钟1->start(100);
    屏幕取色_图片框->grabMouse(penCursor());
    globals().screenPicking = true;
}

void ColourToolWindow::onScreenPickBoxMouseMoved() {
    if (globals().screenPicking) 标签18->setText(u("正在获取屏幕颜色..."));
}

void ColourToolWindow::onColourToolTimerTick() {
    const ScreenColour c = screenPixelColour(mouseScreenPosition());
    showSampledColour(c.red, c.green, c.blue);
}

void ColourToolWindow::onScreenPickBoxLeftReleased() {
    时钟1->stop();
    屏幕取色_图片框->releaseMouse();
    屏幕取色_图片框->unsetCursor();
    标签18->setText(u("结束获取屏幕颜色..."));
    setPickBoxLook(false);
    globals().screenPicking = false;
}

bool ColourToolWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse) return QDialog::eventFilter(watched, event);
    const bool left = mouse->button() == Qt::LeftButton;
    if (watched == 图片框1 && event->type() == QEvent::MouseButtonPress && left)
        onColourToolPictureLeftPressed(mouse->position().toPoint());
    if (watched == 屏幕取色_图片框) {
        if (event->type() == QEvent::MouseButtonPress && left) onScreenPickBoxLeftPressed();
        if (event->type() == QEvent::MouseMove) onScreenPickBoxMouseMoved();
        if (event->type() == QEvent::MouseButtonRelease && left && globals().screenPicking) onScreenPickBoxLeftReleased();
    }
    return QDialog::eventFilter(watched, event);
}

ColourToolWindow* colourToolWindow() { return openWindow().data(); }

ColourToolWindow* loadColourToolWindow() {
    return loadSingleToolWindow(openWindow(), mainWindow(), [](auto& w) { w.onColourToolWindowCreated(); });
}

}  // namespace tarvel
