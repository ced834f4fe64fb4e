// Menu entries that start the desktop's tools or register the project type.
#include "settings/tools_menu.h"

#include "app/main_window.h"
#include "app/shell_services.h"
#include "app/startup_files.h"
#include "app/toolbar1.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "settings/colour_tool_window.h"
#include "settings/file_association.h"
#include "settings/find_window.h"
#include "settings/settings_window.h"

#include <QAction>

namespace tarvel {

void onCalculatorMenuSelected() { runProgram("calc.exe"); }
void onPaintMenuSelected() { runProgram("mspaint.exe"); }
void onNotepadMenuSelected() { runProgram("notepad.exe"); }
void onJsManualMenuSelected() { openDocument(runDirectory() + "/3c_js.chm"); }

namespace {
// The icon installed in the run directory, else the one start-up writes.
std::string associationIconPath() {
    const std::string installed = runDirectory() + gb("/图标/Tarvel图标.ico");
    if (fileExists(installed)) return installed;
    writeMissingIconFiles(iconFolder());
    return iconFolder() + gb("Tarvel图标.ico");
}
}  // namespace

void onAssociateFilesMenuSelected() {
    const bool done = registerFileAssociation(programPath(), "ZivHTML", associationIconPath(), true);
    showMessage(gb(done ? "关联文件成功！" : "关联文件失败！"));
}

void connectSettingsAndTools(MainWindow& w) {
    const std::pair<const char*, void (*)()> items[] = {
        {"计算器", onCalculatorMenuSelected}, {"画板", onPaintMenuSelected},
        {"记事本", onNotepadMenuSelected},    {"js手册", onJsManualMenuSelected},
        {"关联文件", onAssociateFilesMenuSelected},
    };
    for (const auto& [caption, handler] : items)
        if (QAction* item = w.menuItem(QString::fromUtf8(caption)))
            QObject::connect(item, &QAction::triggered, &w, handler);
    toolbar1Operations().loadTextFindWindow = [] { loadTextFindWindow(); };
    ShellServices& s = shellServices();
    s.loadColourToolWindow = [] { loadColourToolWindow(); };
    s.loadSettingsWindow = [] { loadSettingsWindow(); };
}

}  // namespace tarvel
