// Hooks the HTML editor's hints into the main window.
#pragma once

namespace tarvel {

class MainWindow;

// Connects HTML_代码编辑框 to HTML_语法提示_超级列表框 and 配色版_HTML_分组框.
void connectHtmlEditorHints(MainWindow& window);

}  // namespace tarvel
