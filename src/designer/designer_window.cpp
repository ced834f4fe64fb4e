// Designer window: its controls, creation handler, resize, scroll and the
// canvas's right press.
#include "designer/designer_window.h"

#include "app/main_window.h"
#include "core/globals.h"
#include "designer/arrow_hot_keys.h"
#include "designer/component_box.h"
#include "designer/component_factory.h"
#include "designer/component_templates.h"
#include "designer/designer_layout.h"
#include "designer/grip_handlers.h"
#include "designer/host_controls.h"
#include "designer/live_component.h"
#include "designer/rubber_band.h"
#include "designer/selection_marks.h"

#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

namespace tarvel {
namespace {
constexpr int kCaptionHeight = 22;
constexpr int kFrame = 2;
DesignerWindow* gInstance = nullptr;

// Panel editors of the main window that the designer's creation hides.
const char* const kHiddenPanelEditors[] = {"添加图片通用对话框", "添加图片标签", "边框颜色选择器", "左上颜色选择器",
                                           "右下颜色选择器",     "背景颜色选择器", "添加组合框项目标签", "输入方式组合框",
                                           "文本颜色选择器",     "矩形条_颜色选择器"};

const char* const kMenuItems[] = {"查看数据类型定义", "复制组件", "粘贴组件", "删除组件",
                                  "锁住组件",         "解锁组件", "粘贴外部文本", "在外部预览"};

// The page canvas takes the focus on a press (so typing never reaches the
// editor behind it) but shows none: QWidget's own focus handlers repaint the
// whole canvas, every component on it, at each press.
class PageCanvas : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}
};

QWidget* small(QWidget* w, QWidget* parent, const QString& name) {
    w->setParent(parent);
    w->setObjectName(name);
    w->setGeometry(0, 0, 8, 8);
    w->hide();
    return w;
}

}  // namespace

DesignerWindow* DesignerWindow::instance() { return gInstance; }

std::function<void()>& DesignerWindow::loadPagePropertiesHook() {
    static std::function<void()> hook;
    return hook;
}

DesignerWindow::DesignerWindow(QWidget* parent) : QFrame(parent) {
    gInstance = this;
    setObjectName("designerWindow");
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(kFrame);
    setAutoFillBackground(true);
    handle_ = newWindowHandle();
    setHandle(this, handle_);

    captionBar_ = new QLabel(this);
    captionBar_->setObjectName("designerCaption");
    captionBar_->setAutoFillBackground(true);
    captionBar_->setStyleSheet("background:#0a246a;color:white;padding-left:4px;");
    captionBar_->setGeometry(kFrame, kFrame, 400, kCaptionHeight);
    setCaption(QString::fromUtf8("无标题"));

    client_ = new QWidget(this);
    client_->setObjectName("designerClient");
    client_->setGeometry(kFrame, kFrame + kCaptionHeight, 400, 300);

    buildCanvas();
    installResizeGrips(*this);
    buildScrollBars();
    buildMenu();
    新建窗口_画板 = new QWidget(client_);
    新建窗口_画板->setObjectName("新建窗口_画板");
    新建窗口_画板->setAutoFillBackground(true);
    新建窗口_画板->setGeometry(0, 0, 552, 392);
    hotKeys_ = new ArrowHotKeys(this);
    setGeometry(50, 50, 1246, 460);
}

DesignerWindow::~DesignerWindow() {
    if (gInstance == this) gInstance = nullptr;
}

void DesignerWindow::buildCanvas() {
    窗口画板 = new PageCanvas(client_);
    窗口画板->setObjectName("窗口画板");
    窗口画板->setAutoFillBackground(true);
    QPalette pal = 窗口画板->palette();
    pal.setColor(QPalette::Window, Qt::white);
    窗口画板->setPalette(pal);
    窗口画板->setGeometry(0, 0, 1220, 392);
    窗口画板->installEventFilter(this);
    // A press on the canvas takes the focus, so typing on the designer never
    // reaches the HTML editor hidden behind it.
    窗口画板->setFocusPolicy(Qt::ClickFocus);
    for (const KindInfo& k : kindTable()) {
        QWidget* t = makeComponentTemplate(k.kind, 窗口画板);
        setHandle(t, newWindowHandle());
        registerControl(t, kDesignerWindowNumber);
        templates_[kindIndex(k.kind)] = t;
    }
    画组件_画板 = new DrawingOverlay(窗口画板);
    画组件_画板->setGeometry(600, 88, 48, 48);
    画组件_画板->hide();
    for (int i = 0; i < 8; ++i) {
        auto* outline = new OutlineShape;
        outline->setFrameStyle(QFrame::Box | QFrame::Plain);
        外形框[i] = static_cast<OutlineShape*>(small(outline, 窗口画板, QString::fromUtf8("外形框%1").arg(i + 1)));
        auto* grip = small(new QWidget, 窗口画板, QString::fromUtf8("画板%1").arg(i + 1));
        grip->setAutoFillBackground(true);
        grip->setStyleSheet("background:#000000;");
        画板[i] = grip;
    }
    selectionMarks_ = new SelectionMarkLayer(窗口画板, 外形框);
}

void DesignerWindow::buildScrollBars() {
    纵向滚动条1 = new QScrollBar(Qt::Vertical, client_);
    纵向滚动条1->setObjectName("纵向滚动条1");
    纵向滚动条1->setGeometry(1220, -1, 18, 385);
    横向滚动条1 = new QScrollBar(Qt::Horizontal, client_);
    横向滚动条1->setObjectName("横向滚动条1");
    横向滚动条1->setGeometry(0, 392, 1240, 18);
    connect(纵向滚动条1, &QScrollBar::valueChanged, this, [this] { onDesignerVerticalScrolled(); });
    connect(横向滚动条1, &QScrollBar::valueChanged, this, [this] { onDesignerHorizontalScrolled(); });
    返回事件_标签 = new QLabel(client_);
    返回事件_标签->setObjectName("返回事件_标签");
    返回事件_标签->setGeometry(184, 392, 88, 20);
}

void DesignerWindow::buildMenu() {
    组件操作 = new QMenu(this);
    组件操作->setObjectName("组件操作");
    for (const char* item : kMenuItems) 组件操作->addAction(QString::fromUtf8(item))->setObjectName(QString::fromUtf8(item));
}

void DesignerWindow::setCaption(const QString& caption) { captionBar_->setText(caption); }
QString DesignerWindow::caption() const { return captionBar_->text(); }

void DesignerWindow::setBorderStyle(int style) {
    borderStyle_ = style;
    setFrameShadow(style == 2 ? QFrame::Raised : QFrame::Plain);
}

QPoint DesignerWindow::toCanvas(QPoint globalPos) const { return 窗口画板->mapFromGlobal(globalPos); }

void DesignerWindow::onDesignerWindowCreated() {
    Globals& g = globals();
    g.hotKeyWindow = handle_;
    if (QWidget* grid = hostControl(this, "高级表格1")) grid->setEnabled(false);
    返回事件_标签->hide();
    setHostPage(hostControl(this, "功能高级选择夹"), kPropertyFunctionPage);
    for (QWidget* t : templates_) t->hide();
    hideHostControls();
    if (loadPagePropertiesHook()) loadPagePropertiesHook()();
    if (QWidget* tabs = hostControl(this, "项目_高级选择夹")) tabs->hide();
    registerArrowHotKeys();
    setBorderStyle(2);
    纵向滚动条1->setValue(0);
    纵向滚动条1->setMaximum(窗口画板->height());
    横向滚动条1->setMaximum(窗口画板->width());
    for (OutlineShape* f : 外形框) f->hide();
    画组件_画板->hide();
}

void DesignerWindow::hideHostControls() {
    for (const char* name : kHiddenPanelEditors)
        if (QWidget* w = hostControl(this, name)) w->hide();
}

void DesignerWindow::onDesignerWindowResized() {
    Globals& g = globals();
    g.designerWindowWidth = width();
    g.designerWindowHeight = height();
    const ScrollBarPlaces p = scrollBarPlaces(size(), {纵向滚动条1->geometry(), 横向滚动条1->geometry()});
    纵向滚动条1->setGeometry(p.vertical);
    横向滚动条1->setGeometry(p.horizontal);
    横向滚动条1->setValue(横向滚动条1->value());
    纵向滚动条1->setValue(纵向滚动条1->value());
    画组件_画板->resize(窗口画板->size());
}

void DesignerWindow::showScrollInfo(int horizontalShown, int verticalShown, bool byHeight) {
    const Globals& g = globals();
    const QSize shown = shownPageSize(g.pageWidth, g.pageHeight, 窗口画板->size(), byHeight);
    setHostText(hostControl(this, "信息_编辑框"), scrollInfoText(shown, horizontalShown, verticalShown));
    setHostPage(hostControl(this, "信息提示高级选择夹"), 0);
}

void DesignerWindow::onDesignerVerticalScrolled() {
    const int v = 纵向滚动条1->value();
    窗口画板->move(窗口画板->x(), -v);
    globals().designerScrollY = v;
    showScrollInfo(横向滚动条1->value(), 2 * v, true);
}

void DesignerWindow::onDesignerHorizontalScrolled() {
    const int p = 横向滚动条1->value();
    窗口画板->move(-p, 窗口画板->y());
    globals().designerScrollX = p;
    showScrollInfo(2 * p, 纵向滚动条1->value(), false);
}

void DesignerWindow::onCanvasRightPressed() {
    for (QWidget* grip : 画板) grip->hide();
    ComponentBox* box = ComponentBox::instance();
    if (box && !box->allNormal()) {
        box->resetEntries();
        return;
    }
    组件操作->popup(QCursor::pos());
}

void DesignerWindow::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    const int w = width() - 2 * kFrame;
    captionBar_->setGeometry(kFrame, kFrame, w, kCaptionHeight);
    client_->setGeometry(kFrame, kFrame + kCaptionHeight, w, height() - 2 * kFrame - kCaptionHeight);
    onDesignerWindowResized();
}

void DesignerWindow::closeEvent(QCloseEvent* event) {
    // The designer lives as long as the program: a close request is refused,
    // and the arrow keys stay with it until it is destroyed.
    event->ignore();
}

bool DesignerWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == 窗口画板 && event->type() == QEvent::MouseButtonPress) {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::RightButton) onCanvasRightPressed();
        else if (e->button() == Qt::LeftButton) emit canvasLeftPressed(toCanvas(e->globalPosition().toPoint()), e->modifiers());
        return e->button() == Qt::RightButton;
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace tarvel
