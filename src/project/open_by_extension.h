// Opening a file by the extension forms its name holds: from the file
// panel's file box and from the example list.
#pragma once

#include <optional>
#include <string>

namespace tarvel {

class MainWindow;

// What a name holds: a side file, a project or dialect form, or nothing known.
enum class FileNameClass { SideFile, Known, Unknown };
FileNameClass classifyFileName(const std::string& name);
// The project page (0 HTML .. 5 PHP) of the first dialect whose form occurs
// in the name; HTML before CSS before JavaScript and so on.
std::optional<int> dialectPageOfFileName(const std::string& name);

// The HTML open of the menu, the file panel and the example list. A file
// that cannot be opened changes nothing; otherwise the designer shows in
// place of the start page, one question guards the page (mayReplaceHtmlPage),
// and the canvas is reset and the project read; false when refused or when
// the user kept the page.
bool openHtmlFileReplacingPage(MainWindow& w, const std::string& path);
// Shows the designer and the HTML editor for an HTML open, the start page hidden.
void prepareDesignerForHtmlOpen(MainWindow& w);
// One question before an open replaces the page: unsaved drawn components
// are offered for saving (false when that save failed); otherwise text in the
// HTML editor asks "当前编辑区 ：已有内容！打开 后会将其清除！…" (false on No).
bool mayReplaceHtmlPage(MainWindow& w);

// The file box's double-click: opens the selected file by its extension.
void onFileBoxDoubleClicked(MainWindow& w);
// The same for a folder and a bare name.
void openFileByExtension(MainWindow& w, const std::string& folder, const std::string& name);

}  // namespace tarvel
