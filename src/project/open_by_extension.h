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

// The HTML open of the file panel and the example list: asks before
// clearing the editor, resets the canvas and reads the project; false when
// the user said No.
bool openHtmlFileReplacingPage(MainWindow& w, const std::string& path);
// Shows the designer for an HTML open (before the question).
void prepareDesignerForHtmlOpen(MainWindow& w);
// Shows a text dialect's editor in place of the start page.
void prepareEditorForTextOpen(MainWindow& w, int page);

// The file box's double-click: opens the selected file by its extension.
void onFileBoxDoubleClicked(MainWindow& w);
// The same for a folder and a bare name.
void openFileByExtension(MainWindow& w, const std::string& folder, const std::string& name);

}  // namespace tarvel
