// The live preview: the preview page written from the HTML editor, the
// browser pointed at it, and the whole-page regeneration that ends in both.
#pragma once

#include <QPointer>

#include <functional>
#include <string>
#include <vector>

class QAbstractButton;
class QTabWidget;
class QWidget;

namespace tarvel {

class CodeEditor;

// "测试程序/Tarvel动态测试.html" under the run directory (GB2312 path).
std::string previewPagePath();

// Replaces the preview page with a GB2312 page. The folder is not created:
// while it is missing the write fails and nothing changes.
bool writePreviewPageFile(const std::string& gbPage);
// The files the design names by a path the user chose: every picture box's
// picture, every player's media and the page's background picture. The
// embedded browsers may show these beside the page's own folder.
std::vector<std::string> designChosenFiles();

// The main-window controls the preview reads and writes; the mode comes from
// the one mode switch (currentCodeMode). Unset controls are skipped.
struct LivePreviewControls {
    QPointer<QAbstractButton> dynamicCodeGeneration;  // 动态代码生成_选择框
    QPointer<QWidget> projectTabs;                     // 项目_高级选择夹
    QPointer<QWidget> componentBox;                    // 组件箱_分组框
    QPointer<CodeEditor> htmlEditor;                   // HTML_代码编辑框
    QPointer<QTabWidget> informationTabs;              // 信息提示高级选择夹
    // Gives 实时运行网页_超文本浏览框 the page's path as its address.
    std::function<void(const std::string& gbPath)> showPage;
    // 实时运行网页_超文本浏览框 shows nothing.
    std::function<void()> clearPage;
    // The Chinese-mode page: the editor's text as standard HTML.
    std::function<std::string(const CodeEditor&)> translate;
};

// The main window hands its controls over; tests pass their own.
void setLivePreviewControls(LivePreviewControls controls);
const LivePreviewControls& livePreviewControls();

// Writes the preview page from the HTML editor as it stands and shows it
// when the write succeeded. The caller tests the dynamic-generation switch.
void writePreviewPage();

// While dynamic generation is on: sizes the HTML editor, regenerates the
// whole page in the current mode, writes and shows the preview, and turns
// the information tabs to the preview page.
// When the HTML editor holds text of the user's own (typed, pasted or from a
// file), it first asks whether to overwrite it; "No" keeps the text and
// skips the regeneration.
void regeneratePageAndPreview();

// After an HTML open: the live preview no longer shows the page before it;
// while dynamic generation is on it shows the opened page.
void previewOpenedPage();

// The question before a generated page replaces text of the user's own: true on Yes.
bool confirmOverwritingEditorText();
// True when a whole generated page may replace the HTML editor's text: it
// holds nothing of the user's own, or the user said Yes.
bool mayReplaceHtmlEditorText();

}  // namespace tarvel
