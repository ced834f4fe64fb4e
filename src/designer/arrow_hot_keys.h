// The arrow hot keys: no program may take the arrow keys from every other
// one, so registering them installs an application-level filter that hands
// the four arrows without modifiers to the designer, as the feedback event of
// 返回事件_标签, only while the designer is active and no editor has the focus.
#pragma once

#include <QObject>

class QWidget;

namespace tarvel {

class DesignerWindow;

// 37 left, 38 up, 39 right, 40 down; 0 for any other key.
int arrowVirtualKey(int qtKey);
// Whether a focused widget keeps the arrows to itself (text and code editors,
// spin boxes, editable combo boxes, item views) when outside the designer.
bool keepsArrowKeys(const QWidget* focus);

class ArrowHotKeys : public QObject {
    Q_OBJECT
public:
    explicit ArrowHotKeys(DesignerWindow* designer);
    void registerKeys();
    void unregisterKeys();
    bool isRegistered() const { return registered_; }
    // The designer shown in the active window, the focus not in an editor.
    bool designerTakesArrows() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DesignerWindow* designer_;
    bool registered_ = false;
};

// Registers the keys for the designer window that hotKeyWindow names.
void registerArrowHotKeys();

}  // namespace tarvel
