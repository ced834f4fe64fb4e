// The compile of one dialect: settings table, paths, contents and the log.
#include "translate/compile.h"

#include "platform/crypto.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"
#include "project/project_file_layout.h"
#include "translate/translator.h"

#include <array>

namespace tarvel {
namespace {

using T = OutputTranslation;

// The blanks around "成功！" and "失败，" differ by dialect; they are part of the log.
const std::array<DialectCompileSettings, 6> kSettings{{
    {"HTML", 0, ".ZivHTML", "Tarvel(*.ZivHTML)|*.ZivHTML", ".html", T::Html, false,
     "  成功！\r\n", "  失败，请检查你的代码！\r\n", "  成功！\r\n", "   写出可执行文本：",
     "  失败，请检查你的代码！\r\n"},
    {"CSS", 1, ".ZivCSS", "Tarvel(*.ZivCSS)|*.ZivCSS", ".CSS", T::Css, false,
     "  成功！\r\n", "   失败，请检查你的代码！\r\n", "    成功！\r\n", "   写出源码文本：",
     "  失败，请检查你的代码！\r\n"},
    {"JS", 2, ".ZivJS", "Tarvel(*.ZivJS)|*.ZivJS", ".JS", T::Js, true,
     "  成功！\r\n", "   失败，请检查你的代码！\r\n", "  成功！\r\n", "   写出源码文本：",
     "  失败，请检查你的代码！\r\n"},
    {"ASP", 3, ".ZivASP", "Tarvel(*.ZivASP)|*.ZivASP", ".ASP", T::None, false,
     "   成功！\r\n", " 失败，请检查你的代码！\r\n", "  成功！\r\n", "   写出源码文本：",
     " 失败，请检查你的代码！\r\n"},
    {"VS", 4, ".ZivVS", "Tarvel(*.ZivVS)|*.ZivVS", ".VS", T::None, false,
     "  成功！\r\n", "  失败，请检查你的代码！\r\n", "  成功！\r\n", "   写出源码文本：",
     "  失败，请检查你的代码！\r\n"},
    {"PHP", 5, ".ZivPHP", "Tarvel(*.ZivPHP)|*.ZivPHP", ".PHP", T::None, false,
     "   成功！\r\n", "   失败，请检查你的代码！\r\n", "  成功！\r\n", "   写出源码文本：",
     "  失败，请检查你的代码！\r\n"},
}};

const char* const kWrittenHead = "     恭喜...    写出源码文本：";
const char* const kFailedHead = "   写出源码文本：";
const char* const kFailed = "   编译失败...\r\n";
const char* const kCompleted = "   编译完成...\r\n";

void warn(const std::string& gbText) {
    showMessage(gbText, {}, MessageButtons::Ok, MessageIcon::Warning);
}

bool endsWithIgnoringAsciiCase(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           foldAsciiCase(text.substr(text.size() - tail.size())) == foldAsciiCase(tail);
}

std::string outputContent(const CompileRequest& r, const DialectCompileSettings& s) {
    if (!r.chineseMode) return s.translation == T::Css ? r.editorText : utf8ToGb(r.editorText);
    switch (s.translation) {
    case T::Html: return translateHtmlText(utf8ToGb(r.editorText));
    case T::Css: return translateCssText(utf8ToGb(r.editorText));
    case T::Js: return translateJsText(utf8ToGb(r.editorText));
    case T::None: break;
    }
    return utf8ToGb(r.editorText);
}

// The source's name after the tab caption. A page opened from a plain file
// is compiled under its stem and the dialect's extension: the encrypted
// source never replaces the plain file.
std::string sourceName(const CompileRequest& r) { return proposedProjectName(fileNameOf(r.tabCaption), r.dialect); }

// Whether a compile with this source would write over the page's own file,
// as its source or as its output.
bool replacesOpenedFile(const CompileRequest& r, const DialectCompileSettings& s, const std::string& source) {
    return !r.openedFile.empty() &&
           (isSameFile(source, r.openedFile) || isSameFile(compileOutputPath(source, s), r.openedFile));
}

// The source the dialog proposes in the dialect's own folder: named after
// the tab, or, where that would replace the page's own file, numbered.
std::string proposedSource(const CompileRequest& r, const DialectCompileSettings& s) {
    const std::string folder = r.runDir + dialectFolder(r.dialect);
    const std::string name = sourceName(r);
    const std::string stem = name.substr(0, name.size() - std::string(s.extension).size());
    std::string proposed = folder + name;
    for (int n = 1; replacesOpenedFile(r, s, proposed); ++n) proposed = folder + stem + "_" + std::to_string(n) + s.extension;
    return proposed;
}

// Nothing is written over the page's own file without the user's Yes.
bool mayReplaceOpenedFile(const CompileRequest& r, const DialectCompileSettings& s, const std::string& source) {
    if (!replacesOpenedFile(r, s, source)) return true;
    return showMessage(gb("编译会覆盖打开的文件：\r\n") + r.openedFile + gb("\r\n你要覆盖它吗？"), gb("警告"),
                       MessageButtons::YesNo, MessageIcon::Warning) == DialogAnswer::Yes;
}

// The test compile names the files after the tab caption; the full compile asks.
std::optional<std::string> sourcePathOf(const CompileRequest& r, const DialectCompileSettings& s,
                                        CompileOutcome& outcome) {
    if (r.testCompile) {
        const std::string source = testProgramsFolder(r.runDir) + "/" + sourceName(r);
        if (!mayReplaceOpenedFile(r, s, source)) return std::nullopt;
        return source;
    }
    std::optional<std::string> chosen = askSaveFile(r.dialogTitle, s.filter, s.extension, proposedSource(r, s));
    if (!chosen || chosen->empty()) {
        warn(gb("您已经取消了编译： ") + r.tabCaption);
        return std::nullopt;
    }
    outcome.dialogConfirmed = true;
    if (!mayReplaceOpenedFile(r, s, *chosen)) return std::nullopt;
    return chosen;
}

// The log says why a write failed, between its failure line and "编译失败".
std::string reasonLine(const WriteOutcome& outcome) { return gb("   原因：") + outcome.reason + "\r\n"; }

std::string sourceLine(const CompileRequest& r, const DialectCompileSettings& s, const std::string& path,
                       const WriteOutcome& written) {
    if (!written) return gb(kFailedHead) + path + gb(s.sourceFailed) + reasonLine(written) + gb(kFailed);
    return gb(kWrittenHead) + (s.sourceLineNamesCaption ? sourceName(r) : path) + gb(s.sourceWritten);
}

std::string outputLine(const DialectCompileSettings& s, const std::string& outputPath, const WriteOutcome& written) {
    if (!written) return gb(s.outputFailedHead) + outputPath + gb(s.outputFailed) + reasonLine(written) + gb(kFailed);
    return gb(kWrittenHead) + outputPath + gb(s.outputWritten);
}

// An encryption that failed writes no source at all. An HTML source is a
// project as the project save writes it, side file and all, so the copy
// reopens whole, also where it replaces the user's own project.
WriteOutcome writeSource(const CompileRequest& r, const DialectCompileSettings& s, const std::string& path,
                         LinkPolicy links) {
    const std::string code = utf8ToGb(r.editorText);
    if (s.translation == T::Html) {
        const ProjectFilesWritten written = writeProjectFiles(path, projectFileBytes(r.designText, code), r.sideText, links);
        if (written.encryptionFailed) return {false, encryptionFailedReason()};
        return written.project;
    }
    const std::optional<std::string> block = dialectFileBytes(code);
    if (!block) return {false, encryptionFailedReason()};
    return writeFileBytes(path, *block, links);
}

void setMonitorAfterWrites(const CompileRequest& r, const DialectCompileSettings& s,
                           const std::string& output, bool outputWritten, CompileReporter& reporter) {
    if (s.translation == T::Html) {
        // In Chinese mode the caller shows the translation.
        if (!r.chineseMode && outputWritten) reporter.setMonitor(utf8ToGb(r.editorText));
        return;
    }
    const bool translated = r.chineseMode && s.translation != T::None;
    reporter.setMonitor(translated ? output : utf8ToGb(r.editorText));
}

CompileOutcome writeCompiledFiles(const CompileRequest& r, const DialectCompileSettings& s,
                                  CompileReporter& reporter) {
    CompileOutcome outcome;
    reporter.startLog(gb("开始编译：请稍等...\r\n"));
    if (r.editorText.empty()) {
        warn(gb("目前没有可编译的内容！"));
        return outcome;
    }
    const std::string folder = testProgramsFolder(r.runDir);
    if (!directoryExists(folder)) {
        warn(folder + gb("\r\n 文件夹，未找到！"));
        return outcome;
    }
    const std::optional<std::string> source = sourcePathOf(r, s, outcome);
    if (!source) return outcome;
    outcome.sourcePath = source;
    // The test folder's names are the program's own; a full compile writes
    // where the user chose, through a link if the user picked one.
    const LinkPolicy links = r.testCompile ? LinkPolicy::ReplaceLink : LinkPolicy::FollowLink;
    const WriteOutcome sourceWritten = writeSource(r, s, *source, links);
    reporter.appendLog(sourceLine(r, s, *source, sourceWritten));
    const std::string outputPath = compileOutputPath(*source, s);
    const std::string output = outputContent(r, s);
    const WriteOutcome outputWritten = writeFileBytes(outputPath, output, links);
    reporter.appendLog(outputLine(s, outputPath, outputWritten));
    if (s.translation == T::Html && sourceWritten.written && outputWritten.written) {
        reporter.appendLog(gb(kCompleted));
        outcome.compiledPage = outputPath;
    }
    setMonitorAfterWrites(r, s, output, outputWritten.written, reporter);
    return outcome;
}

}  // namespace

const DialectCompileSettings* compileSettingsOf(const std::string& dialect) {
    for (const DialectCompileSettings& s : kSettings)
        if (dialect == s.dialect) return &s;
    return nullptr;
}

std::string compileOutputPath(const std::string& sourcePath, const DialectCompileSettings& settings) {
    const std::string extension = settings.extension;
    // The extension starts with "." (never a trail byte), so the cut keeps
    // every character and the folder whole.
    if (endsWithIgnoringAsciiCase(sourcePath, extension))
        return sourcePath.substr(0, sourcePath.size() - extension.size()) + settings.outputExtension;
    return sourcePath + settings.outputExtension;
}

std::string testProgramsFolder(const std::string& runDir) { return runDir + "/" + gb("测试程序"); }

CompileOutcome compileDialect(const CompileRequest& request, CompileReporter& reporter) {
    const DialectCompileSettings* s = compileSettingsOf(request.dialect);
    if (!s) return {};
    if (s->translation != T::Html || !request.chineseMode) return writeCompiledFiles(request, *s, reporter);
    if (request.editorText.empty()) {
        warn(gb("目前没有可编译的内容！"));
        CompileOutcome none;
        none.result = gb("目前没有内容");
        return none;
    }
    CompileOutcome outcome = writeCompiledFiles(request, *s, reporter);
    reporter.setMonitor(translateHtmlText(utf8ToGb(request.editorText)));
    return outcome;
}

}  // namespace tarvel
