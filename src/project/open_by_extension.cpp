// Open by extension: the forms a name holds decide the dialect.
#include "project/open_by_extension.h"

#include "app/main_window.h"
#include "app/close_request.h"
#include "app/project_pages.h"
#include "designer/designer_window.h"
#include "platform/code_editor.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "project/canvas_reset.h"
#include "project/dialect_files.h"
#include "project/file_panel.h"
#include "project/html_project_files.h"
#include "project/unsaved_work.h"

#include <QTabWidget>
#include <QTableWidget>

#include <array>

namespace tarvel {
namespace {

// Finds which dialect a file name belongs to and runs the matching open. The row index in this
// table is the project page number, so the rows must keep the page order, and the first row with a
// match wins. Side files and unknown names end in a message; an HTML name goes through the guarded
// replacement of the page, and the other dialects go to openDialectFile.
constexpr std::array<std::array<const char*, 4>, kProjectPageCount> kDialectForms{{
    {".ZivHTML", ".Zivhtml", ".HTML", ".html"},
    {".ZivCSS", ".Zivcss", ".CSS", ".css"},
    {".ZivJS", ".Zivjs", ".JS", ".js"},
    {".ZivASP", ".Zivasp", ".ASP", ".asp"},
    {".ZivVS", ".Zivvs", ".VS", ".vs"},
    {".ZivPHP", ".Zivphp", ".PHP", ".php"},
}};

bool holds(const std::string& name, const char* form) { return name.find(form) != std::string::npos; }

}  // namespace

FileNameClass classifyFileName(const std::string& name) {
    // Tested before the dialects because a name such as "a.ZivHTML.JM" also holds an HTML form and
    // would otherwise count as Known.
    if (holds(name, ".JM") || holds(name, ".jm")) return FileNameClass::SideFile;
    return dialectPageOfFileName(name) ? FileNameClass::Known : FileNameClass::Unknown;
}

std::optional<int> dialectPageOfFileName(const std::string& name) {
    // The match is case-sensitive and may lie anywhere in the name: "x.css.html" gives 0, since
    // the HTML row is tried before the CSS row, while "x.Html" matches no form.
    for (size_t page = 0; page < kDialectForms.size(); ++page)
        for (const char* form : kDialectForms[page])
            if (holds(name, form)) return static_cast<int>(page);
    return std::nullopt;
}

void prepareDesignerForHtmlOpen(MainWindow& w) {
    if (DesignerWindow* d = w.designerWindow()) {
        d->新建窗口_画板->hide();
        d->show();
        d->setBorderStyle(1);
    }
    w.HTML_代码编辑框->show();
    w.项目_高级选择夹->show();
    w.高级表格1->setEnabled(true);
}

bool mayReplaceHtmlPage(MainWindow& w) {
    if (htmlDesignUnsaved()) return askToSaveProject(w, kHtmlPage);
    // An empty editor gives true without a question, because the right side of the || is then not
    // evaluated.
    return w.HTML_代码编辑框->byteLength() == 0 || confirmReplacingEditorText();
}

bool openHtmlFileReplacingPage(MainWindow& w, const std::string& path) {
    // The refusal comes first so that an unreadable file leaves the window as it was. The clearing
    // waits for the answer to the question, because the loader expects an emptied editor and
    // canvas.
    if (refuseUnopenableProjectFile(path)) return false;
    prepareDesignerForHtmlOpen(w);
    if (!mayReplaceHtmlPage(w)) return false;
    w.HTML_代码编辑框->clear();
    clearDesignCanvas();
    loadHtmlProjectFile(w, path);
    return true;
}

void openFileByExtension(MainWindow& w, const std::string& folder, const std::string& name) {
    if (name.empty()) {
        showMessage(gb("请选择你要打开的文件！"));
        return;
    }
    const FileNameClass kind = classifyFileName(name);
    if (kind == FileNameClass::SideFile) {
        showMessage(gb("本文件是  .ZivHTML 的界面文件不能直接打开，在打开对应的 .ZivHTML文件时，它会自动打开！"),
                    gb("警告"), MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    if (kind == FileNameClass::Unknown) {
        showMessage(gb("系统不能识别此文件！"));
        return;
    }
    // The folder never ends in "/" except at the root, where one is enough.
    const std::string path = (folder.empty() || folder.back() != '/' ? folder + "/" : folder) + name;
    // The optional holds a value here: classifyFileName returns Known only when this same lookup
    // succeeds, and the other two kinds have already returned.
    const int page = *dialectPageOfFileName(name);
    if (page == kHtmlPage) {
        if (openHtmlFileReplacingPage(w, path)) layOutOpenedHtmlProject(w);
        return;
    }
    openDialectFile(w, page, path);
}

void onFileBoxDoubleClicked(MainWindow& w) { openFileByExtension(w, folderBoxPath(w), fileBoxSelectedName(w)); }

}  // namespace tarvel
