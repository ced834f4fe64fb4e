// The file panel on the "项目" page: a drive box, a folder box and a file
// box whose paths only refreshFileBrowser and the user's choices set.
#pragma once

#include <string>
#include <vector>

namespace tarvel {

class MainWindow;

// The folder box's path and the file box's folder (GB2312, "/" separators).
std::string folderBoxPath(const MainWindow& w);
void setFolderBoxPath(MainWindow& w, const std::string& path);
std::string fileBoxFolder(const MainWindow& w);
void setFileBoxFolder(MainWindow& w, const std::string& path);
// The bare name of the file selected in the file box; empty when none is.
std::string fileBoxSelectedName(const MainWindow& w);

// The drive (volume root) holding a path: the longest root that begins it.
std::string driveOf(const std::string& path, const std::vector<std::string>& roots);

// Points the three boxes at the run directory.
void refreshFileBrowser(MainWindow& w);
void onDriveBoxChanged(MainWindow& w);
void onDirBoxChanged(MainWindow& w);

// Fills the boxes' drives and connects their events; fills the shell slot.
void connectFilePanel(MainWindow& w);

}  // namespace tarvel
