// Hooks the CSS and JavaScript hints and the three colour palettes into the
// main window.
#pragma once

class QPoint;

namespace tarvel {

class MainWindow;

// CSS_代码编辑框 and JS_代码编辑框 with their hint lists and palettes.
void connectCssJsEditorHints(MainWindow& window);
// Fills 配色版_HTML_分组框, 配色版_CSS_分组框 and 配色版_JS_分组框 with their
// controls; the HTML and CSS picks write into their editors, the JavaScript
// palette has no handlers.
void connectColourPalettes(MainWindow& window);

// The editors' and lists' own handlers under their names, over the
// controllers the connect functions made; code is the character's code
// (8 for Backspace).
void onCssEditorCharInput(MainWindow& window, int code);
void onCssHintListItemChosen(MainWindow& window);
void onJsEditorCharInput(MainWindow& window, int code);
void onJsHintListItemChosen(MainWindow& window);
// A left press on the HTML or CSS palette's picture at a screen position.
void onHtmlPalettePictureLeftPressed(MainWindow& window, const QPoint& globalPos);
void onCssPalettePictureLeftPressed(MainWindow& window, const QPoint& globalPos);

}  // namespace tarvel
