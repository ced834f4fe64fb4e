// The close request and exit.
#include "app/close_request.h"

#include "app/main_window.h"
#include "app/project_pages.h"
#include "app/shell_services.h"
#include "core/globals.h"
#include "platform/code_editor.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"
#include "project/dialect_files.h"
#include "project/html_project_files.h"
#include "project/page_file_form.h"
#include "project/project_design_texts.h"
#include "project/project_file_layout.h"
#include "project/unsaved_work.h"

#include <QAction>
#include <QTabWidget>

namespace tarvel {
namespace {

ActiveProject activeProject(MainWindow& w, int page) {
    ActiveProject p;
    p.dialect = dialectOfPage(page);
    p.caption = toGb(w.项目_高级选择夹->tabText(page));
    p.editorText = projectEditor(w, page)->gbText();
    if (page == kHtmlPage) p.designText = buildProjectDesignTexts(p.sideText);
    return p;
}

bool runWrites(const std::vector<ProjectFileWrite>& writes) {
    // A project whose encryption failed is not saved at all, side file included.
    for (const ProjectFileWrite& write : writes) {
        if (write.bytes) continue;
        showMessage(write.failureMessage + "\r\n" + writeFailureText(write.path, {false, encryptionFailedReason()}));
        return false;
    }
    // A project and its side file are one save, as the save command's.
    std::vector<FileWrite> files;
    for (const ProjectFileWrite& write : writes) files.push_back({write.path, &*write.bytes});
    const std::vector<WriteOutcome> outcomes = writeFilesTogether(files, LinkPolicy::ReplaceLink);
    bool allWritten = true;
    for (size_t i = 0; i < writes.size(); ++i) {
        if (outcomes[i]) continue;
        showMessage(writes[i].failureMessage + "\r\n" + writeFailureText(writes[i].path, outcomes[i]));
        allWritten = false;
    }
    return allWritten;
}

}  // namespace

std::vector<ProjectFileWrite> projectWritesOnClose(const ActiveProject& p, const std::string& runDir) {
    const std::string folder = dialectFolder(p.dialect);
    if (folder.empty()) return {};
    const std::string saveFailed = gb("保存失败！");
    if (p.dialect != "HTML") return {{runDir + folder + p.caption, dialectFileBytes(p.editorText), saveFailed}};
    return {{runDir + folder + p.caption, projectFileBytes(p.designText, p.editorText), saveFailed},
            {runDir + folder + sideFileName(p.caption), p.sideText, gb("写出界面失败！")}};
}

bool askToSaveProject(MainWindow& w, int page) {
    const std::string caption = toGb(w.项目_高级选择夹->tabText(page));
    if (showMessage(gb("是否保存当前项目！"), caption, MessageButtons::YesNo, MessageIcon::Question) != DialogAnswer::Yes)
        return true;
    // A page opened from a plain file is written back plain, or as a new project.
    if (pageFileForm(w, page) != FileForm::Project)
        return page == kHtmlPage ? saveHtmlProject(w) : saveDialectProject(w, page);
    const PageWork state = pageWorkOf(w, page);
    const ActiveProject project = activeProject(w, page);
    if (refuseProjectName(project.caption)) return false;
    if (!runWrites(projectWritesOnClose(project, runDirectory()))) return false;
    markProjectSaved(w, page, state);
    return true;
}

bool onMainWindowCloseRequested(MainWindow& w) {
    for (int page = 0; page < kProjectPageCount; ++page)
        if (projectUnsaved(w, page) && !askToSaveProject(w, page)) return false;
    return true;
}

void onExitMenuSelected(MainWindow& w) { w.close(); }

void connectCloseRequest(MainWindow& w) {
    shellServices().mainWindowCloseRequested = [] {
        MainWindow* window = mainWindow();
        return !window || onMainWindowCloseRequested(*window);
    };
    if (QAction* item = w.menuItem(QString::fromUtf8("退出")))
        QObject::connect(item, &QAction::triggered, &w, [&w] { onExitMenuSelected(w); });
}

}  // namespace tarvel
