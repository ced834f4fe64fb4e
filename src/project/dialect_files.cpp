// Text-dialect files: loaders and the open, save and save-as commands.
#include "project/dialect_files.h"

#include "app/main_window.h"
#include "app/numbered_toolbar.h"
#include "app/project_pages.h"
#include "app/shell_services.h"
#include "app/toolbar1.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "editors/css_js_hint_tables.h"
#include "platform/code_editor.h"
#include "platform/crypto.h"
#include "platform/dialogs.h"
#include "platform/file_password.h"
#include "platform/files.h"
#include "platform/text.h"
#include "project/dialect_styling.h"
#include "project/page_file_form.h"
#include "project/project_file_layout.h"
#include "project/unsaved_work.h"

#include <QAction>
#include <QCheckBox>
#include <QTabWidget>

#include <array>

namespace tarvel {
namespace {

// menuWord is joined to 打开, 保存 or 另存为 to find a menu item, as in "打开.ZivCSS"; it may differ from
// the file extension, as .ZivJavascript does from .ZivJS. A page added without a row would leave
// null pointers here.
struct DialectFileRow {
    const char* menuWord;     // "打开" + menuWord ...
    // Filters are label and pattern pairs split by "|", kept as UTF-8 and turned to GB just before
    // the dialog. The open filter also offers the plain extension; the save filter has the project
    // form alone.
    const char* openFilter;
    const char* saveFilter;
};

// Indexed by project page; row 0 (HTML) is the project file's own.
constexpr std::array<DialectFileRow, kProjectPageCount> kRows{{
    {".ZivHTML", "", ""},
    {".ZivCSS", "Tarvel(*.ZivCSS)|*.ZivCSS|样式语言(*.CSS)|*.CSS", "Tarvel(*.ZivCSS)|*.ZivCSS"},
    {".ZivJavascript", "Tarvel(*.ZivJS)|*.ZivJS|脚本语言(*.JS)|*.JS", "Tarvel(*.ZivJS)|*.ZivJS"},
    {".ZivASP", "Tarvel(*.ZivASP)|*.ZivASP|服务语言(*.ASP)|*.ASP", "Tarvel(*.ZivASP)|*.ZivASP"},
    {".ZivVBscript", "Tarvel(*.ZivVS)|*.ZivVS|脚本语言(*.VS)|*.VS", "Tarvel(*.ZivVS)|*.ZivVS"},
    {".ZivPHP", "Tarvel(*.ZivPHP)|*.ZivPHP|服务语言(*.PHP)|*.PHP", "Tarvel(*.ZivPHP)|*.ZivPHP"},
}};

// The upper bound also guards the indexing of kRows in the menu commands.
bool isTextPage(int page) { return page > kHtmlPage && page < kProjectPageCount; }

// The two boxes are set as opposites: Chinese for a project file, English for a plain one.
void setMode(MainWindow& w, bool chinese) {
    w.中文模式_选择框->setChecked(chinese);
    w.英文模式_选择框->setChecked(!chinese);
}

void dialectExtras(MainWindow& w, int page, CodeEditor& editor) {
    if (page == kCssPage) {
        editor.resize(w.项目_高级选择夹->width(), editor.height());
        loadCssPropertyHints();
    } else if (page == kJsPage) {
        loadJsHintLists();
    }
}

// Callers append a file name straight to this, so the folder text has to end with its separator.
std::string dialectFolderPath(int page) { return runDirectory() + dialectFolder(dialectOfPage(page)); }

// The working name on the dialect's tab, or nothing (after the refusal) when
// it would lead out of the dialect's folder.
std::optional<std::string> workingName(MainWindow& w, int page) {
    // The tab's text is the file name a save uses; loadReadDialectFile puts it there.
    const std::string name = toGb(w.项目_高级选择夹->tabText(page));
    if (refuseProjectName(name)) return std::nullopt;
    return name;
}

void refreshFileBrowser() {
    if (shellServices().refreshFileBrowser) shellServices().refreshFileBrowser();
}

}  // namespace

// Any answer but Yes keeps the editor's text.
bool confirmReplacingEditorText() {
    return showMessage(gb("当前编辑区 ：已有内容！打开 后会将其清除！  你要执行吗？"), gb("警告"),
                       MessageButtons::YesNo, MessageIcon::Warning) == DialogAnswer::Yes;
}

namespace {
void showUnreadableFile(const std::string& path, const std::string& reason) {
    showMessage(gb("无法读取文件：\r\n") + path + "\r\n" + reason, gb("警告"), MessageButtons::Ok,
                MessageIcon::Warning);
}
}  // namespace

// The result holds either projectText with no plain part, or a plain part with projectText empty;
// loadReadDialectFile tells the two apart by plain alone. The path is checked first, before its
// folder is tidied or the file read.
std::optional<FileToOpen> readFileToOpen(const std::string& path) {
    if (refuseControlCharacterPath(path)) return std::nullopt;
    // A save killed in this folder is finished or undone before anything is read.
    tidyInterruptedSaves(folderOf(path));
    std::string reason;
    const std::optional<std::string> bytes = readFileBytes(path, &reason);
    if (!bytes) {
        showUnreadableFile(path, reason);
        return std::nullopt;
    }
    // There are three outcomes: nothing when the password could not be read, chinese set when the
    // bytes decrypted to some text, and otherwise the bytes unchanged, which the steps below sort
    // out.
    std::optional<DialectFileContent> read = readDialectFileContent(*bytes);
    if (!read) {
        showMessage(gb("打开已放弃：") + passwordNotReadReason() + "\r\n" + path, gb("警告"), MessageButtons::Ok,
                    MessageIcon::Warning);
        return std::nullopt;
    }
    DialectFileContent& content = *read;
    if (content.chinese) return FileToOpen{std::move(content.textGb), std::nullopt};
    // An encrypted block that did not decrypt must stop here. Passed on, it could be taken for
    // plain text, shown as garbage and written back over the file by a later save.
    if (isEncryptedBlock(*bytes)) {
        showMessage(gb("文件无法解密：文件密码不对，或者文件已损坏！"), gb("警告"), MessageButtons::Ok,
                    MessageIcon::Warning);
        return std::nullopt;
    }
    std::optional<PlainText> plain = readPlainText(*bytes);
    if (!plain) {
        showUnreadableFile(path, gb("既不是项目文件，也不是文本文件"));
        return std::nullopt;
    }
    return FileToOpen{{}, std::move(plain)};
}

// An empty decryption result means the bytes are not project text, while no result at all means
// the password is missing; callers report the two differently, so they must stay apart.
std::optional<DialectFileContent> readDialectFileContent(const std::string& fileBytes) {
    std::optional<std::string> text = decryptWithFilePassword(fileBytes);
    if (!text) return std::nullopt;
    if (!text->empty()) return DialectFileContent{std::move(*text), true};
    return DialectFileContent{fileBytes, false};
}

namespace {

// The editor takes the file already read; false when the user kept the editor's text.
bool loadReadDialectFile(MainWindow& w, int page, const std::string& path, const FileToOpen& file) {
    // The pointer is not tested here: both callers check projectEditor before they read the file.
    CodeEditor* editor = projectEditor(w, page);
    // The question comes before anything is changed, so a No leaves the text, the tab name and the
    // page's file form as they were.
    if (editor->byteLength() > 0) {
        if (!confirmReplacingEditorText()) return false;
        editor->clear();
    }
    const bool chinese = !file.plain;
    if (chinese) {
        editor->loadGbText(file.projectText);
        setPageFileForm(w, page, FileForm::Project);
    } else {
        // A plain file is shown in its own encoding and written back in it.
        editor->loadGbText(utf8ToGb(file.plain->utf8));
        setPageFileForm(w, page, file.plain->form, file.plain->lineEnds);
    }
    setMode(w, chinese);
    QTabWidget* tabs = w.项目_高级选择夹;
    // The tab keeps the name without its folder, and saveDialectProject builds its path from it:
    // a.ZivCSS opened from another folder is saved as a.ZivCSS in the dialect's folder.
    tabs->setTabText(page, fromGb(fileNameOf(path)));
    notePageFileOpened(w, page, path);
    const std::string dialect = dialectOfPage(page);
    globals().activeDialect = dialect;
    w.工具条2->setButtonEnabled(4, true);
    enableCompileButton(w);
    styleDialectEditor(*editor, dialect);
    tabs->setTabVisible(page, true);
    tabs->setCurrentIndex(page);
    followUndoState(*w.工具条1, *editor);
    dialectExtras(w, page, *editor);
    return true;
}

// The start page of a hidden designer counts as shown: it is what the
// designer brings back, and the layout keeps the project tabs hidden for it.
void showEditorInPlaceOfStartPage(MainWindow& w, int page) {
    DesignerWindow* d = w.designerWindow();
    // isHidden reads the start page's own flag; isVisible would already be false whenever the
    // designer around it is hidden.
    if (d && !d->新建窗口_画板->isHidden()) {
        d->新建窗口_画板->hide();
        d->hide();
        projectEditor(w, page)->show();
    }
    w.项目_高级选择夹->show();
}

}  // namespace

// Unlike openDialectFile, this leaves the designer's start page alone and reports no result.
void loadDialectFile(MainWindow& w, int page, const std::string& path) {
    if (!isTextPage(page) || !projectEditor(w, page)) return;
    if (const std::optional<FileToOpen> file = readFileToOpen(path)) loadReadDialectFile(w, page, path, *file);
}

bool openDialectFile(MainWindow& w, int page, const std::string& path) {
    if (!isTextPage(page) || !projectEditor(w, page)) return false;
    const std::optional<FileToOpen> file = readFileToOpen(path);
    if (!file) return false;
    // This waits for a successful read, so a file that cannot be read leaves the start page where
    // it was.
    showEditorInPlaceOfStartPage(w, page);
    return loadReadDialectFile(w, page, path, *file);
}

void onOpenDialectMenuSelected(MainWindow& w, int page) {
    if (!isTextPage(page)) return;
    const std::optional<std::string> path =
        askOpenFile(gb("请选择您要打开的文件！"), utf8ToGb(kRows[static_cast<size_t>(page)].openFilter),
                    dialectFolderPath(page));
    if (path) {
        openDialectFile(w, page, *path);
    } else {
        showMessage(gb("您已取消了打开此文件！"));
    }
    if (page == kCssPage) {
        followUndoState(*w.工具条1, *w.CSS_代码编辑框);
    }
    w.项目_高级选择夹->show();
}

// The project form is written when the page was opened as one or the name ends in the dialect's
// extension, so a plain page saved under a project name becomes a project file.
std::optional<std::string> dialectPageFileBytes(MainWindow& w, int page, const PageWork& state,
                                                const std::string& name) {
    if (!projectEditor(w, page)) return std::nullopt;
    const FileForm form = pageFileForm(w, page);
    const std::string extension = dialectExtension(dialectOfPage(page));
    // With the extension ".ZivCSS", the name "a.ZivCSS" has 8 bytes against 7 and is compared from
    // byte 1. The size test keeps the subtraction from wrapping on shorter names. Case counts:
    // "a.zivcss" does not match.
    const bool project = form == FileForm::Project ||
                         (name.size() >= extension.size() &&
                          name.compare(name.size() - extension.size(), extension.size(), extension) == 0);
    if (project) return dialectFileBytes(state.editorText);
    return plainPageBytes(w, page);
}

namespace {
// The page's file at path as its name asks, with the text the save took from
// the page; nothing written when the encryption failed.
WriteOutcome writeDialectFile(MainWindow& w, int page, const PageWork& state, const std::string& path,
                              LinkPolicy links) {
    const std::optional<std::string> bytes = dialectPageFileBytes(w, page, state, fileNameOf(path));
    // Missing bytes are turned into a failed outcome, so callers have one kind of failure to
    // report.
    if (!bytes) return {false, encryptionFailedReason()};
    return writeFileBytes(path, *bytes, links);
}

void reportSaveFailure(const std::string& path, const WriteOutcome& outcome) {
    showMessage(gb("保存失败！") + "\r\n" + writeFailureText(path, outcome));
}
}  // namespace

bool saveDialectProject(MainWindow& w, int page) {
    if (!isTextPage(page)) return false;
    const std::optional<std::string> name = workingName(w, page);
    if (!name) return false;
    const std::string path = dialectFolderPath(page) + *name;
    // The state is taken before the write and handed to markProjectSaved, so what is marked as
    // saved is what this save took.
    const PageWork state = pageWorkOf(w, page);
    const WriteOutcome written = writeDialectFile(w, page, state, path, LinkPolicy::ReplaceLink);
    if (written) markProjectSaved(w, page, state);
    else reportSaveFailure(path, written);
    return bool(written);
}

void onSaveDialectMenuSelected(MainWindow& w, int page) {
    if (!isTextPage(page)) return;
    // The result is dropped because saveDialectProject has already told the user of a failed
    // write.
    saveDialectProject(w, page);
    refreshFileBrowser();
}

void onSaveAsDialectMenuSelected(MainWindow& w, int page) {
    if (!isTextPage(page)) return;
    const std::string filter = utf8ToGb(kRows[static_cast<size_t>(page)].saveFilter);
    const std::optional<std::string> path =
        askSaveFile(gb("请选择要保存的路径"), filter, dialectExtension(dialectOfPage(page)), dialectFolderPath(page));
    if (!path) {
        showMessage(gb("你已经取消了保存文件！"));
    } else {
        const std::string name = toGb(w.项目_高级选择夹->tabText(page));
        const PageWork state = pageWorkOf(w, page);
        // The path the user picked is written with FollowLink, the working copy in the dialect's
        // folder with ReplaceLink.
        const WriteOutcome written = writeDialectFile(w, page, state, *path, LinkPolicy::FollowLink);
        if (written) {
            showMessage(gb("保存成功！"));
            markProjectSaved(w, page, state);
        } else {
            reportSaveFailure(*path, written);
        }
        // The tab keeps its old name after a save-as, so the working copy under that name is
        // written too, from the same state as the chosen file.
        if (isBaseName(name)) writeDialectFile(w, page, state, dialectFolderPath(page) + name, LinkPolicy::ReplaceLink);
    }
    refreshFileBrowser();
}

// Items are found by their text, and one the menu lacks is skipped. The window is the connection's
// context object, so the reference the lambda holds is not used after the window is gone.
void connectDialectFiles(MainWindow& w) {
    using Command = void (*)(MainWindow&, int);
    const std::pair<const char*, Command> menus[] = {{"打开", onOpenDialectMenuSelected},
                                                     {"保存", onSaveDialectMenuSelected},
                                                     {"另存为", onSaveAsDialectMenuSelected}};
    // The loop starts at the CSS page because row 0 belongs to the project file, whose commands
    // are not connected here.
    for (int page = kCssPage; page < kProjectPageCount; ++page)
        for (const auto& [word, command] : menus)
            if (QAction* item = w.menuItem(QString::fromUtf8(word) + kRows[static_cast<size_t>(page)].menuWord))
                QObject::connect(item, &QAction::triggered, &w, [&w, page, command = command] { command(w, page); });
}

}  // namespace tarvel
