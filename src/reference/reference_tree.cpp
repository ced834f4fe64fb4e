// Widget side of the reference browser: thin over the finders of reference_finders.
#include "reference/reference_tree.h"

#include "app/main_window.h"
#include "app/shell_services.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "platform/text.h"
#include "reference/reference_data.h"
#include "reference/reference_finders.h"

#include <QAction>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>

#include <map>
#include <utility>
#include <vector>

namespace tarvel {

namespace {

std::string itemText(const QTreeWidgetItem* item) { return item ? toGb(item->text(0)) : std::string(); }

// The tree's picture list: a page for picture 0, a coloured book for the others.
QIcon referencePicture(int number) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = number == 0 ? QColor(250, 250, 250) : QColor::fromHsv((number * 37) % 360, 150, 210);
    p.setPen(QColor(90, 90, 90));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(2.5, 1.5, 11, 13), 2, 2);
    if (number == 0)
        for (int y = 5; y <= 11; y += 3) p.drawLine(5, y, 11, y);
    else
        p.drawLine(QPointF(5.5, 2), QPointF(5.5, 14));
    p.end();
    return QIcon(pixmap);
}

void writeInfoBox(MainWindow& w, const std::string& text) {
    w.信息_编辑框->setPlainText(fromGb(crlfToLf(text)));
}

}  // namespace

void fillReferenceTree(QTreeWidget& tree) {
    const QSignalBlocker quiet(tree);
    tree.clear();
    std::vector<QTreeWidgetItem*> open;  // the last item of each level above
    std::map<int, QIcon> pictures;
    for (const ReferenceTreeItem& r : referenceTreeItems()) {
        while (static_cast<int>(open.size()) >= r.level) open.pop_back();
        auto* item = open.empty() ? new QTreeWidgetItem(&tree) : new QTreeWidgetItem(open.back());
        item->setText(0, fromGb(r.text));
        item->setData(0, Qt::UserRole, r.picture);
        auto [picture, added] = pictures.try_emplace(r.picture);
        if (added) picture->second = referencePicture(r.picture);
        item->setIcon(0, picture->second);
        open.push_back(item);
    }
}

ReferenceSelection referenceSelectionOf(const QTreeWidgetItem* item) {
    ReferenceSelection s;
    if (!item) return s;
    for (const QTreeWidgetItem* p = item->parent(); p; p = p->parent()) ++s.level;
    s.text = itemText(item);
    s.parent = itemText(item->parent());
    s.grandparent = item->parent() ? itemText(item->parent()->parent()) : std::string();
    return s;
}

void onReferenceTreeSelectionChanged() {
    MainWindow* w = mainWindow();
    if (!w) return;
    w->信息提示高级选择夹->setCurrentIndex(0);
    w->支持库_树型框->viewport()->update();
    QTreeWidgetItem* current = w->支持库_树型框->currentItem();
    if (!current) return;
    if (InfoText text = referenceHelpFor(referenceSelectionOf(current))) writeInfoBox(*w, *text);
}

void showReferenceEntry(const std::string& list) {
    MainWindow* w = mainWindow();
    if (!w) return;
    writeInfoBox(*w, referenceEntryText(list, itemText(w->支持库_树型框->currentItem())));
}

QTreeWidgetItem* componentKindItem(QTreeWidget& tree, const std::string& componentName) {
    static const std::vector<std::pair<std::string, std::string>> kinds = [] {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& [lead, kind] : std::vector<std::pair<const char*, const char*>>{
                 {"开发窗口", "窗口"}, {"标签", "标签"}, {"按钮", "按钮"}, {"编辑框", "编辑框"},
                 {"图片框", "图片框"}, {"表格", "表格"}, {"单选框", "单选框"}, {"选择框", "选择框"},
                 {"组合框", "组合框"}, {"播放器", "播放器"}, {"文本框", "文本框"}, {"矩形条", "矩形条"}})
            out.push_back({gb(lead), gb(kind)});
        return out;
    }();
    for (const auto& [lead, kind] : kinds) {
        if (componentName.compare(0, lead.size(), lead) != 0) continue;
        for (int i = 0; i < tree.topLevelItemCount(); ++i) {
            QTreeWidgetItem* root = tree.topLevelItem(i);
            if (itemText(root) != gb("组件")) continue;
            for (int k = 0; k < root->childCount(); ++k)
                if (itemText(root->child(k)) == kind) return root->child(k);
        }
        return nullptr;
    }
    return nullptr;
}

void onViewDataTypeDefinitionMenuSelected() {
    MainWindow* w = mainWindow();
    if (!w) return;
    w->功能高级选择夹->setCurrentIndex(0);
    if (QTreeWidgetItem* item = componentKindItem(*w->支持库_树型框, globals().currentComponentName)) {
        w->支持库_树型框->setCurrentItem(item);
        w->支持库_树型框->scrollToItem(item);
    }
}

void connectReferenceDesignerMenu(DesignerWindow& designer) {
    for (QAction* item : designer.组件操作->actions())
        if (item->text() == QString::fromUtf8("查看数据类型定义"))
            QObject::connect(item, &QAction::triggered, &designer, onViewDataTypeDefinitionMenuSelected);
}

void connectReferenceBrowser(MainWindow& window) {
    fillReferenceTree(*window.支持库_树型框);
    QObject::connect(window.支持库_树型框, &QTreeWidget::currentItemChanged, &window,
                     [] { onReferenceTreeSelectionChanged(); });
    window.designerLoadedHooks().push_back(connectReferenceDesignerMenu);
}

}  // namespace tarvel
