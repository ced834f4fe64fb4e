// The test folder commands and the external preview.
#include "translate/test_programs.h"

#include "app/main_window.h"
#include "core/globals.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "translate/compile.h"
#include "translate/compile_commands.h"

#include <QLabel>

namespace tarvel {

std::vector<std::string> clearTestPrograms(const std::string& runDir) {
    const std::string folder = testProgramsFolder(runDir);
    if (directoryExists(folder) && !removeDirectoryRecursively(folder))
        return {gb("清除测试程序失败！请用手工在 Tarvel的根目录下清除。")};
    if (!createDirectory(folder))
        return {gb("重新生成（测试程序）失败！ 本目录是存放测试编译文件的，没有它将不能测试编译，请手工在 "
                   "Tarvel的根目录下，创建 测试程序 文件夹。")};
    return {gb("亲 恭喜你 清除成功！")};
}

void openPageExternally(const std::string& gbPath) {
    if (MainWindow* w = mainWindow()) w->超级链接框1->setText(fromGb(gbPath));
    openDocument(gbPath);
}

void onViewTestProgramsMenuSelected() { openDocument(testProgramsFolder(runDirectory())); }

void onClearTestProgramsMenuSelected() {
    for (const std::string& message : clearTestPrograms(runDirectory())) showMessage(message);
}

void onPreviewExternallyMenuSelected() {
    globals().compileMode = 1;
    if (compileActiveDialect() == gb("目前没有内容")) return;
    const std::string page = compiledPageToShow();
    if (!page.empty()) openPageExternally(page);
}

}  // namespace tarvel
