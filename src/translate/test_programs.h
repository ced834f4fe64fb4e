// The test folder's menu commands "查看测试程序" and "清除测试程序", and the
// external preview "在外部预览" of the designer's menu.
#pragma once

#include <string>
#include <vector>

namespace tarvel {

// Empties the test folder under runDir (creating it when missing); returns
// the messages to show, in order (GB2312).
std::vector<std::string> clearTestPrograms(const std::string& runDir);

// Opens a compiled page with the desktop's browser through 超级链接框1; a
// message says so where the desktop has no browser for it (or the page is gone).
void openPageExternally(const std::string& gbPath);

void onViewTestProgramsMenuSelected();
void onClearTestProgramsMenuSelected();
void onPreviewExternallyMenuSelected();

}  // namespace tarvel
