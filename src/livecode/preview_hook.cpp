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
#include <QTimer>

#include <string>

namespace tarvel {

// The page is written at every keystroke and designer step; the browser
// loads it once a frame has passed without another write. Starting a load
// costs the engine about a millisecond of this thread, which a keystroke's
// turn then no longer carries, and quick typing loads the page once.
LoadAfterWrites::LoadAfterWrites(QObject* parent, std::function<void(const std::string&)> load)
    : QObject(parent), load_(std::move(load)) {
    timer_.setSingleShot(true);
    timer_.setInterval(kLiveLoadDelayMs);
    connect(&timer_, &QTimer::timeout, this, [this] { load_(pending_); });
}

void LoadAfterWrites::wrote(const std::string& gbPath) {
    pending_ = gbPath;
    timer_.start();
}

void connectLivePreview(MainWindow& window) {
    LivePreviewControls c;
    c.dynamicCodeGeneration = window.动态代码生成_选择框;
    c.projectTabs = window.项目_高级选择夹;
    c.componentBox = window.组件箱_分组框;
    c.htmlEditor = window.HTML_代码编辑框;
    c.informationTabs = window.信息提示高级选择夹;
    // An empty path shows nothing; a browser never made shows nothing already.
    auto* load = new LoadAfterWrites(&window, [w = QPointer<MainWindow>(&window)](const std::string& gbPath) {
        if (!w) return;
        if (!gbPath.empty()) showLocalPage(*w->实时运行网页_超文本浏览框(), gbPath, designChosenFiles());
        else if (w->liveBrowserMade()) showEmptyPage(*w->实时运行网页_超文本浏览框());
    });
    c.showPage = [w = QPointer<MainWindow>(&window), load = QPointer<LoadAfterWrites>(load)](const std::string& gbPath) {
        if (!w || !load) return;
        w->实时运行网页_超文本浏览框();  // made now: its place shows at once
        load->wrote(gbPath);
    };
    // A page written straight after takes the empty page's place.
    c.clearPage = [load = QPointer<LoadAfterWrites>(load)] {
        if (load) load->wrote({});
    };
    setLivePreviewControls(std::move(c));
}

}  // namespace tarvel
