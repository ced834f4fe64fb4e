// The combo-box item dialog: the current combo box's items listed, inserted
// before or after the selected one, deleted, and stored on "确定" as its
// item-list entry, with its option lines rewritten.
#pragma once

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tarvel {

class ComboItemDialog : public QDialog {
    Q_OBJECT
public:
    explicit ComboItemDialog(QWidget* owner);

    void onComboItemDialogCreated();
    void fillComboItemList(const std::string& itemsText);
    void onInsertItemAfterButtonClicked();
    void onInsertItemBeforeButtonClicked();
    void onDeleteItemButtonClicked();
    void onComboItemDialogOkButtonClicked();
    // Every item in list order, each followed by "|". GB2312.
    std::string joinComboItems() const;

    QLabel* 组合框名称_标签 = nullptr;
    QListWidget* 列表框1 = nullptr;
    QPushButton* 向前插入_按钮 = nullptr;
    QPushButton* 向后插入_按钮 = nullptr;
    QPushButton* 删除项目_按钮 = nullptr;
    QLineEdit* 编辑框1 = nullptr;
    QPushButton* 确定_按钮 = nullptr;

private:
    void insertItem(int position, bool select);
};

// The press on 添加组合框项目标签: the dialog, modal over the main window.
void onComboBoxItemsLabelLeftPressed();

}  // namespace tarvel
