// The combo-box item dialog and its handlers.
#include "properties/combo_item_dialog.h"

#include "core/globals.h"
#include "core/page_design.h"
#include "designer/live_component.h"
#include "livecode/code_step.h"
#include "livecode/combo_option_rewriters.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "properties/property_grid.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace tarvel {
namespace {

template <typename W>
W* placed(QWidget* parent, const char* name, int x, int y, int w, int h) {
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromUtf8(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

QPushButton* button(QWidget* parent, const char* name, const char* text, int x, int y) {
    QPushButton* b = placed<QPushButton>(parent, name, x, y, 88, 32);
    b->setText(QString::fromUtf8(text));
    b->setAutoDefault(false);
    return b;
}

// Its number in the list, -1 when nothing is selected.
int selectedRow(const QListWidget& list) {
    const QListWidgetItem* item = list.currentItem();
    return item && item->isSelected() ? list.currentRow() : -1;
}

void selectRow(QListWidget& list, int row) {
    if (row >= 0 && row < list.count()) {
        list.setCurrentRow(row);
        return;
    }
    list.setCurrentRow(-1);
    list.clearSelection();
}

}  // namespace

ComboItemDialog::ComboItemDialog(QWidget* owner) : QDialog(owner) {
    setObjectName("comboItemDialog");
    setWindowTitle(QString::fromUtf8("项目管理对话框"));
    setModal(true);
    setFixedSize(440, 319);
    组合框名称_标签 = placed<QLabel>(this, "组合框名称_标签", 8, 0, 128, 24);
    列表框1 = placed<QListWidget>(this, "列表框1", 2, 25, 344, 231);
    向前插入_按钮 = button(this, "向前插入_按钮", "向前插入项目", 347, 8);
    向后插入_按钮 = button(this, "向后插入_按钮", "向后插入项目", 347, 40);
    删除项目_按钮 = button(this, "删除项目_按钮", "删除当前项目", 347, 76);
    placed<QLabel>(this, "项目值_标签", 3, 259, 80, 30)->setText(QString::fromUtf8("请输入项目值："));
    编辑框1 = placed<QLineEdit>(this, "编辑框1", 89, 258, 256, 30);
    确定_按钮 = button(this, "确定_按钮", "确定", 346, 257);
    connect(向前插入_按钮, &QPushButton::clicked, this, &ComboItemDialog::onInsertItemBeforeButtonClicked);
    connect(向后插入_按钮, &QPushButton::clicked, this, &ComboItemDialog::onInsertItemAfterButtonClicked);
    connect(删除项目_按钮, &QPushButton::clicked, this, &ComboItemDialog::onDeleteItemButtonClicked);
    connect(确定_按钮, &QPushButton::clicked, this, &ComboItemDialog::onComboItemDialogOkButtonClicked);
    // Enter in the item's edit box inserts after, as the button beside it does.
    connect(编辑框1, &QLineEdit::returnPressed, this, &ComboItemDialog::onInsertItemAfterButtonClicked);
}

void ComboItemDialog::onComboItemDialogCreated() {
    Globals& g = globals();
    const std::string key = kindWord(ComponentKind::ComboBox) + tagOf(controlWidget(g.kind(ComponentKind::ComboBox).current));
    组合框名称_标签->setText(fromGb(key));
    g.comboDialogKey = key;
    std::string items;
    for (const std::string& entry : g.comboBoxItemLists) {
        const size_t bar = entry.find('|');
        if (bar != std::string::npos && entry.compare(0, bar, key) == 0) items = entry.substr(bar + 1);
    }
    fillComboItemList(items);
}

void ComboItemDialog::fillComboItemList(const std::string& itemsText) {
    for (const std::string& item : splitComboItems(itemsText)) 列表框1->addItem(fromGb(item));
    向前插入_按钮->setEnabled(true);
    selectRow(*列表框1, 0);
}

void ComboItemDialog::insertItem(int position, bool select) {
    列表框1->insertItem(position, 编辑框1->text());
    if (select) selectRow(*列表框1, position);
    else selectRow(*列表框1, -1);
    向前插入_按钮->setEnabled(true);
    编辑框1->clear();
}

void ComboItemDialog::onInsertItemAfterButtonClicked() {
    const int count = 列表框1->count();
    globals().comboDialogCount = count;
    const int selected = selectedRow(*列表框1);
    insertItem(count > 0 && selected >= 0 ? selected + 1 : 0, true);
}

void ComboItemDialog::onInsertItemBeforeButtonClicked() {
    const int count = 列表框1->count();
    globals().comboDialogCount = count;
    const int selected = selectedRow(*列表框1);
    if (selected >= 0) insertItem(selected, true);
    else insertItem(count, false);
}

void ComboItemDialog::onDeleteItemButtonClicked() {
    向前插入_按钮->setEnabled(列表框1->count() > 1);
    if (const int selected = selectedRow(*列表框1); selected >= 0) delete 列表框1->takeItem(selected);
    selectRow(*列表框1, globals().comboDialogCount);
}

std::string ComboItemDialog::joinComboItems() const {
    std::vector<std::string> items;
    for (int i = 0; i < 列表框1->count(); ++i) items.push_back(toGb(列表框1->item(i)->text()));
    return tarvel::joinComboItems(items);
}

void ComboItemDialog::onComboItemDialogOkButtonClicked() {
    Globals& g = globals();
    const std::string& key = g.comboDialogKey;
    for (auto it = g.comboBoxItemLists.begin(); it != g.comboBoxItemLists.end(); ++it)
        if (it->substr(0, it->find('|')) == key) {
            g.comboBoxItemLists.erase(it);
            break;
        }
    const std::string items = joinComboItems();
    const std::string entry = key + "|" + items;
    g.comboBoxItemLists.push_back(entry);
    const ControlRef current = g.kind(ComponentKind::ComboBox).current;
    if (kindWord(ComponentKind::ComboBox) + tagOf(controlWidget(current)) == key)
        showComboItems(controlWidget(current), items);
    accept();
    runCodeStep({.rewrite = [entry](CodeMode mode) { rewriteComboBoxOptions(mode, entry); }});
}

void onComboBoxItemsLabelLeftPressed() {
    if (!controlWidget(globals().kind(ComponentKind::ComboBox).current)) return;
    QTableWidget* grid = propertyWidgets().grid;
    ComboItemDialog dialog(grid ? grid->window() : nullptr);
    dialog.onComboItemDialogCreated();
    dialog.exec();
}

}  // namespace tarvel
