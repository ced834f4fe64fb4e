// The start page's pictures and the new project of each dialect.
#include "project/start_page.h"

#include "app/main_window.h"
#include "app/numbered_toolbar.h"
#include "app/project_pages.h"
#include "app/shell_services.h"
#include "app/toolbar1.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "designer/make_current.h"
#include "editors/css_js_hint_tables.h"
#include "platform/code_editor.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "project/canvas_reset.h"
#include "project/dialect_styling.h"
#include "project/page_file_form.h"
#include "project/project_file_layout.h"
#include "project/start_page_pictures.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

#include <array>

namespace tarvel {
namespace {

struct StartPicture {
    const char* caption;
    QRect picture;      // inside the group box
    QPoint captionAt;
};

constexpr std::array<StartPicture, 6> kPictures{{
    {"HTML", {30, 14, 82, 128}, {57, 140}},
    {"CSS", {208, 22, 88, 121}, {234, 140}},
    {"Javascript", {384, 17, 88, 129}, {376, 140}},
    {"ASP", {32, 165, 88, 113}, {52, 275}},
    {"VBscript", {208, 166, 88, 112}, {203, 274}},
    {"PHP", {400, 174, 72, 104}, {414, 274}},
}};

// A left press on picture N runs the handler of page N - 1.
class PicturePress : public QObject {
public:
    PicturePress(QObject* parent, int page) : QObject(parent), page_(page) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress ||
            static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return QObject::eventFilter(watched, event);
        if (MainWindow* w = mainWindow()) {
            if (page_ == kHtmlPage) onNewHtmlProjectPictureLeftPressed(*w);
            else onNewTextProjectPictureLeftPressed(*w, page_);
        }
        return true;
    }

private:
    int page_;
};

QLabel* label(QWidget* parent, const QString& text, QRect r) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    return l;
}

void hideTypingAids(MainWindow& w) {
    for (QWidget* aid : {static_cast<QWidget*>(w.HTML_语法提示_超级列表框), static_cast<QWidget*>(w.配色版_HTML_分组框),
                         static_cast<QWidget*>(w.CSS_语法提示_超级列表框), static_cast<QWidget*>(w.配色版_CSS_分组框)})
        aid->hide();
}

DialogAnswer askWarning(const char* question) {
    return showMessage(gb(question), gb("警告"), MessageButtons::YesNoCancel, MessageIcon::Warning);
}

}  // namespace

void buildStartPage(DesignerWindow& d) {
    QWidget* page = d.新建窗口_画板;
    page->setGeometry(1, 0, 552, 392);
    QLabel* title = label(page, QString::fromUtf8("中文可视化网页开发环境"), {0, 0, 550, 32});
    title->setAlignment(Qt::AlignCenter);
    title->setFont(startPageFont(18, true));
    QLabel* name = label(page, "Tarvel", {202, 30, 144, 43});
    name->setAlignment(Qt::AlignCenter);
    name->setFont(startPageFont(24, true));
    auto* group = new QGroupBox(QString::fromUtf8("开发从这里开始"), page);
    group->setGeometry(6, 77, 533, 304);
    for (size_t i = 0; i < kPictures.size(); ++i) {
        const StartPicture& p = kPictures[i];
        QLabel* picture = label(group, {}, p.picture);
        picture->setObjectName(QString::fromUtf8("图片框%1").arg(i + 1));
        picture->setPixmap(startPagePicture(static_cast<int>(i), p.picture.size()));
        picture->setCursor(Qt::PointingHandCursor);
        picture->installEventFilter(new PicturePress(picture, static_cast<int>(i)));
        label(group, p.caption, QRect(p.captionAt, QSize(80, 18)));
    }
}

std::optional<std::string> askNewProjectName() {
    std::optional<std::string> name = askInput(gb("请输入你要保存的文件名称"), gb("文件名称"), gb("在这里输入"));
    if (!name) {
        showMessage(gb("你已经取消了，项目"));
        return std::nullopt;
    }
    if (refuseProjectName(*name)) return std::nullopt;
    return name;
}

void onNewTextProjectPictureLeftPressed(MainWindow& w, int page) {
    const std::string dialect = dialectOfPage(page);
    if (page <= kHtmlPage || dialect.empty()) return;
    Globals& g = globals();
    if (page != kJsPage) g.activeDialect = dialect;
    const std::optional<std::string> name = askNewProjectName();
    if (!name) return;
    g.activeDialect = dialect;
    QTabWidget* tabs = w.项目_高级选择夹;
    tabs->setTabText(page, fromGb(*name + dialectExtension(dialect)));
    setPageFileForm(w, page, FileForm::Project);
    forgetPageOpenedFile(w, page);
    CodeEditor* editor = projectEditor(w, page);
    if (editor->byteLength() > 0 &&
        askWarning("当前编辑区 ：已有内容！新建 后会将其清除！  你要执行吗？") == DialogAnswer::Yes)
        editor->clear();
    if (DesignerWindow* d = w.designerWindow()) {
        d->新建窗口_画板->hide();
        d->hide();
    }
    editor->show();
    styleDialectEditor(*editor, dialect);
    editor->resize(tabs->width(), editor->height());
    tabs->setTabVisible(page, true);
    tabs->setCurrentIndex(page);
    tabs->show();
    const int boxLeft = tabs->width() - (page == kJsPage ? 0 : w.组件箱_分组框->width());
    w.组件箱_分组框->move(boxLeft, w.组件箱_分组框->y());
    if (page == kCssPage) {
        hideTypingAids(w);
        loadCssPropertyHints();
    } else if (page == kJsPage) {
        loadJsHintLists();
    }
}

void onNewCssProjectPictureLeftPressed(MainWindow& w) { onNewTextProjectPictureLeftPressed(w, 1); }
void onNewJsProjectPictureLeftPressed(MainWindow& w) { onNewTextProjectPictureLeftPressed(w, 2); }
void onNewAspProjectPictureLeftPressed(MainWindow& w) { onNewTextProjectPictureLeftPressed(w, 3); }
void onNewVbscriptProjectPictureLeftPressed(MainWindow& w) { onNewTextProjectPictureLeftPressed(w, 4); }
void onNewPhpProjectPictureLeftPressed(MainWindow& w) { onNewTextProjectPictureLeftPressed(w, 5); }

}  // namespace tarvel

namespace tarvel {
namespace {

// Clears what the user agrees to; true when the page was empty, so nothing
// was asked. A page the user keeps keeps its model and its own properties.
bool clearPageForNewHtmlProject(MainWindow& w) {
    Globals& g = globals();
    CodeEditor* html = w.HTML_代码编辑框;
    const bool components = canvasHasComponents();
    const bool text = html->byteLength() > 0;
    const char* question = components && text ? "当前窗口跟编辑区 ：已有组件和内容，新建 后会将其清除！  你要执行吗？"
                           : text             ? "当前编辑区 ：已有内容，新建 后会将其清除！  你要执行吗？"
                                              : "当前窗口 ：已有组件，新建 后会将其清除！  你要执行吗？";
    if ((components || text) && askWarning(question) != DialogAnswer::Yes) return false;
    if (text) html->clear();
    if (components || !text) clearDesignCanvas();
    resetPageModel();
    g.rememberedCanvasWidth.clear();
    g.rememberedCanvasHeight.clear();
    return !components && !text;
}

void layOutNewHtmlPage(MainWindow& w, DesignerWindow& d) {
    Globals& g = globals();
    QTabWidget* tabs = w.项目_高级选择夹;
    w.高级表格1->setEnabled(true);
    {
        const QSignalBlocker quiet(tabs);
        tabs->setCurrentIndex(kHtmlPage);
    }
    d.横向滚动条1->show();
    d.纵向滚动条1->show();
    w.dockDesignerOverHtmlPage();
    g.rememberedCanvasWidth.clear();
    g.rememberedCanvasHeight.clear();
    for (QScrollBar* bar : {d.横向滚动条1, d.纵向滚动条1}) {
        const QSignalBlocker quiet(bar);  // the canvas stays where it is
        bar->setValue(1);
    }
    g.designerScrollX = 0;
    g.designerScrollY = 0;
    w.HTML_代码编辑框->resize(tabs->width(), w.HTML_代码编辑框->height());
    for (int b = 0; b <= 12; ++b) w.工具条2->setButtonEnabled(b, true);
    w.工具条1->setButtonEnabled(kAlignTopButton, true);
    enableCompileButton(w);
    d.画组件_画板->setGeometry(d.窗口画板->geometry());
    if (shellServices().loadPageProperties) shellServices().loadPageProperties();
}

}  // namespace

void resetPageModel() {
    Globals& g = globals();
    resetDesignModel(g);
    g.pageBackgroundImagePath.clear();
    g.pageBackgroundColourAttr.clear();
    g.pageBackgroundImageAttr.clear();
    if (DesignerWindow* d = DesignerWindow::instance()) {
        QWidget* canvas = d->窗口画板;
        QPalette p = canvas->palette();
        p.setBrush(QPalette::Window, QBrush(Qt::white));
        canvas->setPalette(p);
    }
}

void onNewHtmlProjectPictureLeftPressed(MainWindow& w) {
    DesignerWindow* d = w.designerWindow();
    if (!d) return;
    const std::optional<std::string> name = askNewProjectName();
    if (!name) return;
    Globals& g = globals();
    g.activeDialect = "HTML";
    makePageCurrent();
    d->新建窗口_画板->resize(0, 0);
    w.组件箱_分组框->show();
    d->setBorderStyle(1);
    d->setTitleBarButtonsVisible(true);
    const bool emptyPage = clearPageForNewHtmlProject(w);
    QTabWidget* tabs = w.项目_高级选择夹;
    tabs->show();
    d->新建窗口_画板->hide();
    tabs->setTabText(kHtmlPage, fromGb(*name + dialectExtension("HTML")));
    setPageFileForm(w, kHtmlPage, FileForm::Project);
    forgetPageOpenedFile(w, kHtmlPage);
    tabs->resize(w.frameGeometry().width() - w.功能高级选择夹->width(), tabs->height());
    w.alignComponentBox();
    w.HTML_代码编辑框->setHidden(emptyPage);
    if (emptyPage) {
        g.designerDockedWidth = d->width();
        g.designerDockedHeight = d->height();
    }
    layOutNewHtmlPage(w, *d);
}

}  // namespace tarvel
