// Compile and test compile of one dialect over plain data: the encrypted
// source beside its output file, with the progress log as the user sees it.
#pragma once

#include <optional>
#include <string>

namespace tarvel {

enum class OutputTranslation { Html, Css, Js, None };

// One row per dialect, in project page order.
struct DialectCompileSettings {
    const char* dialect;          // activeDialect
    int page;                     // page of 项目_高级选择夹
    const char* extension;        // source extension
    const char* filter;           // compile dialog filter
    const char* outputExtension;
    OutputTranslation translation;
    bool sourceLineNamesCaption;  // the success line names the source file, not its path
    // Log texts (UTF-8 here; the log itself is GB2312).
    const char* sourceWritten;    // after the path
    const char* sourceFailed;     // after the path
    const char* outputWritten;    // after stem and output extension
    const char* outputFailedHead; // before the stem
    const char* outputFailed;     // after stem and output extension
};

// nullptr for any other dialect text.
const DialectCompileSettings* compileSettingsOf(const std::string& dialect);

// The output beside a source: its extension replaced when the path ends with
// it (ASCII case ignored), the output extension appended otherwise.
std::string compileOutputPath(const std::string& sourcePath, const DialectCompileSettings& settings);

// The test folder under a run directory.
std::string testProgramsFolder(const std::string& runDir);

struct CompileRequest {
    std::string dialect;
    bool chineseMode = true;
    bool testCompile = true;
    std::string editorText;   // UTF-8, as the editor holds it
    std::string tabCaption;   // GB2312 caption of the dialect's project page
    std::string designText;   // HTML: design lines, page line and mode line
    std::string sideText;     // HTML: the side file's content blocks
    std::string runDir;       // GB2312
    std::string dialogTitle;  // the compile dialog's title as it stands
    std::string openedFile;   // the file the page was opened from, GB2312; empty for a new page
};

struct CompileOutcome {
    // "目前没有内容" (GB2312) when a Chinese-mode HTML compile found no text.
    std::string result;
    // The source path once known; for HTML it becomes lastSourcePath.
    std::optional<std::string> sourcePath;
    // The HTML page, when every write of an HTML compile succeeded.
    std::optional<std::string> compiledPage;
    bool dialogConfirmed = false;
};

// Where a compile reports: the information box and the monitor box.
class CompileReporter {
public:
    virtual ~CompileReporter() = default;
    // Replaces the log and shows its page.
    virtual void startLog(const std::string& gb) = 0;
    virtual void appendLog(const std::string& gb) = 0;
    virtual void setMonitor(const std::string& gb) = 0;
};

// Keeps what a compile reported, for tests and for callers without windows.
class TextCompileReporter : public CompileReporter {
public:
    void startLog(const std::string& gb) override { log = gb; logStarted = true; }
    void appendLog(const std::string& gb) override { log += gb; }
    void setMonitor(const std::string& gb) override { monitor = gb; }
    std::string log;
    bool logStarted = false;
    std::optional<std::string> monitor;
};

// The whole compile of the request's dialect: its messages go through the
// dialog seam, its log and monitor text to the reporter.
CompileOutcome compileDialect(const CompileRequest& request, CompileReporter& reporter);

}  // namespace tarvel
