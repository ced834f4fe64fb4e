// The component box: drives the main window's group box 组件箱_分组框 and
// the controls in it (entries 系统伪标签1..11, mode labels 按钮模式_标签 and
// 列表模式_标签, the list 超级列表框_组件列表), found by their names, and arms
// the drawing tool.
#pragma once

#include "core/component_kind.h"

#include <QObject>

#include <array>
#include <optional>

class QLabel;
class QTreeWidget;
class QWidget;

namespace tarvel {

// Border looks: pressed (sunken, the toolkit's style 1) and normal (raised, 2).
void setPressedLook(QLabel* label, bool pressed);
bool hasPressedLook(const QLabel* label);

class ComponentBox : public QObject {
    Q_OBJECT
public:
    // Attaches to the group box; it becomes the box's child.
    explicit ComponentBox(QWidget* groupBox);
    ~ComponentBox() override;
    static ComponentBox* instance();

    QLabel* entry(ComponentKind kind) const { return entries_[kindIndex(kind)]; }
    bool isPressed(ComponentKind kind) const;
    // The first kind, in box order, whose entry has the pressed look.
    std::optional<ComponentKind> pressedKind() const;
    bool allNormal() const;
    void resetEntries();
    bool isListMode() const;

    void onToolLeftPressed(ComponentKind kind);
    void onLabelToolLeftPressed() { onToolLeftPressed(ComponentKind::Label); }
    void onButtonToolLeftPressed() { onToolLeftPressed(ComponentKind::Button); }
    void onEditBoxToolLeftPressed() { onToolLeftPressed(ComponentKind::EditBox); }
    void onPictureBoxToolLeftPressed() { onToolLeftPressed(ComponentKind::PictureBox); }
    void onTableToolLeftPressed() { onToolLeftPressed(ComponentKind::Table); }
    void onRadioButtonToolLeftPressed() { onToolLeftPressed(ComponentKind::RadioButton); }
    void onCheckBoxToolLeftPressed() { onToolLeftPressed(ComponentKind::CheckBox); }
    void onComboBoxToolLeftPressed() { onToolLeftPressed(ComponentKind::ComboBox); }
    void onPlayerToolLeftPressed() { onToolLeftPressed(ComponentKind::Player); }
    void onTextBlockToolLeftPressed() { onToolLeftPressed(ComponentKind::TextBlock); }
    void onRectBarToolLeftPressed() { onToolLeftPressed(ComponentKind::RectBar); }
    void onListModeLabelLeftPressed();
    void onButtonModeLabelLeftPressed();
    void onComponentListItemChosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QLabel*, kKindCount> entries_{};
    QLabel* buttonMode_ = nullptr;
    QLabel* listMode_ = nullptr;
    QTreeWidget* list_ = nullptr;
};

}  // namespace tarvel
