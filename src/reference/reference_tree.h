// The reference tree on the main window: its filling, its selection handler,
// the display into the info box and the designer menu's kind look-up.
#pragma once

#include <string>

class QTreeWidget;
class QTreeWidgetItem;

namespace tarvel {

class DesignerWindow;
class MainWindow;
struct ReferenceSelection;

// Fills the tree with the stored items; the tree's selection signal stays quiet meanwhile.
void fillReferenceTree(QTreeWidget& tree);
// The level and the texts of an item, its parent and its grandparent.
ReferenceSelection referenceSelectionOf(const QTreeWidgetItem* item);

void onReferenceTreeSelectionChanged();
// Writes the frame around the first line of list that begins with the current item's text.
void showReferenceEntry(const std::string& list);
void onViewDataTypeDefinitionMenuSelected();

// The level-2 item below the root 组件 that the designer's component name selects, or nullptr.
QTreeWidgetItem* componentKindItem(QTreeWidget& tree, const std::string& componentName);

// Fills the tree, connects its selection and the designer menu's item.
void connectReferenceBrowser(MainWindow& window);
void connectReferenceDesignerMenu(DesignerWindow& designer);

}  // namespace tarvel
