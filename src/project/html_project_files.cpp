// The HTML project's files: reader, open, save and save-as.
#include "project/html_project_files.h"

#include "app/close_request.h"
#include "app/main_window.h"
#include "app/main_window_layout.h"
#include "app/numbered_toolbar.h"
#include "app/project_pages.h"
#include "app/shell_services.h"
#include "app/toolbar1.h"
#include "app/widget_colours.h"
#include "codegen/page_chinese.h"
#include "codegen/page_english.h"
#include "core/design_limits.h"
#include "core/field_escape.h"
#include "core/globals.h"
#include "core/page_design.h"
#include "designer/component_factory.h"
#include "designer/designer_window.h"
#include "designer/mode_switch.h"
#include "livecode/live_page.h"
#include "livecode/preview.h"
#include "platform/code_editor.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/picture_file.h"
#include "platform/polish_requests.h"
#include "platform/text.h"
#include "project/canvas_reset.h"
#include "project/dialect_files.h"
#include "project/open_by_extension.h"
#include "project/page_file_form.h"
#include "project/project_design_texts.h"
#include "project/project_file_layout.h"
#include "project/unsaved_work.h"
#include "properties/colour_text.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>

namespace tarvel {
namespace {

const std::string& fieldSeparator() { return designFieldSeparator(); }

std::string valueOf(const std::string& field) {
    const size_t eq = field.find('=');
    return eq == std::string::npos ? field : field.substr(eq + 1);
}

void setMode(MainWindow& w, bool chinese) {
    w.中文模式_选择框->setChecked(chinese);
    w.英文模式_选择框->setChecked(!chinese);
}

// The page's picture over its colour; a null picture shows none.
void setCanvasPicture(QWidget* canvas, const QPixmap& picture) {
    QPalette p = canvas->palette();
    const QColor colour = p.color(QPalette::Window);
    p.setBrush(QPalette::Window, picture.isNull() ? QBrush(colour) : QBrush(colour, picture));
    canvas->setPalette(p);
    canvas->setAutoFillBackground(true);
}

// The body attributes the panel's editors would have left for the page's
// background. A new page is white without attributes, so a white page gets
// no colour attribute and one without a picture no picture attribute.
void setPageBackgroundAttributes(const PageLineValues& page) {
    constexpr uint32_t kNewPageColour = 0xFFFFFF;
    const uint32_t colour = page.colour & 0xFFFFFF;
    Globals& g = globals();
    g.pageBackgroundColourAttr =
        colour == kNewPageColour ? std::string() : pageBackgroundColourAttribute(colourToHtmlHex(colour));
    g.pageBackgroundImageAttr = page.imagePath.empty() ? std::string() : pageBackgroundImageAttribute(page.imagePath);
}

void applyPageLine(DesignerWindow* d, const PageLineValues& page) {
    globals().pageBackgroundImagePath = page.imagePath;
    setPageBackgroundAttributes(page);
    if (!d) return;
    QWidget* canvas = d->窗口画板;
    const auto size = [](int value) { return clampedDesignNumber(DesignNumber::Size, value); };
    canvas->resize(size(page.width), size(page.height));
    setBackgroundColour(canvas, page.colour);
    d->setCaption(fromGb(page.caption));
    setCanvasPicture(canvas, page.imagePath.empty() ? QPixmap() : readPictureFile(page.imagePath));
}

void setCountersFromLoad(const LoadedComponentNumbers& numbers) {
    for (const ComponentKind kind : listOrder())
        globals().kind(kind).counter = largestNumber(numbers[static_cast<size_t>(kindIndex(kind))]);
}

// Components shown on a hidden canvas queue no repaint of their own: the
// canvas, shown again, repaints once for all of them. Shown one by one, every
// one of thousands would be clipped against all the siblings above it. The
// focus the hide moved off the canvas comes back to where it was.
class CanvasHiddenWhileBuilt {
public:
    explicit CanvasHiddenWhileBuilt(DesignerWindow* d) : canvas_(d ? d->窗口画板 : nullptr) {
        if (!canvas_ || !canvas_->isVisibleTo(canvas_->parentWidget())) {
            canvas_ = nullptr;
            return;
        }
        if (QWidget* f = QApplication::focusWidget(); f && (f == canvas_ || canvas_->isAncestorOf(f))) focus_ = f;
        canvas_->hide();
    }
    ~CanvasHiddenWhileBuilt() {
        if (!canvas_) return;
        canvas_->show();
        if (focus_) focus_->setFocus(Qt::OtherFocusReason);
    }
    CanvasHiddenWhileBuilt(const CanvasHiddenWhileBuilt&) = delete;
    CanvasHiddenWhileBuilt& operator=(const CanvasHiddenWhileBuilt&) = delete;

private:
    QPointer<QWidget> canvas_;
    QPointer<QWidget> focus_;
};

// The rebuilt components are polished as they are shown; the polish requests
// their widgets queue are swept off now and then, as Qt's queue would
// otherwise grow with every component and make each new one slower.
constexpr int kRebuildsPerPolishSweep = 512;

// Lines up to the first marker line; a line of a kind rebuilds its component
// and the lines that hold the rest of an edit box's content are passed over.
// The code part starts after the marker line the scan stopped at.
std::string scanDesignText(MainWindow& w, const std::string& text, const SideText& side) {
    LoadedComponentNumbers numbers;
    const CopyBatch copies;
    const std::string pageWord = gb("窗口1");
    const std::string chineseLine = gb("qarnvet|中文模式");
    const std::string englishLine = gb("qarnvet|英文模式");
    std::string codePart;
    int skip = 0;
    int rebuilt = 0;
    for (size_t from = 0; from <= text.size();) {
        const size_t crlf = text.find("\r\n", from);
        const size_t next = crlf == std::string::npos ? text.size() + 1 : crlf + 2;
        const std::string line = text.substr(from, (crlf == std::string::npos ? text.size() : crlf) - from);
        from = next;
        if (skip > 0) {
            --skip;
            continue;
        }
        const std::vector<std::string> fields = designFields(line);
        const std::optional<ComponentKind> kind = designLineKind(line);
        rebuildComponentFromDesignLine(line, fields, side, numbers);
        if (kind && ++rebuilt % kRebuildsPerPolishSweep == 0) requeuePolishRequests();
        if (kind == ComponentKind::EditBox)
            skip = editBoxContinuationLines(fields, side, designLineNumberText(*kind, line, fields[0]));
        if (kind) continue;
        if (line.compare(0, pageWord.size(), pageWord) == 0) {
            if (const std::optional<PageLineValues> page = readPageLine(line, fields))
                applyPageLine(w.designerWindow(), *page);
        } else if (line == chineseLine) {
            setMode(w, true);
        } else if (line == englishLine) {
            setMode(w, false);
        } else if (line == codeMarker()) {
            codePart = next <= text.size() ? text.substr(next) : std::string();
            break;
        }
    }
    setCountersFromLoad(numbers);
    return codePart;
}

// Code the generator gives for the design in the mode the project was saved
// in holds nothing a whole regeneration could take from the user.
bool isPageOfTheDesign(const std::string& code) {
    if (code.empty()) return false;
    const PageDesign design = currentPageDesign();
    return code == (currentCodeMode() == CodeMode::Chinese ? buildPageTextChinese(design) : buildPageEnglish(design));
}

void layOutDesignerAfterLoad(MainWindow& w) {
    DesignerWindow* d = w.designerWindow();
    if (!d) return;
    d->纵向滚动条1->show();
    d->横向滚动条1->show();
    d->setTitleBarButtonsVisible(true);
    d->setGeometry(designerDockRect(w.项目_高级选择夹->geometry(), w.组件箱_分组框->width()));
    QWidget* canvas = d->窗口画板;
    canvas->move(0, 0);
    d->画组件_画板->setGeometry(0, 0, canvas->width(), canvas->height());
}

void finishLoad(MainWindow& w) {
    if (shellServices().loadPageProperties) shellServices().loadPageProperties();
    CodeEditor* html = w.HTML_代码编辑框;
    followUndoState(*w.工具条1, *html);
    DesignerWindow* d = w.designerWindow();
    if (!d) return;
    QWidget* canvas = d->窗口画板;
    const QSignalBlocker quietV(d->纵向滚动条1);
    const QSignalBlocker quietH(d->横向滚动条1);
    d->纵向滚动条1->setMaximum(canvas->height());
    d->横向滚动条1->setMaximum(canvas->width());
}

void refreshFileBrowser() {
    if (shellServices().refreshFileBrowser) shellServices().refreshFileBrowser();
}

std::string htmlFolder() { return runDirectory() + dialectFolder("HTML"); }

// Design text, code part and side text of the page as it stands now, and
// what of the page they were taken from.
struct ProjectWrite {
    PageWork state;
    std::optional<std::string> projectBytes;  // nothing when the encryption failed
    std::string sideText;
};
ProjectWrite buildProjectWrite(MainWindow& w) {
    ProjectWrite write;
    write.state = pageWorkOf(w, kHtmlPage);
    const std::string design = buildProjectDesignTexts(write.sideText);
    // The encryption may wait for the keyring; the page may change meanwhile.
    write.projectBytes = projectFileBytes(design, write.state.editorText);
    return write;
}

ProjectFilesWritten writeProject(const ProjectWrite& write, const std::string& folder, const std::string& name,
                                 LinkPolicy links) {
    return writeProjectFiles(folder + name, write.projectBytes, write.sideText, links);
}

// "保存失败！" and "写出界面失败！" name the file and the reason; save-as
// also confirms a project that was written.
void reportProjectWrite(const ProjectFilesWritten& result, bool confirmSuccess) {
    const std::string saveFailed = gb("保存失败！") + "\r\n";
    if (result.encryptionFailed) {
        showMessage(saveFailed + writeFailureText(result.projectPath, {false, encryptionFailedReason()}));
        return;
    }
    if (!result.project) showMessage(saveFailed + writeFailureText(result.projectPath, result.project));
    else if (confirmSuccess) showMessage(gb("保存成功！"));
    if (!result.side) showMessage(gb("写出界面失败！") + "\r\n" + writeFailureText(result.sidePath, result.side));
}

}  // namespace

std::vector<std::string> designFields(const std::string& line) {
    std::vector<std::string> fields;
    size_t from = 0;
    for (size_t at; (at = line.find(fieldSeparator(), from)) != std::string::npos; from = at + fieldSeparator().size())
        fields.push_back(line.substr(from, at - from));
    fields.push_back(line.substr(from));
    return fields;
}

std::optional<PageLineValues> readPageLine(const std::string& line, const std::vector<std::string>& fields) {
    if (line.compare(0, gb("窗口1").size(), gb("窗口1")) != 0 || fields.size() < 8) return std::nullopt;
    PageLineValues page;
    page.width = leadingNumberClamped(valueOf(fields[3]));
    page.height = leadingNumberClamped(valueOf(fields[4]));
    const std::string colour = unescapeField(valueOf(fields[5]));
    page.colourText = colour.substr(0, 7);
    page.colour = static_cast<unsigned>(leadingNumberClamped(colour.size() > 7 ? colour.substr(7) : std::string()));
    page.imagePath = unescapeField(valueOf(fields[6]));
    page.caption = unescapeField(valueOf(fields[7]));
    return page;
}

std::string projectCodePart(const std::string& projectText) {
    const size_t at = projectText.find(codeMarker());
    if (at == std::string::npos) return {};
    const size_t from = std::min(projectText.size(), at + codeMarker().size() + 2);
    return projectText.substr(from);
}

int largestNumber(const std::vector<int>& numbers) {
    int largest = 0;
    for (const int n : numbers) largest = std::max(largest, n);
    return largest;
}

void loadHtmlProjectFile(MainWindow& w, const std::string& path) {
    const std::optional<FileToOpen> file = readFileToOpen(path);
    if (!file) return;
    const std::string& text = file->projectText;
    // The page is selected with its signals blocked: the loader itself makes
    // HTML the dialect that close, compile and the edit commands act on.
    globals().activeDialect = dialectOfPage(kHtmlPage);
    QTabWidget* tabs = w.项目_高级选择夹;
    tabs->setTabText(kHtmlPage, fromGb(fileNameOf(path)));
    notePageFileOpened(w, kHtmlPage, path);
    {
        const QSignalBlocker quiet(tabs);  // the page switch would resize the canvas
        tabs->setCurrentIndex(kHtmlPage);
    }
    const std::string sidePath = folderOf(path) + "/" + sideFileName(fileNameOf(path));
    const std::string sideText = text.empty() ? std::string() : readFileBytes(sidePath).value_or(std::string());
    Globals& g = globals();
    g.comboBoxItemLists.clear();
    for (KindModel& m : g.kinds) m.records.clear();
    forgetDesignPictures();
    std::string codePart;
    {
        const CanvasHiddenWhileBuilt hidden(w.designerWindow());
        codePart = scanDesignText(w, text, SideText(sideText));
    }
    layOutDesignerAfterLoad(w);
    CodeEditor* html = w.HTML_代码编辑框;
    html->clear();
    html->show();
    w.组件箱_分组框->hide();
    html->resize(w.frameGeometry().width() - w.功能高级选择夹->width() - 19, html->height());
    if (const std::optional<PlainText>& plain = file->plain) {
        html->loadGbText(utf8ToGb(plain->utf8));
        // A plain page under a project's name is saved as that project;
        // under any other name it must not be overwritten by one.
        if (isProjectFileName(fileNameOf(path))) setPageFileForm(w, kHtmlPage, FileForm::Project);
        else setPageFileForm(w, kHtmlPage, plain->form, plain->lineEnds);
    } else {
        html->loadGbText(codePart);
        setPageFileForm(w, kHtmlPage, FileForm::Project);
        // The mode switch still shows the project's own mode line here.
        if (isPageOfTheDesign(html->gbText())) html->countTextAsGenerated();
    }
    setMode(w, !file->plain);
    enableCompileButton(w);
    finishLoad(w);
    markProjectSaved(w, kHtmlPage);
    previewOpenedPage();
}

bool refuseUnopenableProjectFile(const std::string& path) { return !readFileToOpen(path); }

void layOutOpenedHtmlProject(MainWindow& w) {
    if (DesignerWindow* d = w.designerWindow()) d->画组件_画板->setGeometry(0, 0, d->窗口画板->width(), d->窗口画板->height());
    QGroupBox* box = w.组件箱_分组框;
    w.placeComponentBox();
    CodeEditor* html = w.HTML_代码编辑框;
    html->resize(w.frameGeometry().width() - w.功能高级选择夹->width() - box->width() - 16, html->height());
    for (int i = 0; i <= 12; ++i) w.工具条2->setButtonEnabled(i, true);
    w.项目_高级选择夹->setTabVisible(kHtmlPage, true);
    w.项目_高级选择夹->setCurrentIndex(kHtmlPage);
    // The tabs make room for the box now shown, as for a new project's page,
    // and the designer docks over them again: an open looks the same whether
    // the window was laid out before it or after.
    QTabWidget* tabs = w.项目_高级选择夹;
    tabs->resize(w.frameGeometry().width() - w.功能高级选择夹->width(), tabs->height());
    if (DesignerWindow* d = w.designerWindow()) d->setGeometry(designerDockRect(tabs->geometry(), box->width()));
}

void onOpenZivHtmlMenuSelected(MainWindow& w) {
    const std::optional<std::string> path =
        askOpenFile(gb("请选择您要打开的文件！"), gb("Tarvel(*.ZivHTML)|*.ZivHTML|网页语言(*.HTML)|*.HTML"), htmlFolder());
    if (!path || !openHtmlFileReplacingPage(w, *path)) return;
    layOutOpenedHtmlProject(w);
}

namespace {

// A page that came from a plain file, written back plain where the user chose
// a name that is not a project's: in its encoding and with its line ends.
bool savePlainPageAs(MainWindow& w, const std::string& path) {
    const WriteOutcome written = writeFileBytes(path, plainPageBytes(w, kHtmlPage), LinkPolicy::FollowLink);
    if (!written) {
        showMessage(gb("保存失败！") + "\r\n" + writeFailureText(path, written));
        return false;
    }
    showMessage(gb("保存成功！"));
    // The text is saved; components drawn on the page live only in a project.
    w.HTML_代码编辑框->markSaved();
    return true;
}

// Save-as; a page that came from a plain file takes the chosen project as its
// name, and its plain name never receives a project: a project is written
// only under a project name.
bool saveHtmlProjectAs(MainWindow& w, const std::string& proposedName) {
    const std::optional<std::string> path =
        askSaveFile(gb("请选择要保存的路径"), gb("Tarvel(*.ZivHTML)|*.ZivHTML"), gb(".ZivHTML"), proposedName);
    if (!path) {
        showMessage(gb("你已经取消了保存文件！"));
        return false;
    }
    const FileForm form = pageFileForm(w, kHtmlPage);
    const std::string chosen = fileNameOf(*path);
    if (!isProjectFileName(chosen)) {
        if (form != FileForm::Project) return savePlainPageAs(w, *path);
        showMessage(gb("项目只能保存为 .ZivHTML 文件：\r\n") + *path, gb("警告"), MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    QTabWidget* tabs = w.项目_高级选择夹;
    const std::string name = toGb(tabs->tabText(kHtmlPage));
    const int opens = fileOpenCount(w);
    const ProjectWrite write = buildProjectWrite(w);
    const ProjectFilesWritten result = writeProject(write, folderOf(*path) + "/", chosen, LinkPolicy::FollowLink);
    reportProjectWrite(result, true);
    if (result.written()) markProjectSaved(w, kHtmlPage, write.state);
    // Another file opened while the save waited for the keyring is not this page.
    if (fileOpenCount(w) != opens) return result.written();
    std::string copyName = name;
    if (form != FileForm::Project) {
        if (!result.project) return false;
        tabs->setTabText(kHtmlPage, fromGb(chosen));
        setPageFileForm(w, kHtmlPage, FileForm::Project);
        copyName = chosen;
    }
    if (isBaseName(copyName)) writeProject(write, htmlFolder(), copyName, LinkPolicy::ReplaceLink);
    return result.written();
}

}  // namespace

bool saveHtmlProject(MainWindow& w) {
    const std::string name = toGb(w.项目_高级选择夹->tabText(kHtmlPage));
    if (pageFileForm(w, kHtmlPage) != FileForm::Project) return saveHtmlProjectAs(w, htmlFolder() + proposedProjectName(name));
    if (refuseProjectName(name)) return false;
    const ProjectWrite write = buildProjectWrite(w);
    const ProjectFilesWritten result = writeProject(write, htmlFolder(), name, LinkPolicy::ReplaceLink);
    reportProjectWrite(result, false);
    if (result.written()) markProjectSaved(w, kHtmlPage, write.state);
    return result.written();
}

void onSaveZivHtmlMenuSelected(MainWindow& w) {
    saveHtmlProject(w);
    refreshFileBrowser();
}

void onSaveAsZivHtmlMenuSelected(MainWindow& w) {
    saveHtmlProjectAs(w, htmlFolder());
    refreshFileBrowser();
}

void connectHtmlProjectFiles(MainWindow& w) {
    const std::pair<const char*, void (*)(MainWindow&)> menus[] = {{"打开.ZivHTML", onOpenZivHtmlMenuSelected},
                                                                   {"保存.ZivHTML", onSaveZivHtmlMenuSelected},
                                                                   {"另存为.ZivHTML", onSaveAsZivHtmlMenuSelected}};
    for (const auto& [caption, command] : menus)
        if (QAction* item = w.menuItem(QString::fromUtf8(caption)))
            QObject::connect(item, &QAction::triggered, &w, [&w, command = command] { command(w); });
}

}  // namespace tarvel
