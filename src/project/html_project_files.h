// The HTML project's files: the reader that turns a project file (or a plain
// page) back into the designed page and its code, and the open, save and
// save-as commands.
#pragma once

#include "project/component_rebuild.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvel {

class MainWindow;

// What the page line restores; fields 2 and 3 (left, top) are not read.
struct PageLineValues {
    int width = 0;
    int height = 0;
    unsigned colour = 0;      // 0x00BBGGRR, the decimal after "#RRGGBB"
    std::string colourText;   // "#RRGGBB"
    std::string imagePath;
    std::string caption;
};
// The page line's values when the line is one ("窗口1" and its eight fields).
std::optional<PageLineValues> readPageLine(const std::string& line, const std::vector<std::string>& fields);

// Splits a design-text line at "$qarnvet&".
std::vector<std::string> designFields(const std::string& line);

// The code part of a project text: everything after the first code marker
// and its CRLF; empty without a marker.
std::string projectCodePart(const std::string& projectText);

// The largest number of the list, 0 for an empty one (the counters after a load).
int largestNumber(const std::vector<int>& numbers);

// Reads the project file at path (or the plain page, in English mode) into
// the designer and the HTML editor. The caller has cleared the editor and
// the canvas.
void loadHtmlProjectFile(MainWindow& w, const std::string& path);

// Before an open clears the page: tells the user when the file cannot be
// read, or is encrypted but does not decrypt with the file password; true then.
bool refuseUnopenableProjectFile(const std::string& path);

// Writes the project and its side file into the HTML folder under tab 0's
// name; a page opened from a plain file goes through save-as instead, so the
// plain file never receives a project: chosen under a plain name it is
// written back plain. False when a write failed or was cancelled.
bool saveHtmlProject(MainWindow& w);

// The "打开.ZivHTML", "保存.ZivHTML" and "另存为.ZivHTML" commands.
void onOpenZivHtmlMenuSelected(MainWindow& w);
void onSaveZivHtmlMenuSelected(MainWindow& w);
void onSaveAsZivHtmlMenuSelected(MainWindow& w);

// The layout after an open by the menu, the file panel or the example list:
// overlay on the canvas, component box and editor width, toolbar 2 and tab 0.
void layOutOpenedHtmlProject(MainWindow& w);

// Connects the three menu items.
void connectHtmlProjectFiles(MainWindow& w);

}  // namespace tarvel
