// The designer's start page: six pictures, each beginning a new project of
// its dialect under a name the user enters.
#pragma once

#include <optional>
#include <string>

namespace tarvel {

class DesignerWindow;
class MainWindow;

// Titles, the group box "开发从这里开始" and the pictures 图片框1 to 图片框6
// with their captions on 新建窗口_画板; a left press on a picture runs its
// handler on the main window.
void buildStartPage(DesignerWindow& designer);

// The name prompt: the GB2312 name, or nullopt after "你已经取消了，项目" or
// after refusing a name that is not a base name.
std::optional<std::string> askNewProjectName();

// The model and the page's own properties of a cleared page: counters,
// records, item lists and events emptied; white, no picture.
void resetPageModel();

void onNewHtmlProjectPictureLeftPressed(MainWindow& window);
// Pages 1 to 5: CSS, Javascript, ASP, VBscript, PHP.
void onNewTextProjectPictureLeftPressed(MainWindow& window, int page);
void onNewCssProjectPictureLeftPressed(MainWindow& window);
void onNewJsProjectPictureLeftPressed(MainWindow& window);
void onNewAspProjectPictureLeftPressed(MainWindow& window);
void onNewVbscriptProjectPictureLeftPressed(MainWindow& window);
void onNewPhpProjectPictureLeftPressed(MainWindow& window);

}  // namespace tarvel
