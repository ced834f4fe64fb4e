// The designer window: a framed child window inside the main window (no
// program may place its own top-level windows everywhere), holding the page
// canvas 窗口画板 with the hidden templates, overlay, outline marks and grips, the
// two scroll bars, the hot-key label and the start page 新建窗口_画板.
#pragma once

#include "core/component_kind.h"

#include <QFrame>

#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class QMenu;
class QScrollBar;

namespace tarvel {

class ArrowHotKeys;
class OutlineShape;
class SelectionMarkLayer;

class DesignerWindow : public QFrame {
    Q_OBJECT
public:
    explicit DesignerWindow(QWidget* parent = nullptr);
    ~DesignerWindow() override;
    // The program's one designer window (the last made, while it lives).
    static DesignerWindow* instance();

    QWidget* 窗口画板 = nullptr;
    QWidget* 新建窗口_画板 = nullptr;
    QScrollBar* 纵向滚动条1 = nullptr;
    QScrollBar* 横向滚动条1 = nullptr;
    QLabel* 返回事件_标签 = nullptr;
    QWidget* 画组件_画板 = nullptr;
    std::array<OutlineShape*, 8> 外形框{};  // 外形框1 .. 外形框8
    std::array<QWidget*, 8> 画板{};   // the resize grips 画板1 .. 画板8
    QMenu* 组件操作 = nullptr;

    QWidget* templateOf(ComponentKind kind) const { return templates_[kindIndex(kind)]; }

    void setCaption(const QString& caption);
    QString caption() const;
    // The client area below the caption bar.
    QWidget* client() const { return client_; }
    int32_t handle() const { return handle_; }
    // 1 while the window holds the page canvas, 2 while it shows the start page.
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    // The caption's control box and maximise box.
    void setTitleBarButtonsVisible(bool visible) { titleBarButtons_ = visible; }
    bool titleBarButtonsVisible() const { return titleBarButtons_; }

    // The one mapping from a screen point to canvas coordinates; every
    // designer operation goes through it.
    QPoint toCanvas(QPoint globalPos) const;

    ArrowHotKeys& hotKeys() const { return *hotKeys_; }
    // Paints the outline marks of the group selection.
    SelectionMarkLayer* selectionMarks() const { return selectionMarks_; }

    // Handlers
    void onDesignerWindowCreated();
    void onDesignerWindowResized();
    void onDesignerVerticalScrolled();
    void onDesignerHorizontalScrolled();
    void onCanvasRightPressed();

    // Calls into the property grid, filled by its subsystem.
    static std::function<void()>& loadPagePropertiesHook();

signals:
    // A left press on the canvas, in canvas coordinates (the rubber band).
    void canvasLeftPressed(QPoint canvasPos, Qt::KeyboardModifiers modifiers);
    // The hot-key feedback event of 返回事件_标签: the arrow hot key's
    // identifier, 33001 to 33004.
    void hotKeyFeedback(int32_t id);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCanvas();
    void buildScrollBars();
    void buildMenu();
    void hideHostControls();
    void showScrollInfo(int horizontalShown, int verticalShown, bool byHeight);

    QLabel* captionBar_ = nullptr;
    QWidget* client_ = nullptr;
    std::array<QWidget*, kKindCount> templates_{};
    ArrowHotKeys* hotKeys_ = nullptr;
    SelectionMarkLayer* selectionMarks_ = nullptr;
    int32_t handle_ = 0;
    int borderStyle_ = 1;
    bool titleBarButtons_ = true;
};

}  // namespace tarvel
