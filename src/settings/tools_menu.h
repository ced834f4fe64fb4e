// The tools menu "工具", the program menu's "关联文件", and the hooks that put
// the settings and tool windows on the main window.
#pragma once

namespace tarvel {

class MainWindow;

void onCalculatorMenuSelected();
void onPaintMenuSelected();
void onNotepadMenuSelected();
void onJsManualMenuSelected();
void onAssociateFilesMenuSelected();

// Connects the menu items, toolbar 1's find window and toolbar 2's tool windows.
void connectSettingsAndTools(MainWindow& window);

}  // namespace tarvel
