// The per-area target table of the settings window's colour page.
#include "settings/area_targets.h"

#include "app/interface_colours.h"
#include "app/main_window.h"
#include "app/numbered_toolbar.h"
#include "app/splitter_bar.h"
#include "app/widget_colours.h"
#include "designer/designer_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTabWidget>
#include <QTreeWidget>

namespace tarvel {
namespace {

using Apply = void (*)(MainWindow&, uint32_t);

void back(QWidget* w, uint32_t c) { setBackgroundColour(w, c); }
void text(QWidget* w, uint32_t c) { setTextColour(w, c); }

void canvasAndTabs(MainWindow& w, uint32_t c) {
    if (DesignerWindow* d = w.designerWindow(); d && d->窗口画板) back(d->窗口画板, c);
    back(w.项目_高级选择夹, c);
}

// A null cancel or cancel-all entry means "the same as a picked colour".
struct AreaTargets {
    Apply picked;
    Apply cancelled = nullptr;
    Apply allCancelled = nullptr;
};

const AreaTargets kTargets[kColourAreaCount] = {
    {[](MainWindow& w, uint32_t c) { back(w.工具条2, c); }},
    {[](MainWindow& w, uint32_t c) {
        for (QWidget* x : {static_cast<QWidget*>(w.工具条1), static_cast<QWidget*>(w.动态代码生成_选择框),
                           static_cast<QWidget*>(w.中文模式_选择框), static_cast<QWidget*>(w.英文模式_选择框)})
            back(x, c);
    }},
    // The cancel box leaves the dynamic-generation box's caption as it is.
    {[](MainWindow& w, uint32_t c) {
         for (QWidget* x : {w.动态代码生成_选择框, w.中文模式_选择框, w.英文模式_选择框}) text(x, c);
     },
     [](MainWindow& w, uint32_t c) {
         for (QWidget* x : {w.中文模式_选择框, w.英文模式_选择框}) text(x, c);
     },
     [](MainWindow& w, uint32_t c) {
         for (QWidget* x : {w.中文模式_选择框, w.英文模式_选择框}) text(x, c);
     }},
    {[](MainWindow& w, uint32_t c) { back(w.信息_编辑框, c); }},
    {[](MainWindow& w, uint32_t c) { text(w.信息_编辑框, c); }},
    {[](MainWindow& w, uint32_t c) { back(w.监视器_编辑框, c); }},
    {[](MainWindow& w, uint32_t c) { text(w.监视器_编辑框, c); }},
    {[](MainWindow& w, uint32_t c) { back(w.高级表格1, c); }},
    {[](MainWindow& w, uint32_t c) { text(w.高级表格1, c); }},
    {[](MainWindow& w, uint32_t c) { setHeaderBackgroundColour(w.高级表格1, c); }},
    {[](MainWindow& w, uint32_t c) { back(w.分隔条1, c); }},
    {[](MainWindow& w, uint32_t c) { back(w.组件箱_分组框, c); }},
    {[](MainWindow& w, uint32_t c) { text(w.组件箱_分组框, c); }},
    {[](MainWindow& w, uint32_t c) { back(w.例程_列表框, c); }},
    {[](MainWindow& w, uint32_t c) { text(w.例程_列表框, c); }},
    {nullptr},  // 16 and 17: the event area shows in the window only
    {nullptr},
    {[](MainWindow& w, uint32_t c) { back(w.支持库_树型框, c); }},
    {[](MainWindow& w, uint32_t c) { text(w.支持库_树型框, c); }},
    // Cancelling all resets the main window's own background, not the canvas.
    {canvasAndTabs, canvasAndTabs,
     [](MainWindow& w, uint32_t c) {
         back(w.surface(), c);
         back(w.项目_高级选择夹, c);
     }},
    {[](MainWindow& w, uint32_t c) { back(w.目录框1, c); }},
    {[](MainWindow& w, uint32_t c) { back(w.文件框1, c); }},
    {[](MainWindow& w, uint32_t c) { text(w.文件框1, c); }},
};

}  // namespace

void colourAreaTargets(MainWindow& window, int area, AreaTargetUse use, uint32_t colour) {
    if (area < 1 || area > kColourAreaCount) return;
    const AreaTargets& t = kTargets[area - 1];
    Apply apply = t.picked;
    if (use == AreaTargetUse::Cancelled && t.cancelled) apply = t.cancelled;
    if (use == AreaTargetUse::AllCancelled && t.allCancelled) apply = t.allCancelled;
    if (apply) apply(window, colour);
}

}  // namespace tarvel
