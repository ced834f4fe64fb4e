// The encrypted source a compile writes of an HTML page is a whole project:
// under the user's project name, or in the test folder, it reopens with the
// contents the page held when it was compiled.
#include "translate/compile_commands.h"

#include "designer/component_creation.h"
#include "designer/live_component.h"
#include "platform/controls.h"
#include "project/canvas_reset.h"
#include "project/html_project_files.h"
#include "support/scripted_dialogs.h"
#include "window_compile.h"

#include <QAction>
#include <QComboBox>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

using K = ComponentKind;
using test::DialogScope;

class CompileSourceCopy : public test::WindowCompileTest {
protected:
    void SetUp() override {
        WindowCompileTest::SetUp();
        window().resize(1280, 900);
    }
    void select(const char* caption) { window().menuItem(QString::fromUtf8(caption))->trigger(); }
    std::string htmlDir() const { return world->runDir() + "/HTML/"; }
    // A multi-line edit box holding `content`, on a page named 页.ZivHTML.
    QWidget* drawTextArea(const std::string& content) {
        createComponent(K::EditBox, {10, 10}, {170, 70});
        QComboBox* mode = window().输入方式组合框;
        const int multiLine = mode->findText(QString::fromUtf8("多行输入"));
        mode->setCurrentIndex(multiLine);
        emit mode->activated(multiLine);
        QWidget* box = controlWidget(globals().kind(K::EditBox).current);
        EXPECT_NE(globals().kind(K::EditBox).records.at(0).find(gb("|多行输入|")), std::string::npos);
        setControlText(box, content);
        window().项目_高级选择夹->setTabText(0, QStringLiteral("页.ZivHTML"));
        globals().activeDialect = "HTML";
        window().HTML_代码编辑框->setGbText(gb("<段落>页"));
        return box;
    }
    // The edit box's content once the project at path is opened anew.
    std::string reopenedContent(const std::string& path) {
        window().HTML_代码编辑框->clear();
        clearDesignCanvas();
        loadHtmlProjectFile(window(), path);
        const KindModel& boxes = globals().kind(K::EditBox);
        if (boxes.controls.size() != 1) return "no edit box";
        return controlText(controlWidget(boxes.current));
    }
};

// The page saved, its box changed, then compiled under the project's own
// name: a new project as the dialog proposes it, and an opened one where the
// user answers the question before the compile writes over it.
TEST_F(CompileSourceCopy, AFullCompileUnderTheProjectsNameReopensWithTheNewContents) {
    const std::string project = htmlDir() + gb("页.ZivHTML");
    const std::string saved = gb("旧的一行\r\n旧的二行");
    const std::string compiled = gb("新的一行\r\n新的第二行，长一些");
    for (const bool reopenedFirst : {false, true}) {
        SCOPED_TRACE(reopenedFirst ? "opened project" : "saved new project");
        QWidget* box = drawTextArea(saved);
        select("保存.ZivHTML");
        if (reopenedFirst) {
            ASSERT_EQ(reopenedContent(project), saved);
            box = controlWidget(globals().kind(K::EditBox).current);
        }
        setControlText(box, compiled);
        DialogScope dialogs;
        dialogs->expectFile(project);
        if (reopenedFirst) dialogs->expectMessage(DialogAnswer::Yes);
        select("完全编译");
        ASSERT_EQ(dialogs->files.size(), 1u);
        EXPECT_EQ(dialogs->files[0].fileName, reopenedFirst ? htmlDir() + gb("页_1.ZivHTML") : project);
        EXPECT_EQ(dialogs->messages.size(), reopenedFirst ? 1u : 0u);
        EXPECT_EQ(reopenedContent(project), compiled);
        clearDesignCanvas();
    }
}

TEST_F(CompileSourceCopy, TheTestCompilesCopyReopensWhole) {
    const std::string content = gb("第一行\r\n第二行");
    drawTextArea(content);
    DialogScope dialogs;
    select("测试编译");
    EXPECT_EQ(reopenedContent(inFolder("页.ZivHTML")), content);
}

}  // namespace
}  // namespace tarvel
