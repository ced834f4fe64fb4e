// The four arrow hot keys of the designer: registered for the designer window
// through the program's one hot-key filter, reported under 33001 to 33004 as
// the feedback event of 返回事件_标签, and only while the designer is the
// active window and no text or code editor, grid or combo box has the focus.
#pragma once

#include <QObject>
#include <QPoint>

#include <cstdint>

class QWidget;

namespace tarvel {

class DesignerWindow;

// 33001 left, 33002 up, 33003 right, 33004 down: the registrations of the
// virtual keys 37 to 40, made in that order.
constexpr int32_t kFirstArrowHotKeyId = 33001;
constexpr int kArrowHotKeyCount = 4;

// 37 left, 38 up, 39 right, 40 down; 0 for any other key.
int arrowVirtualKey(int qtKey);
// The virtual key an identifier was registered for; 0 for an unknown one.
int virtualKeyOfArrowHotKey(int32_t id);
// One pixel in the arrow's direction; (0, 0) for any other key.
QPoint nudgeStep(int virtualKey);
// Whether a focused widget keeps the arrows to itself (text and code editors,
// spin boxes, combo boxes, item views and their cell editors).
bool keepsArrowKeys(const QWidget* focus);

class ArrowHotKeys : public QObject {
    Q_OBJECT
public:
    explicit ArrowHotKeys(DesignerWindow* designer);
    ~ArrowHotKeys() override;
    void registerKeys();
    void unregisterKeys();
    bool isRegistered() const { return registered_; }
    // The designer shown in the active window, the focus not in an editor.
    bool designerTakesArrows() const;

private:
    DesignerWindow* designer_;
    int32_t owner_ = 0;  // hotKeyWindow at registration
    bool registered_ = false;
};

// Registers the keys for the designer window that hotKeyWindow names.
void registerArrowHotKeys();

}  // namespace tarvel
