// The menu "功能": clipboard, undo and delete commands on the active
// dialect's editor, and comment out / uncomment ("屏蔽" / "解除屏蔽").
#pragma once

#include <optional>
#include <string>

namespace tarvel {

class CodeEditor;
class MainWindow;

// One covered line (GB2312, no line break) after "解除屏蔽": nullopt deletes
// the line with its line break. Only what comment-out writes goes.
std::optional<std::string> uncommentHtmlLine(const std::string& gbLine);
std::string uncommentScriptLine(const std::string& gbLine);

// "<!--" and "-->" on lines of their own around the caret's line or the
// selected lines; acts only after a left release in the HTML editor.
void commentOutHtmlLines(CodeEditor& editor);
// "//" before the caret's line or a one-line selection; "/*" and "*/"
// around a selection of several lines.
void commentOutScriptLines(CodeEditor& editor);
// Within a selection: marker-only lines go, markers elsewhere are removed.
void uncommentHtmlLines(CodeEditor& editor);
// The caret's line or the selected lines lose a leading "//" or "/*" and a
// trailing "*/".
void uncommentScriptLines(CodeEditor& editor);

// The items of "功能", by caption (UTF-8): "复制", "粘贴", "全选", "剪切",
// "删除", "撤销", "重复", "屏蔽", "解除屏蔽", "到首行", "到尾行".
void onEditMenuSelected(MainWindow& window, const std::string& item);

// Connects the menu's items.
void connectEditCommands(MainWindow& window);

}  // namespace tarvel
