// A started main window with a test folder and helpers to set a dialect's
// page and read the log and monitor boxes.
#pragma once

#include "app/main_window.h"
#include "core/globals.h"
#include "platform/code_editor.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/main_window_fixture.h"

#include <QPlainTextEdit>
#include <QTabWidget>

namespace tarvel::test {

class WindowCompileTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        start();
        folder = world->runDir() + gb("/测试程序");
        ASSERT_TRUE(createDirectory(folder));
    }
    // Puts UTF-8 text into the page's editor and names the page.
    void usePage(int page, const char* dialect, const char* caption, const char* text) {
        globals().activeDialect = dialect;
        window().项目_高级选择夹->setTabText(page, QString::fromUtf8(caption));
        CodeEditor* const editors[] = {window().HTML_代码编辑框, window().CSS_代码编辑框, window().JS_代码编辑框,
                                       window().ASP_代码编辑框,  window().VS_代码编辑框,  window().PHP_代码编辑框};
        editors[page]->setUtf8Text(text);
    }
    std::string infoText() const { return lfToCrlf(toGb(window_->信息_编辑框->toPlainText())); }
    std::string monitorText() const { return lfToCrlf(toGb(window_->监视器_编辑框->toPlainText())); }
    std::string inFolder(const char* name) const { return folder + "/" + gb(name); }

    std::string folder;
};

}  // namespace tarvel::test
