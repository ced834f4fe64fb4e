// The live preview over the main window's controls.
#include "livecode/preview_hook.h"

#include "app/main_window.h"
#include "livecode/preview.h"
#include "platform/code_editor.h"
#include "platform/web_view.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>
#include <QTabWidget>

namespace tarvel {

void connectLivePreview(MainWindow& window) {
    LivePreviewControls c;
    c.dynamicCodeGeneration = window.动态代码生成_选择框;
    c.projectTabs = window.项目_高级选择夹;
    c.componentBox = window.组件箱_分组框;
    c.htmlEditor = window.HTML_代码编辑框;
    c.informationTabs = window.信息提示高级选择夹;
    c.showPage = [w = QPointer<MainWindow>(&window)](const std::string& gbPath) {
        if (w) showLocalPage(*w->实时运行网页_超文本浏览框(), gbPath, designChosenFiles());
    };
    // A browser never made shows nothing already.
    c.clearPage = [w = QPointer<MainWindow>(&window)] {
        if (w && w->liveBrowserMade()) showEmptyPage(*w->实时运行网页_超文本浏览框());
    };
    setLivePreviewControls(std::move(c));
}

}  // namespace tarvel
