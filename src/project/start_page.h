// The designer's start page: six pictures, each beginning a new project of
// its dialect under a name the user enters.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tarvel {

class DesignerWindow;
class MainWindow;

// The hint lists the CSS and Javascript pictures split into the editors'
// hint arrays (GB2312, CRLF lines); an empty slot leaves the array alone.
struct DialectHintLists {
    std::function<std::string()> cssProperties;  // cssPropertyHintList
    std::function<std::string()> jsMembers;      // jsMemberHintList
    std::function<std::string()> jsTypeMembers;  // jsTypeMemberHintList
};
DialectHintLists& dialectHintLists();
// cssPropertyHints, and jsMemberHints with jsTypeMemberHints, from their lists.
void fillCssPropertyHints();
void fillJsMemberHints();

// Titles, the group box "开发从这里开始" and the pictures 图片框1 to 图片框6
// with their captions on 新建窗口_画板; a left press on a picture runs its
// handler on the main window.
void buildStartPage(DesignerWindow& designer);

// The name prompt: the GB2312 name, or nullopt after "你已经取消了，项目" or
// after refusing a name that is not a base name.
std::optional<std::string> askNewProjectName();

void onNewHtmlProjectPictureLeftPressed(MainWindow& window);
// Pages 1 to 5: CSS, Javascript, ASP, VBscript, PHP.
void onNewTextProjectPictureLeftPressed(MainWindow& window, int page);
void onNewCssProjectPictureLeftPressed(MainWindow& window);
void onNewJsProjectPictureLeftPressed(MainWindow& window);
void onNewAspProjectPictureLeftPressed(MainWindow& window);
void onNewVbscriptProjectPictureLeftPressed(MainWindow& window);
void onNewPhpProjectPictureLeftPressed(MainWindow& window);

}  // namespace tarvel
