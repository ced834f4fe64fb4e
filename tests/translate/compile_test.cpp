// The compile over plain data: the log byte for byte, the files and their
// contents, the refusals before anything is written.
#include "translate/compile.h"

#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/main_window_fixture.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

// The literal is UTF-8 with its leading spaces counted, since the logs are compared byte for byte.
// An expected log without failures carries it twice, before the source file's path and before the
// output file's path.
const char* const kOk = "     恭喜...    写出源码文本：";

// Runs compileDialect over a plain CompileRequest, with no window: a TextCompileReporter collects
// the log and the monitor text, and a DialogScope holds scripted answers for the dialogs a test
// expects. Tests then read the written files back from disk, so a test that changes the folder's
// contents in a loop has to clear them itself between rounds.
class CompileTest : public ::testing::Test {
protected:
    // The test folder has to exist before any compile, a full compile included. Without it the
    // request is refused right after the log's first line, as
    // MissingTestFolderRefusesEveryCompileBeforeAnyDialog shows.
    void SetUp() override {
        world = std::make_unique<test::TemporaryWorld>();
        run = world->runDir();
        folder = run + gb("/测试程序");
        ASSERT_TRUE(createDirectory(folder));
    }
    // Builds a test compile by default; callers change testCompile, openedFile or dialogTitle
    // afterwards. The editor text stays UTF-8 while the caption and the design text are converted
    // with gb(), so expectations about the written source need gb() on the editor text as well.
    CompileRequest request(const char* dialect, const char* caption, const char* text, bool chinese) {
        CompileRequest r;
        r.dialect = dialect;
        r.chineseMode = chinese;
        r.testCompile = true;
        r.editorText = text;
        r.tabCaption = gb(caption);
        r.runDir = run;
        r.designText = gb("窗口1$qarnvet& 左边=0\r\nqarnvet|中文模式\r\n");
        return r;
    }
    std::string file(const std::string& name) { return readFileBytes(folder + "/" + gb(name)).value_or("<none>"); }
    std::string source(const std::string& name) { return decryptData(file(name), "qarnvet"); }

    std::unique_ptr<test::TemporaryWorld> world;
    // Both paths lack a trailing slash; tests add "/" before a file name.
    std::string run, folder;
};

// Every dialect in both modes: the log line by line as the user reads it,
// the two files and the monitor text. Texts are UTF-8 here, compared as GB2312.
struct Case {
    const char* name;
    const char* dialect;
    bool chinese;
    const char* caption;
    const char* editor;
    const char* sourceFile;
    // A tail starting with "/" means the log prints the folder before it. The JS rows start with
    // the file name instead, because that dialect's source line shows the bare caption.
    const char* sourceLineTail;  // what follows kOk on the source line
    const char* outputFile;
    const char* outputLineTail;  // what follows kOk and the folder on the output line
    const char* output;          // output file content
    // Set where the output file keeps the editor's UTF-8 bytes, as in the English CSS row. The
    // monitor text is still compared as GB2312 in that row.
    bool outputIsUtf8;
    const char* monitor;
};

// Holds one translatable tag and one line of ordinary text. Chinese mode turns the tag into <P>,
// leaves the text alone and ends the page with a line break; English mode writes the whole string
// as typed.
const char* const kHtml = "<段落>\r\n你好";
// Chinese mode translates HTML, CSS and JS and adds a closing line break, while ASP, VS and PHP
// come out as typed in either mode. The number of spaces before 成功 differs between dialects and
// between the two lines of one dialect, and is part of what is compared, so it must not be evened
// out.
const Case kCases[] = {
    {"html chinese", "HTML", true, "a.ZivHTML", kHtml, "a.ZivHTML", "/a.ZivHTML  成功！\r\n", "a.html",
     "/a.html  成功！\r\n   编译完成...\r\n", "<P>\r\n你好\r\n", false, "<P>\r\n你好\r\n"},
    {"html english", "HTML", false, "a.ZivHTML", kHtml, "a.ZivHTML", "/a.ZivHTML  成功！\r\n", "a.html",
     "/a.html  成功！\r\n   编译完成...\r\n", kHtml, false, kHtml},
    {"css chinese", "CSS", true, "a.ZivCSS", "左边:1px;", "a.ZivCSS", "/a.ZivCSS  成功！\r\n", "a.CSS",
     "/a.CSS    成功！\r\n", "left:1px;\r\n", false, "left:1px;\r\n"},
    {"css english keeps utf-8", "CSS", false, "a.ZivCSS", "左边:1px;", "a.ZivCSS", "/a.ZivCSS  成功！\r\n",
     "a.CSS", "/a.CSS    成功！\r\n", "左边:1px;", true, "左边:1px;"},
    {"js chinese names the caption", "JS", true, "a.ZivJS", "返回;", "a.ZivJS", "a.ZivJS  成功！\r\n", "a.JS",
     "/a.JS  成功！\r\n", "return;\r\n", false, "return;\r\n"},
    {"js english", "JS", false, "a.ZivJS", "返回;", "a.ZivJS", "a.ZivJS  成功！\r\n", "a.JS",
     "/a.JS  成功！\r\n", "返回;", false, "返回;"},
    {"asp never translated", "ASP", true, "a.ZivASP", "返回;", "a.ZivASP", "/a.ZivASP   成功！\r\n", "a.ASP",
     "/a.ASP  成功！\r\n", "返回;", false, "返回;"},
    {"asp english", "ASP", false, "a.ZivASP", "左边:1px;", "a.ZivASP", "/a.ZivASP   成功！\r\n", "a.ASP",
     "/a.ASP  成功！\r\n", "左边:1px;", false, "左边:1px;"},
    {"vs", "VS", true, "a.ZivVS", "左边:1px;", "a.ZivVS", "/a.ZivVS  成功！\r\n", "a.VS", "/a.VS  成功！\r\n",
     "左边:1px;", false, "左边:1px;"},
    {"vs english", "VS", false, "a.ZivVS", "x", "a.ZivVS", "/a.ZivVS  成功！\r\n", "a.VS",
     "/a.VS  成功！\r\n", "x", false, "x"},
    {"php", "PHP", true, "a.ZivPHP", "<?php 返回; ?>", "a.ZivPHP", "/a.ZivPHP   成功！\r\n", "a.PHP",
     "/a.PHP  成功！\r\n", "<?php 返回; ?>", false, "<?php 返回; ?>"},
    {"php english", "PHP", false, "a.ZivPHP", "中", "a.ZivPHP", "/a.ZivPHP   成功！\r\n", "a.PHP",
     "/a.PHP  成功！\r\n", "中", false, "中"},
};

// The test compile writes into the test folder; the full compile where the
// dialog says, here a folder of its own.
TEST_F(CompileTest, TestAndFullCompileOfEveryDialectInBothModes) {
    // A folder apart from the test folder keeps the full compile's results from being confused
    // with files the test compile left behind under the same names.
    const std::string chosenFolder = run + "/full";
    ASSERT_TRUE(createDirectory(chosenFolder));
    for (bool testCompile : {true, false}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.name) + (testCompile ? ", test compile" : ", full compile"));
            const std::string base = testCompile ? folder : chosenFolder;
            test::DialogScope dialogs;
            // The dialog's answer is scripted for the full compile alone. The allAnswered check at
            // the end fails if that compile skipped its dialog.
            if (!testCompile) dialogs->expectFile(base + "/" + c.caption);
            CompileRequest r = request(c.dialect, c.caption, c.editor, c.chinese);
            r.testCompile = testCompile;
            TextCompileReporter reporter;
            const CompileOutcome outcome = compileDialect(r, reporter);
            // For JS the tail "a.ZivJS  成功！" does not begin with "/", so the folder is left out of
            // the source line, even when the user picked another folder in the dialog. The output
            // line still has it.
            const bool namesCaption = c.sourceLineTail[0] != '/';
            // For Chinese CSS in the test folder this gives the opening line, then kOk, the folder
            // and "/a.ZivCSS  成功！", then kOk, the folder and "/a.CSS    成功！".
            const std::string expected = gb("开始编译：请稍等...\r\n") + gb(kOk) + (namesCaption ? "" : base) +
                                         gb(c.sourceLineTail) + gb(kOk) + base + gb(c.outputLineTail);
            EXPECT_EQ(reporter.log, expected);
            // An HTML source begins with the design text and a marker line, and the editor text
            // follows the marker. The other dialects have no design, so their source is the editor
            // text alone.
            const std::string design = std::string(c.dialect) == "HTML"
                                           ? r.designText + gb("@#￥代码开始%&*\r\n")
                                           : "";
            // Reads from base rather than through file(), since the full compile's files lie
            // outside the test folder.
            const auto read = [&](const char* name) {
                return readFileBytes(base + "/" + name).value_or("<none>");
            };
            // The source keeps the text as the user typed it, even where the output is translated:
            // the Chinese CSS row stores 左边:1px; in the source and left:1px; in the output.
            EXPECT_EQ(decryptData(read(c.sourceFile), "qarnvet"), design + gb(c.editor));
            EXPECT_EQ(read(c.outputFile), c.outputIsUtf8 ? std::string(c.output) : gb(c.output));
            // The "<unset>" fallback tells a monitor that was not written from one that was given
            // empty text.
            EXPECT_EQ(reporter.monitor.value_or("<unset>"), gb(c.monitor));
            EXPECT_EQ(outcome.sourcePath.value_or(""), base + "/" + gb(c.sourceFile));
            // A test compile has a source path but no confirmed dialog, so the two outcome fields
            // have to be judged separately.
            EXPECT_EQ(outcome.dialogConfirmed, !testCompile);
            EXPECT_TRUE(outcome.result.empty());
            EXPECT_TRUE(dialogs->messages.empty());
            EXPECT_TRUE(dialogs->allAnswered());
        }
    }
}

// A page opened from a plain file: the full compile proposes the stem and the
// dialect's extension in the dialect's folder, the test compile writes the
// same names, and the plain file is never replaced by the encrypted source.
TEST_F(CompileTest, APlainPageIsCompiledUnderItsStemAndTheDialectsExtension) {
    // The caption doubles as the name of the plain file put on disk; source is the name the dialog
    // should propose, and output the name derived from it.
    struct Row { const char* dialect; const char* folder; const char* caption; const char* source; const char* output; };
    const Row rows[] = {
        {"HTML", "/HTML/", "index.html", "index.ZivHTML", "index.html"},
        {"CSS", "/CSS/", "style.css", "style.ZivCSS", "style.CSS"},
        {"JS", "/Javascript/", "app.js", "app.ZivJS", "app.JS"},
        {"ASP", "/ASP/", "page.asp", "page.ZivASP", "page.ASP"},
        {"VS", "/VBscript/", "macro.vs", "macro.ZivVS", "macro.VS"},
        {"PHP", "/PHP/", "index.php", "index.ZivPHP", "index.PHP"},
        {"CSS", "/CSS/", "a.ZivCSS", "a.ZivCSS", "a.CSS"},     // a project keeps its own name
        {"PHP", "/PHP/", "b.zivphp", "b.ZivPHP", "b.PHP"},     // the extension is compared as written
        {"JS", "/Javascript/", "noext", "noext.ZivJS", "noext.JS"},
    };
    // Differs from the compiled text "x", so the content found afterwards tells whether a compile
    // wrote over the file.
    const std::string plain = "plain page\r\n";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        const std::string dialectFolder = run + row.folder;
        ASSERT_TRUE(createDirectory(dialectFolder));
        ASSERT_TRUE(writeFileBytes(dialectFolder + row.caption, plain));
        // The full compile runs first, in the dialect's own folder, and the test compile repeats
        // it in the test folder. Both must arrive at the same two file names.
        for (bool testCompile : {false, true}) {
            const std::string base = testCompile ? folder + "/" : dialectFolder;
            test::DialogScope dialogs;
            if (!testCompile) dialogs->expectFile(dialectFolder + row.source);
            // English mode with an ASCII text makes the output exactly "x", so neither translation
            // nor encoding can affect these checks.
            CompileRequest r = request(row.dialect, row.caption, "x", false);
            r.testCompile = testCompile;
            TextCompileReporter reporter;
            const CompileOutcome outcome = compileDialect(r, reporter);
            if (!testCompile) {
                // An ASSERT, because the next line indexes the recorded dialog and would read past
                // the end if none had been opened.
                ASSERT_EQ(dialogs->files.size(), 1u);
                EXPECT_EQ(dialogs->files[0].fileName, dialectFolder + row.source);
            }
            EXPECT_EQ(outcome.sourcePath.value_or(""), base + row.source);
            EXPECT_EQ(decryptData(readFileBytes(base + row.source).value_or(""), "qarnvet"),
                      std::string(row.dialect) == "HTML" ? r.designText + gb("@#￥代码开始%&*\r\n") + "x" : "x");
            EXPECT_EQ(readFileBytes(base + row.output).value_or("<none>"), "x");
            // Appending the extension to the whole caption would give index.html.html for
            // index.html, which must not appear. For noext the same sum is noext.JS, the right
            // output, so the check is skipped there.
            const std::string doubled = row.caption + std::string(compileSettingsOf(row.dialect)->outputExtension);
            if (doubled != row.output) {
                EXPECT_FALSE(fileExists(base + doubled));
            }
            EXPECT_TRUE(dialogs->messages.empty());
        }
        const std::string left = readFileBytes(dialectFolder + row.caption).value_or("<none>");
        // For index.html the output has the plain file's own name, so "x" is a correct content;
        // style.css and style.CSS also share one file where the file system ignores case. The
        // a.ZivCSS row is left out because its caption is the source name and the compile is meant
        // to rewrite it.
        if (std::string(row.caption) != row.source) {
            EXPECT_TRUE(left == plain || left == "x") << "the plain file holds the source";
        }
        // CSS and PHP occur in two rows each, so both folders are emptied to keep one row's files
        // from satisfying or breaking the checks of the next.
        ASSERT_TRUE(removeDirectoryRecursively(dialectFolder));
        ASSERT_TRUE(removeDirectoryRecursively(folder));
        ASSERT_TRUE(createDirectory(folder));
    }
}

// The stored bytes must differ from the typed text, and decrypting with another password yields an
// empty string rather than garbled text.
TEST_F(CompileTest, SourceDecryptsOnlyWithThePassword) {
    test::DialogScope dialogs;
    TextCompileReporter reporter;
    compileDialect(request("CSS", "a.ZivCSS", "左边:1px;", true), reporter);
    EXPECT_NE(file("a.ZivCSS"), gb("左边:1px;"));
    EXPECT_EQ(decryptData(file("a.ZivCSS"), "wrong"), "");
}

// The user's answer, not the caption a.ZivPHP, decides both names: 我的.ZivPHP is written as the
// source, and the output goes beside it as 我的.PHP.
TEST_F(CompileTest, FullCompileAsksForTheNameAndReplacesTheExtension) {
    test::DialogScope dialogs;
    const std::string chosen = run + gb("/我的.ZivPHP");
    dialogs->expectFile(chosen);
    CompileRequest r = request("PHP", "a.ZivPHP", "<?php ?>", true);
    r.testCompile = false;
    TextCompileReporter reporter;
    const CompileOutcome outcome = compileDialect(r, reporter);
    ASSERT_EQ(dialogs->files.size(), 1u);
    EXPECT_TRUE(dialogs->files[0].save);
    // The request leaves dialogTitle unset, and the dialog then gets an empty title;
    // AGivenDialogTitleIsUsed covers the other case.
    EXPECT_EQ(dialogs->files[0].title, "");
    EXPECT_EQ(dialogs->files[0].filter, "Tarvel(*.ZivPHP)|*.ZivPHP");
    EXPECT_EQ(dialogs->files[0].defaultExtension, ".ZivPHP");
    EXPECT_TRUE(outcome.dialogConfirmed);
    EXPECT_EQ(reporter.log, gb("开始编译：请稍等...\r\n") + gb(kOk) + chosen + gb("   成功！\r\n") + gb(kOk) + run +
                                gb("/我的.PHP  成功！\r\n"));
    EXPECT_EQ(readFileBytes(run + gb("/我的.PHP")).value_or(""), "<?php ?>");
}

// A page opened from the test folder itself: the test compile, whose names
// are fixed, asks before it writes over it, and No writes nothing.
TEST_F(CompileTest, TheTestCompileAsksBeforeItReplacesTheOpenedFile) {
    // The opened file is once the output and once the source of the same compile. Either match
    // alone has to bring up the question.
    for (const char* opened : {"a.CSS", "a.ZivCSS"}) {
        SCOPED_TRACE(opened);
        const std::string path = folder + "/" + opened;
        ASSERT_TRUE(writeFileBytes(path, "mine"));
        test::DialogScope dialogs;
        dialogs->expectMessage(DialogAnswer::No);
        CompileRequest r = request("CSS", "a.ZivCSS", "x", false);
        // Naming the opened file is what leads to the question: SecondCompileReplacesBothFiles
        // leaves this field unset and overwrites both files with no answer scripted.
        r.openedFile = path;
        TextCompileReporter reporter;
        const CompileOutcome outcome = compileDialect(r, reporter);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, gb("编译会覆盖打开的文件：\r\n") + path + gb("\r\n你要覆盖它吗？"));
        EXPECT_FALSE(outcome.sourcePath);
        EXPECT_EQ(readFileBytes(path).value_or(""), "mine");
        // The partner file must be absent too, so the question has to come before the first write
        // and not between the two.
        EXPECT_EQ(listFiles(folder), std::vector<std::string>{opened});
        // Removed so that the listing in the second round holds one name again.
        ASSERT_TRUE(removeFile(path));
    }
}

TEST_F(CompileTest, AGivenDialogTitleIsUsed) {
    test::DialogScope dialogs;
    // An empty answer cancels the dialog. A cancelled compile reports itself in a message, which
    // is why an Ok is scripted as well.
    dialogs->expectFile(std::nullopt);
    dialogs->expectMessage(DialogAnswer::Ok);
    CompileRequest r = request("JS", "a.ZivJS", "x", true);
    r.testCompile = false;
    r.dialogTitle = gb("请输入：您要编译的文件名称！");
    TextCompileReporter reporter;
    compileDialect(r, reporter);
    ASSERT_EQ(dialogs->files.size(), 1u);
    EXPECT_EQ(dialogs->files[0].title, gb("请输入：您要编译的文件名称！"));
}

TEST_F(CompileTest, CancelledDialogWritesNothing) {
    // Two dialects, because they differ in what the monitor holds after the cancel, although log,
    // message and outcome agree.
    for (const char* dialect : {"HTML", "CSS"}) {
        SCOPED_TRACE(dialect);
        test::DialogScope dialogs;
        dialogs->expectFile(std::nullopt);
        dialogs->expectMessage(DialogAnswer::Ok);
        const std::string caption = std::string("a.Ziv") + dialect;
        CompileRequest r = request(dialect, caption.c_str(), kHtml, true);
        r.testCompile = false;
        TextCompileReporter reporter;
        const CompileOutcome outcome = compileDialect(r, reporter);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, gb("您已经取消了编译： ") + gb(caption));
        EXPECT_EQ(dialogs->messages[0].icon, MessageIcon::Warning);
        EXPECT_EQ(reporter.log, gb("开始编译：请稍等...\r\n"));
        EXPECT_FALSE(outcome.sourcePath);
        EXPECT_FALSE(outcome.dialogConfirmed);
        EXPECT_TRUE(listFiles(folder).empty());
        // Chinese-mode HTML shows the page's translation all the same.
        if (std::string(dialect) == "HTML") {
            EXPECT_EQ(reporter.monitor.value_or(""), gb("<P>\r\n你好\r\n"));
        } else {
            // In CSS the monitor stays unset after a cancel, even in Chinese mode.
            EXPECT_FALSE(reporter.monitor);
        }
    }
}

TEST_F(CompileTest, MissingTestFolderRefusesEveryCompileBeforeAnyDialog) {
    // Removed once for all the rounds. The directoryExists check in the loop confirms that a
    // refused compile does not create the folder again.
    ASSERT_TRUE(removeDirectoryRecursively(folder));
    for (bool testCompile : {true, false}) {
        for (const char* dialect : {"HTML", "CSS", "PHP"}) {
            SCOPED_TRACE(dialect);
            test::DialogScope dialogs;
            dialogs->expectMessage(DialogAnswer::Ok);
            CompileRequest r = request(dialect, "a", "x", true);
            r.testCompile = testCompile;
            TextCompileReporter reporter;
            const CompileOutcome outcome = compileDialect(r, reporter);
            ASSERT_EQ(dialogs->messages.size(), 1u);
            EXPECT_EQ(dialogs->messages[0].text, folder + gb("\r\n 文件夹，未找到！"));
            // No file answer is scripted, and none may be asked for: the folder is checked before
            // the full compile opens its dialog, although the user could have chosen a different
            // place.
            EXPECT_TRUE(dialogs->files.empty());
            EXPECT_EQ(reporter.log, gb("开始编译：请稍等...\r\n"));
            EXPECT_FALSE(outcome.sourcePath);
            EXPECT_FALSE(directoryExists(folder));
        }
    }
}

TEST_F(CompileTest, EmptyEditor) {
    struct Empty { const char* dialect; bool chinese; bool logStarted; const char* result; };
    // Chinese HTML stands apart: it refuses before the log is started and returns a text as its
    // result. English HTML and the other dialects listed write the opening log line first and
    // return an empty result. The message is the same in all four rows.
    const Empty cases[] = {{"HTML", true, false, "目前没有内容"}, {"HTML", false, true, ""},
                           {"CSS", true, true, ""},           {"ASP", false, true, ""}};
    for (const Empty& c : cases) {
        SCOPED_TRACE(std::string(c.dialect) + (c.chinese ? " chinese" : " english"));
        test::DialogScope dialogs;
        dialogs->expectMessage(DialogAnswer::Ok);
        TextCompileReporter reporter;
        const CompileOutcome outcome = compileDialect(request(c.dialect, "a", "", c.chinese), reporter);
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, gb("目前没有可编译的内容！"));
        EXPECT_EQ(dialogs->messages[0].icon, MessageIcon::Warning);
        EXPECT_EQ(reporter.logStarted, c.logStarted);
        if (c.logStarted) {
            EXPECT_EQ(reporter.log, gb("开始编译：请稍等...\r\n"));
        }
        EXPECT_EQ(outcome.result, gb(c.result));
        EXPECT_FALSE(reporter.monitor);
        EXPECT_TRUE(listFiles(folder).empty());
    }
}

// An empty dialect name ends the call with no log, no result and no message.
TEST_F(CompileTest, OtherDialectDoesNothing) {
    test::DialogScope dialogs;
    TextCompileReporter reporter;
    const CompileOutcome outcome = compileDialect(request("", "a", "x", true), reporter);
    EXPECT_FALSE(reporter.logStarted);
    EXPECT_TRUE(outcome.result.empty());
}

TEST_F(CompileTest, FailedWritesNameTheirFileAndNeverSayComplete) {
    // In log, "@" stands for the folder and "#" for the reason of the failure. blocked names the
    // file whose write must fail, and an empty string means that both fail.
    struct Failure { const char* name; const char* dialect; const char* caption; const char* blocked; const char* log; };
    // The two writes are independent: after a failed source the output is still written and
    // reported. A failed line drops the 恭喜 opening and adds a reason and 编译失败, and the HTML output
    // line loses its 编译完成 ending as soon as either write fails. HTML alone words a failed output
    // as 可执行文本.
    const Failure cases[] = {
        {"html source", "HTML", "a.ZivHTML", "a.ZivHTML",
         "   写出源码文本：@/a.ZivHTML  失败，请检查你的代码！\r\n   原因：#\r\n   编译失败...\r\n"
         "     恭喜...    写出源码文本：@/a.html  成功！\r\n"},
        {"html output", "HTML", "a.ZivHTML", "a.html",
         "     恭喜...    写出源码文本：@/a.ZivHTML  成功！\r\n"
         "   写出可执行文本：@/a.html  失败，请检查你的代码！\r\n   原因：#\r\n   编译失败...\r\n"},
        {"css source", "CSS", "a.ZivCSS", "a.ZivCSS",
         "   写出源码文本：@/a.ZivCSS   失败，请检查你的代码！\r\n   原因：#\r\n   编译失败...\r\n"
         "     恭喜...    写出源码文本：@/a.CSS    成功！\r\n"},
        {"css output", "CSS", "a.ZivCSS", "a.CSS",
         "     恭喜...    写出源码文本：@/a.ZivCSS  成功！\r\n"
         "   写出源码文本：@/a.CSS  失败，请检查你的代码！\r\n   原因：#\r\n   编译失败...\r\n"},
        {"js source", "JS", "a.ZivJS", "a.ZivJS",
         "   写出源码文本：@/a.ZivJS   失败，请检查你的代码！\r\n   原因：#\r\n   编译失败...\r\n"
         "     恭喜...    写出源码文本：@/a.JS  成功！\r\n"},
        {"asp both", "ASP", "a.ZivASP", "",
         "   写出源码文本：@/a.ZivASP 失败，请检查你的代码！\r\n   原因：#\r\n   编译失败...\r\n"
         "   写出源码文本：@/a.ASP 失败，请检查你的代码！\r\n   原因：#\r\n   编译失败...\r\n"},
        {"vs source", "VS", "a.ZivVS", "a.ZivVS",
         "   写出源码文本：@/a.ZivVS  失败，请检查你的代码！\r\n   原因：#\r\n   编译失败...\r\n"
         "     恭喜...    写出源码文本：@/a.VS  成功！\r\n"},
        {"php output", "PHP", "a.ZivPHP", "a.PHP",
         "     恭喜...    写出源码文本：@/a.ZivPHP   成功！\r\n"
         "   写出源码文本：@/a.PHP  失败，请检查你的代码！\r\n   原因：#\r\n   编译失败...\r\n"},
    };
    for (const Failure& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the directory that blocked a file in the round before, which would otherwise make
        // a second write fail.
        ASSERT_TRUE(removeDirectoryRecursively(folder));
        ASSERT_TRUE(createDirectory(folder));
        CompileRequest r = request(c.dialect, c.caption, "x", false);
        std::string base = folder;
        if (*c.blocked) {
            // A directory with the file's name makes that one write fail, while the other file can
            // still be created beside it.
            ASSERT_TRUE(createDirectory(folder + "/" + c.blocked));
        } else {  // both fail: the full compile chose a missing folder
            // The missing folder is the one chosen in the dialog. The test folder must stay in
            // place, since its absence would refuse the compile before any write is tried.
            base = run + "/missing";
            r.testCompile = false;
        }
        test::DialogScope dialogs;
        if (!r.testCompile) dialogs->expectFile(base + "/" + c.caption);
        TextCompileReporter reporter;
        const CompileOutcome outcome = compileDialect(r, reporter);
        // Converted first and filled in afterwards, so the folder path goes in as it is. Searching
        // for single bytes works here because both bytes of a GB2312 Chinese character lie above
        // the ASCII range.
        std::string expected = gb(c.log);
        for (size_t at = expected.find('@'); at != std::string::npos; at = expected.find('@', at))
            expected.replace(at, 1, base);
        // The reason: a folder stands where the file goes, or the chosen folder is missing.
        const std::string reason = gb(*c.blocked ? "这是一个文件夹" : "文件或文件夹不存在");
        for (size_t at = expected.find('#'); at != std::string::npos; at = expected.find('#', at))
            expected.replace(at, 1, reason);
        EXPECT_EQ(reporter.log, gb("开始编译：请稍等...\r\n") + expected);
        // Holds for the "html source" row too, where a.html itself was written: one failed write
        // is enough to withhold the page.
        EXPECT_FALSE(outcome.compiledPage);
        // The source path is reported even if writing it failed, so a set path means the compile
        // got as far as writing, not that the file exists.
        EXPECT_EQ(outcome.sourcePath.value_or(""), base + "/" + c.caption);
    }
}

// The second text is shorter than the first, so bytes left over from the first compile would show
// up in either file.
TEST_F(CompileTest, SecondCompileReplacesBothFiles) {
    test::DialogScope dialogs;
    TextCompileReporter reporter;
    compileDialect(request("JS", "a.ZivJS", "返回;", false), reporter);
    compileDialect(request("JS", "a.ZivJS", "y", false), reporter);
    EXPECT_EQ(source("a.ZivJS"), "y");
    EXPECT_EQ(file("a.JS"), "y");
}

TEST_F(CompileTest, CompiledPageOnlyWhenEveryWriteSucceeded) {
    test::DialogScope dialogs;
    TextCompileReporter reporter;
    EXPECT_EQ(compileDialect(request("HTML", "a.ZivHTML", kHtml, true), reporter).compiledPage.value_or(""),
              folder + "/a.html");
    // A CSS compile names no page even though both of its writes succeed.
    EXPECT_FALSE(compileDialect(request("CSS", "a.ZivCSS", "x", true), reporter).compiledPage);
}

TEST(CompileOutputPath, ExtensionReplacedOnlyWhereTheNameEndsWithIt) {
    struct Row { const char* dialect; const char* source; const char* output; };
    // The project extension is matched without regard to case and cut once from the end:
    // a.ZivCSS.ZivCSS becomes a.ZivCSS.CSS. A name with another ending keeps it and gains the
    // output extension, as b.txt becomes b.txt.PHP, and an empty name yields the extension alone.
    const Row rows[] = {
        {"HTML", "/r/测试程序/a.ZivHTML", "/r/测试程序/a.html"},
        {"HTML", "/r/测试程序/a.zivhtml", "/r/测试程序/a.html"},
        {"HTML", "/r/测试程序/ZivHTML", "/r/测试程序/ZivHTML.html"},  // a fixed cut would eat the "/"
        {"HTML", "/r/数据", "/r/数据.html"},                            // ... or split a character
        {"PHP", "/r/中文.ZivPHP", "/r/中文.PHP"},
        {"PHP", "/r/b.txt", "/r/b.txt.PHP"},
        {"CSS", "a.ZivCSS.ZivCSS", "a.ZivCSS.CSS"},
        {"JS", "", ".JS"},
        {"VS", "v.ZivVS", "v.VS"},
        {"ASP", "v.ZivASP", "v.ASP"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.source);
        EXPECT_EQ(compileOutputPath(gb(row.source), *compileSettingsOf(row.dialect)), gb(row.output));
    }
    // Dialect names are matched with their case, and an unknown one gives null. The dereference in
    // the loop above therefore relies on the rows using known names.
    EXPECT_EQ(compileSettingsOf("html"), nullptr);
}

}  // namespace
}  // namespace tarvel
