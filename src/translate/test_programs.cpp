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

namespace {

// The desktop shows what the program hands it; where no program of the
// desktop takes it, the user is told instead of nothing happening.
void openOnDesktop(const std::string& gbPath, const char* withoutProgram) {
    if (openDocument(gbPath)) return;
    const bool there = fileExists(gbPath) || directoryExists(gbPath);
    showMessage(gb("无法打开：\r\n") + gbPath + "\r\n" + gb(there ? withoutProgram : "文件或文件夹不存在"), gb("警告"),
                MessageButtons::Ok, MessageIcon::Warning);
}

}  // namespace

void openPageExternally(const std::string& gbPath) {
    if (MainWindow* w = mainWindow()) w->超级链接框1->setText(fromGb(gbPath));
    openOnDesktop(gbPath, "桌面没有可以打开网页的浏览器：请安装一个浏览器，并把它设为默认浏览器。");
}

void onViewTestProgramsMenuSelected() {
    openOnDesktop(testProgramsFolder(runDirectory()), "桌面没有可以打开文件夹的文件管理器。");
}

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
