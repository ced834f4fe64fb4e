// An event chosen for the page itself: the whole page regenerated with the
// page's events on its body tag.
#pragma once

namespace tarvel {

class MainWindow;

// Whether the designer's start page 新建窗口_画板 shows: no project yet.
bool startPageShown(const MainWindow& window);

// Refused with a message while the designer's start page shows; for
// "项目创建完毕" the user is asked before text in the HTML editor is replaced.
void writePageEventCode(MainWindow& window);

}  // namespace tarvel
