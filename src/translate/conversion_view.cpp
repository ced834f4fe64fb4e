// The conversion view's presses: texts, places and styling per dialect.
#include "translate/conversion_view.h"

#include "app/main_window.h"
#include "core/globals.h"
#include "platform/code_editor.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "translate/translator.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QTabWidget>

#include <initializer_list>
#include <utility>

namespace tarvel {
namespace {

void setWidth(QWidget* w, int width) { w->resize(width, w->height()); }

struct EditorStyle {
    int lexer;
    std::initializer_list<std::pair<int, unsigned>> foregrounds;  // style, 0x00BBGGRR
};

// Blue, green and red as the dialect editors colour their words.
const EditorStyle kCssStyle{38, {{0, 0xFF0000}, {10, 0x0000FF}}};
const EditorStyle kJsStyle{3, {{0, 0xFF0000}, {1, 0x00FF00}, {2, 0x00FF00}, {4, 0x0000FF}}};

void styleConversionEditor(CodeEditor* editor, const EditorStyle& style) {
    editor->setMarginType(0, QsciScintilla::NumberMargin);
    editor->setMarginWidth(0, 25);
    editor->setLexerNumber(style.lexer);
    for (const auto& [number, colour] : style.foregrounds) editor->setStyleForeground(number, colour);
}

// The source editor's text, or empty with the message shown.
std::string sourceToConvert(const CodeEditor* source) {
    std::string text = source->gbText();
    if (text.empty()) showMessage(gb("没有可转换的内容！"));
    return text;
}

void showNext(CodeEditor* conversion, ConversionSlot slot, const std::string& source, TextTranslation translate) {
    conversion->setGbText(nextConversionText(slot, source, translate));
}

void convertHtml(MainWindow& w) {
    const std::string source = sourceToConvert(w.HTML_代码编辑框);
    if (source.empty()) return;
    CodeEditor* conversion = w.HTML_转换_代码编辑框;
    const int tabWidth = w.项目_高级选择夹->width();
    const int funcWidth = w.功能高级选择夹->width();
    w.组件箱_分组框->hide();
    setWidth(w.HTML_代码编辑框, tabWidth / 2 - 8);
    conversion->show();
    conversion->move(conversion->width() + funcWidth, conversion->y());
    setWidth(conversion, w.HTML_代码编辑框->width());
    if (conversion->x() - (w.HTML_代码编辑框->width() + funcWidth) > 6) {
        setWidth(w.HTML_代码编辑框, tabWidth / 2);
        setWidth(conversion, tabWidth / 2);
    }
    Globals& g = globals();
    showNext(conversion, {g.htmlConversionShown, g.htmlConversionSnapshot}, source, translateHtmlText);
}

void convertCss(MainWindow& w) {
    const std::string source = sourceToConvert(w.CSS_代码编辑框);
    if (source.empty()) return;
    CodeEditor* conversion = w.CSS_转换_代码编辑框;
    const int tabWidth = w.项目_高级选择夹->width();
    setWidth(w.CSS_代码编辑框, tabWidth / 2 - 8);
    setWidth(conversion, w.CSS_代码编辑框->width());
    if (conversion->x() - w.CSS_代码编辑框->width() > 6) {
        setWidth(w.CSS_代码编辑框, tabWidth / 2);
        setWidth(conversion, tabWidth / 2);
    }
    conversion->show();
    styleConversionEditor(conversion, kCssStyle);
    Globals& g = globals();
    showNext(conversion, {g.cssConversionShown, g.cssConversionSnapshot}, source, translateCssText);
}

void convertJs(MainWindow& w) {
    const std::string source = sourceToConvert(w.JS_代码编辑框);
    if (source.empty()) return;
    CodeEditor* conversion = w.JS_转换_代码编辑框;
    setWidth(w.JS_代码编辑框, w.项目_高级选择夹->width() / 2);
    conversion->resize(conversion->width(), w.JS_代码编辑框->height());
    conversion->move(w.JS_代码编辑框->width(), conversion->y());
    conversion->show();
    styleConversionEditor(conversion, kJsStyle);
    Globals& g = globals();
    showNext(conversion, {g.jsConversionShown, g.jsConversionSnapshot}, source, translateJsText);
    g.conversionModeText = gb("转换");
}

}  // namespace

std::string nextConversionText(ConversionSlot slot, const std::string& sourceGb, TextTranslation translate) {
    slot.shown = !slot.shown;
    if (!slot.shown) return slot.snapshot;
    slot.snapshot = sourceGb;
    return translate(sourceGb);
}

void onConversionButtonClicked(MainWindow& w) {
    if (w.英文模式_选择框->isChecked()) {
        showMessage(gb("当前是英文模式不必转换： 本功能是为中文转英文打造的！"));
        return;
    }
    const std::string& dialect = globals().activeDialect;
    if (dialect == "HTML") convertHtml(w);
    else if (dialect == "CSS") convertCss(w);
    else if (dialect == "JS") convertJs(w);
}

void onLeaveConversionButtonClicked(MainWindow& w) {
    Globals& g = globals();
    const int tabWidth = w.项目_高级选择夹->width();
    const std::pair<CodeEditor*, CodeEditor*> views[] = {{w.HTML_代码编辑框, w.HTML_转换_代码编辑框},
                                                         {w.CSS_代码编辑框, w.CSS_转换_代码编辑框},
                                                         {w.JS_代码编辑框, w.JS_转换_代码编辑框}};
    const char* const dialects[] = {"HTML", "CSS", "JS"};
    for (int i = 0; i < 3; ++i) {
        if (g.activeDialect != dialects[i]) continue;
        views[i].second->hide();
        setWidth(views[i].first, tabWidth);
    }
    if (g.activeDialect == "JS") g.conversionModeText = gb("退出转换");
    if (g.activeDialect == "HTML") w.showComponentBoxWithDesigner();
}

}  // namespace tarvel
