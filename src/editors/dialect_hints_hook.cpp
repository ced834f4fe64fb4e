// The CSS and JavaScript hint controllers and the palettes over the main
// window's controls.
#include "editors/dialect_hints_hook.h"

#include "app/main_window.h"
#include "editors/colour_palette.h"
#include "editors/dialect_hint_controller.h"
#include "editors/editor_handlers.h"
#include "editors/hint_editor_io.h"
#include "platform/code_editor.h"
#include "properties/swatch_picker.h"

#include <QGroupBox>
#include <QListWidget>

namespace tarvel {

namespace {

DialectHintController::UndoRedoHook undoRedoHook(MainWindow& w) {
    return [&w](bool undo, bool redo) { setUndoRedoButtons(*w.工具条1, undo, redo); };
}

using WriteFunction = PaletteWrite (*)(const std::string& colourText, const CodeEditor& editor);

PaletteWrite htmlWrite(const std::string& colourText, const CodeEditor& editor) {
    return htmlPaletteWrite(colourText, editor.utf8Text(), editor.caretPos());
}
PaletteWrite cssWrite(const std::string& colourText, const CodeEditor& editor) {
    return cssPaletteWrite(colourText, editor.utf8Text(), editor.selectionStartPos(), editor.selectionEndPos());
}

// The chart takes the colour under the pointer; the picker its own choice,
// since by the time it reports it the pointer may rest on its closed pop-up
// or on a dialog button.
void connectPick(QGroupBox* box, PaletteControls c, CodeEditor* editor, WriteFunction write) {
    auto pick = [box, c, editor, write](ScreenColour colour) mutable {
        const PaletteTexts texts = paletteTexts(colour);
        showPaletteTexts(c, texts);
        const PaletteWrite w = write(texts.value, *editor);
        replaceRangeInEditor(*editor, w.replacement, w.giveFocus);
        box->hide();
    };
    QObject::connect(c.chart, &ColourChart::leftPressed, box, [c, pick](QPoint globalPos) mutable {
        pick(colourUnderPointer(*c.chart, globalPos, {}));
    });
    QObject::connect(c.picker, &SwatchPicker::colourChanged, box, [c, pick]() mutable {
        const QColor own = swatchColour(c.picker->colour());
        pick({own.red(), own.green(), own.blue()});
    });
}

DialectHintController* controllerOf(MainWindow& w, const CodeEditor* editor) {
    for (DialectHintController* c : w.findChildren<DialectHintController*>(Qt::FindDirectChildrenOnly))
        if (c->editor() == editor) return c;
    return nullptr;
}

void pressChart(QGroupBox* box, const QPoint& globalPos) {
    if (ColourChart* chart = box->findChild<ColourChart*>()) emit chart->leftPressed(globalPos);
}

}  // namespace

void onCssEditorCharInput(MainWindow& w, int code) {
    if (DialectHintController* c = controllerOf(w, w.CSS_代码编辑框)) c->onEditorCharInput(code);
}
void onCssHintListItemChosen(MainWindow& w) {
    if (DialectHintController* c = controllerOf(w, w.CSS_代码编辑框)) c->onHintListItemChosen();
}
void onJsEditorCharInput(MainWindow& w, int code) {
    if (DialectHintController* c = controllerOf(w, w.JS_代码编辑框)) c->onEditorCharInput(code);
}
void onJsHintListItemChosen(MainWindow& w) {
    if (DialectHintController* c = controllerOf(w, w.JS_代码编辑框)) c->onHintListItemChosen();
}
void onHtmlPalettePictureLeftPressed(MainWindow& w, const QPoint& globalPos) { pressChart(w.配色版_HTML_分组框, globalPos); }
void onCssPalettePictureLeftPressed(MainWindow& w, const QPoint& globalPos) { pressChart(w.配色版_CSS_分组框, globalPos); }

void connectCssJsEditorHints(MainWindow& window) {
    new DialectHintController(window.CSS_代码编辑框, window.CSS_语法提示_超级列表框, window.配色版_CSS_分组框,
                              cssHintRules(), undoRedoHook(window), &window);
    new DialectHintController(window.JS_代码编辑框, window.JS_语法提示_超级列表框, window.配色版_JS_分组框,
                              jsHintRules(), undoRedoHook(window), &window);
}

void connectColourPalettes(MainWindow& window) {
    connectPick(window.配色版_HTML_分组框, buildColourPalette(*window.配色版_HTML_分组框, htmlPaletteNames()),
                window.HTML_代码编辑框, htmlWrite);
    connectPick(window.配色版_CSS_分组框, buildColourPalette(*window.配色版_CSS_分组框, cssPaletteNames()),
                window.CSS_代码编辑框, cssWrite);
    buildColourPalette(*window.配色版_JS_分组框, jsPaletteNames());
}

}  // namespace tarvel
