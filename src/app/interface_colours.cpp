// Reading the colour settings and colouring the main window's areas.
#include "app/interface_colours.h"

#include "app/main_window.h"
#include "app/numbered_toolbar.h"
#include "app/splitter_bar.h"
#include "app/startup_files.h"
#include "app/widget_colours.h"
#include "core/globals.h"
#include "editors/hint_list_widget.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/text.h"
#include "properties/swatch_picker.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTabWidget>
#include <QTreeWidget>

#include <optional>

namespace tarvel {
namespace {

using Apply = void (*)(MainWindow&, uint32_t);

void copyBack(QWidget* to, const QWidget* from) { setBackgroundColour(to, backgroundColour(from)); }

const std::array<ColourAreaKeys, kColourAreaCount> kAreaKeys = {{
    {"工具条2的颜色", "背景颜色"},
    {"工具条1的颜色", "背景颜色"},
    {"工具条1的文本颜色", "标题颜色"},
    {"信息提示框的背景颜色", "背景颜色"},
    {"信息提示框的文本颜色", "文本颜色"},
    {"监视器编辑框的背景颜色", "背景颜色"},
    {"监视器编辑框的文本颜色", "文本颜色"},
    {"属性区的背景颜色", "背景颜色"},
    {"属性区的文本颜色", "文本颜色"},
    {"属性区的表头背景颜色", "表头背景颜色"},
    {"分隔条的背景颜色", "背景颜色"},
    {"组件箱的背景颜色", "背景颜色"},
    {"组件箱的文本颜色", "文本颜色"},
    {"例程区的背景颜色", "背景颜色"},
    {"例程区的文本颜色", "文本颜色"},
    {"事件区的背景颜色", "背景颜色"},
    {"事件区的文本颜色", "文本颜色"},
    {"支持库区的背景颜色", "背景颜色"},
    {"支持库区的文本颜色", "文本颜色"},
    {"主界面的背景颜色", "背景颜色"},
    {"目录框的背景颜色", "背景颜色"},
    {"文件框的背景颜色", "背景颜色"},
    {"文件框的文本颜色", "文本颜色"},
}};

// How start-up colours each area, by area number less one.
const Apply kStartupApply[kColourAreaCount] = {
    [](MainWindow& w, uint32_t c) { setBackgroundColour(w.工具条2, c); },
    [](MainWindow& w, uint32_t c) {
        setBackgroundColour(w.工具条1, c);
        for (QWidget* box : {w.动态代码生成_选择框, w.中文模式_选择框, w.英文模式_选择框}) copyBack(box, w.工具条1);
    },
    [](MainWindow& w, uint32_t c) {
        setTextColour(w.中文模式_选择框, c);
        setTextColour(w.英文模式_选择框, textColour(w.中文模式_选择框));
    },
    [](MainWindow& w, uint32_t c) { setBackgroundColour(w.信息_编辑框, c); },
    [](MainWindow& w, uint32_t c) { setTextColour(w.信息_编辑框, c); },
    [](MainWindow& w, uint32_t c) { setBackgroundColour(w.监视器_编辑框, c); },
    [](MainWindow& w, uint32_t c) { setTextColour(w.监视器_编辑框, c); },
    [](MainWindow& w, uint32_t c) { setBackgroundColour(w.高级表格1, c); },
    [](MainWindow& w, uint32_t c) { setTextColour(w.高级表格1, c); },
    [](MainWindow& w, uint32_t c) { setHeaderBackgroundColour(w.高级表格1, c); },
    [](MainWindow& w, uint32_t c) { setBackgroundColour(w.分隔条1, c); },
    [](MainWindow& w, uint32_t c) { setBackgroundColour(w.组件箱_分组框, c); },
    [](MainWindow& w, uint32_t c) { setTextColour(w.组件箱_分组框, c); },
    [](MainWindow& w, uint32_t c) { setBackgroundColour(w.例程_列表框, c); },
    [](MainWindow& w, uint32_t c) { setTextColour(w.例程_列表框, c); },
    nullptr,  // 16 and 17: the event area, applied nowhere
    nullptr,
    [](MainWindow& w, uint32_t c) { setBackgroundColour(w.支持库_树型框, c); },
    [](MainWindow& w, uint32_t c) { setTextColour(w.支持库_树型框, c); },
    [](MainWindow& w, uint32_t c) {
        setBackgroundColour(w.surface(), c);
        copyBack(w.项目_高级选择夹, w.surface());
    },
    [](MainWindow& w, uint32_t c) { setBackgroundColour(w.目录框1, c); },
    [](MainWindow& w, uint32_t c) { setBackgroundColour(w.文件框1, c); },
    [](MainWindow& w, uint32_t c) { setTextColour(w.文件框1, c); },
};

// An absent key means "never set": the hint page's confirm writes the gate without any area colour,
// and reading those as 0 would paint the whole window black.
std::optional<uint32_t> storedColour(const std::string& path, const char* section, const char* key) {
    const std::string value = readIniValue(path, gb(section), gb(key));
    if (value.empty()) return std::nullopt;
    return static_cast<uint32_t>(leadingNumberWrapped(value));
}

}  // namespace

const std::array<ColourAreaKeys, kColourAreaCount>& colourAreaKeys() { return kAreaKeys; }

std::string interfaceColourSettingsPath() { return runDirectory() + gb("/界面颜色.ini"); }

void setHintListColours(QListWidget* list, uint32_t back, uint32_t text, uint32_t textBack) {
    setBackgroundColour(list, back);
    setTextColour(list, text);
    list->setProperty(kHintTextBackProperty, textBack);
    for (int i = 0; i < list->count(); ++i) list->item(i)->setBackground(swatchColour(textBack));
}

void applyInterfaceColours(MainWindow& window) {
    const std::string path = interfaceColourSettingsPath();
    if (readIniValue(path, gb("当前的窗口是否配置了"), gb("是否配置"), {}, IniValueBlanks::Kept) != gb("真")) return;
    for (int i = 0; i < kColourAreaCount; ++i)
        if (const auto colour = storedColour(path, kAreaKeys[i].section, kAreaKeys[i].key); colour && kStartupApply[i])
            kStartupApply[i](window, *colour);
    Globals& g = globals();
    g.hintsEnabled = readIniValue(path, gb("语法提示"), gb("语法提示_选择框"), {}, IniValueBlanks::Kept) == gb("真");
    g.hintListBackColour = storedColour(path, "语法提示_背景颜色", "语法提示_背景颜色_颜色选择器").value_or(0xFFFFFF);
    g.hintListTextColour = storedColour(path, "语法提示_文本颜色", "语法提示_文本颜色_颜色选择器").value_or(0);
    g.hintListTextBackColour =
        storedColour(path, "语法提示_文本背景色", "语法提示_文本背景色_颜色选择器").value_or(0xFFFFFF);
    for (QListWidget* list : {window.HTML_语法提示_超级列表框, window.CSS_语法提示_超级列表框, window.JS_语法提示_超级列表框})
        setHintListColours(list, g.hintListBackColour, g.hintListTextColour, g.hintListTextBackColour);
}

}  // namespace tarvel
