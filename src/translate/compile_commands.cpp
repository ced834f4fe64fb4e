// The compile's ends on the main window.
#include "translate/compile_commands.h"

#include "app/main_window.h"
#include "app/project_pages.h"
#include "core/globals.h"
#include "platform/code_editor.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"
#include "project/page_file_form.h"
#include "project/project_design_texts.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace tarvel {
namespace {

class WindowCompileReporter : public CompileReporter {
public:
    explicit WindowCompileReporter(MainWindow& w) : w_(w) {}
    void startLog(const std::string& gb) override {
        w_.信息_编辑框->setPlainText(fromGb(crlfToLf(gb)));
        w_.信息提示高级选择夹->setCurrentIndex(0);
    }
    void appendLog(const std::string& gb) override {
        // The box holds "\n" breaks; the log's CRLF comes back on reading.
        w_.信息_编辑框->setPlainText(w_.信息_编辑框->toPlainText() + fromGb(crlfToLf(gb)));
    }
    void setMonitor(const std::string& gb) override { w_.监视器_编辑框->setPlainText(fromGb(crlfToLf(gb))); }

private:
    MainWindow& w_;
};

void applyOutcome(const CompileRequest& request, const CompileOutcome& outcome) {
    Globals& g = globals();
    const DialectCompileSettings* s = compileSettingsOf(request.dialect);
    if (!s) return;
    if (outcome.dialogConfirmed)
        g.compileDialogTitles[static_cast<size_t>(s->page)] = gb("请输入：您要编译的文件名称！");
    if (s->translation != OutputTranslation::Html || !outcome.sourcePath) return;
    g.lastSourcePath = *outcome.sourcePath;
    if (outcome.compiledPage) g.lastCompiledPagePath = *outcome.compiledPage;
}

}  // namespace

CompileRequest compileRequestFromWindow(const MainWindow& w) {
    const Globals& g = globals();
    CompileRequest r;
    r.dialect = g.activeDialect;
    r.chineseMode = w.中文模式_选择框->isChecked();
    r.testCompile = g.compileMode == 1;
    r.runDir = runDirectory();
    const DialectCompileSettings* s = compileSettingsOf(r.dialect);
    if (!s) return r;
    r.editorText = projectEditor(w, s->page)->utf8Text();
    r.tabCaption = toGb(w.项目_高级选择夹->tabText(s->page));
    r.dialogTitle = g.compileDialogTitles[static_cast<size_t>(s->page)];
    r.openedFile = pageOpenedFile(w, s->page);
    if (s->translation == OutputTranslation::Html && !r.editorText.empty())
        r.designText = buildProjectDesignTexts(r.sideText);
    return r;
}

std::string compileActiveDialect() {
    MainWindow* w = mainWindow();
    if (!w) return {};
    const CompileRequest request = compileRequestFromWindow(*w);
    WindowCompileReporter reporter(*w);
    const CompileOutcome outcome = compileDialect(request, reporter);
    applyOutcome(request, outcome);
    return outcome.result;
}

void onFullCompileMenuSelected() {
    globals().compileMode = 0;
    compileActiveDialect();
}

void onTestCompileMenuSelected() {
    globals().compileMode = 1;
    compileActiveDialect();
}

std::string compiledPageToShow() {
    const std::string& page = globals().lastCompiledPagePath;
    if (!page.empty() && fileExists(page)) return page;
    showMessage(gb("你还没有编译，请编译后在预览！"));
    return {};
}

}  // namespace tarvel
