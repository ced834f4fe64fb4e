// The find window's controls and its three searches.
#include "settings/find_window.h"
#include "settings/form_widgets.h"

#include "app/main_window.h"
#include "app/startup_files.h"
#include "core/globals.h"
#include "platform/code_editor.h"
#include "platform/dialogs.h"
#include "platform/text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace tarvel {
namespace {

QPointer<TextFindWindow>& openWindow() {
    static QPointer<TextFindWindow> window;
    return window;
}

QString u(const char* utf8) { return formText(utf8); }

template <class W>
W* make(QWidget* parent, const char* name, const QRect& place) {
    return makeFormControl<W>(parent, name, place);
}

QLabel* label(QWidget* parent, const char* name, const QRect& place, const char* caption) {
    return makeFormLabel(parent, name, place, caption);
}

QPushButton* button(QWidget* parent, const char* name, const QRect& place, const char* caption) {
    auto* b = make<QPushButton>(parent, name, place);
    b->setText(u(caption));
    return b;
}

int numberIn(const QLineEdit* box) { return static_cast<int>(leadingNumberWrapped(toGb(box->text()))); }

// Without a hit every search keeps the selection and says so.
void tellNotFound() {
    showMessage(gb("找不到要查找的文本！"), gb("查找窗口"), MessageButtons::Ok, MessageIcon::Information);
}

}  // namespace

CodeEditor* editorOfDialect(MainWindow& w, const std::string& dialect) {
    const std::pair<const char*, CodeEditor*> editors[] = {
        {"HTML", w.HTML_代码编辑框}, {"CSS", w.CSS_代码编辑框}, {"JS", w.JS_代码编辑框},
        {"ASP", w.ASP_代码编辑框},   {"VS", w.VS_代码编辑框},   {"PHP", w.PHP_代码编辑框},
    };
    for (const auto& [word, editor] : editors)
        if (dialect == word) return editor;
    return nullptr;
}

int findFlagsOfMode(int item) {
    if (item == 0) return FindMatchCase;
    if (item == 1) return FindWholeWord;
    return FindRegExp;
}

TextFindWindow::TextFindWindow(MainWindow* main) : QDialog(main), main_(main) {
    setObjectName("textFindWindow");
    setWindowTitle(u("查找窗口"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(461, 208);
    查找方式组合框 = make<QComboBox>(this, "查找方式组合框", {8, 9, 96, 20});
    查找方式组合框->addItems({u("区分大小写"), u("全字匹配"), u("正则表达式")});
    查找方式组合框->setCurrentIndex(0);
    label(this, "标签1", {8, 32, 80, 24}, "要查找的文本");
    要查找的_编辑框 = make<QPlainTextEdit>(this, "要查找的_编辑框", {8, 64, 368, 112});
    label(this, "标签2", {130, 8, 80, 16}, "开始位置");
    开始编辑框 = make<QLineEdit>(this, "开始编辑框", {128, 30, 88, 30});
    开始编辑框->setText("0");
    label(this, "标签3", {228, 8, 80, 16}, "结束位置");
    结束编辑框 = make<QLineEdit>(this, "结束编辑框", {224, 30, 96, 30});
    label(this, "标签4", {328, 8, 112, 16}, "当前所有的字节数");
    字节数_标签 = make<QLabel>(this, "字节数_标签", {328, 32, 104, 24});
    查找文本_按钮 = button(this, "查找文本_按钮", {378, 62, 72, 26}, "查找文本");
    查找上一个_按钮 = button(this, "查找上一个_按钮", {378, 90, 72, 26}, "查找上一个");
    查找下一个_按钮 = button(this, "查找下一个_按钮", {378, 120, 72, 26}, "查找下一个");
    按钮2 = button(this, "按钮2", {378, 147, 72, 26}, "退出");
    connect(查找文本_按钮, &QPushButton::clicked, this, [this] { onFindTextButtonClicked(); });
    connect(查找上一个_按钮, &QPushButton::clicked, this, [this] { onFindPreviousButtonClicked(); });
    connect(查找下一个_按钮, &QPushButton::clicked, this, [this] { onFindNextButtonClicked(); });
    connect(按钮2, &QPushButton::clicked, this, [this] { onFindExitButtonClicked(); });
}

CodeEditor* TextFindWindow::activeEditor() const {
    return main_ ? editorOfDialect(*main_, globals().activeDialect) : nullptr;
}

std::string TextFindWindow::searchText() const {
    // The box holds the text the user typed; line breaks are the editors' CRLF.
    return gbToUtf8(lfToCrlf(toGb(要查找的_编辑框->toPlainText())));
}

void TextFindWindow::onFindWindowCreated() {
    CodeEditor* editor = activeEditor();
    if (!editor) return;
    字节数_标签->setText(QString::number(editor->utf8Text().size()));
    结束编辑框->setText(字节数_标签->text());
}

void TextFindWindow::onFindTextButtonClicked() {
    const std::string text = searchText();
    const int start = numberIn(开始编辑框), end = numberIn(结束编辑框);
    CodeEditor* editor = activeEditor();
    if (!editor) return;
    const int flags = findFlagsOfMode(查找方式组合框->currentIndex());
    if (editor->findInRange(text, start, end, flags) < 0) {
        tellNotFound();
        return;
    }
    editor->selectRange(static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_GETTARGETSTART)),
                        static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_GETTARGETEND)));
}

// Next searches from the selection's end, previous back from its start, so
// that repeated presses step from hit to hit; the hit is selected exactly as
// the editor reports it (a regular expression may match more than its own
// length).
void TextFindWindow::findStep(bool forward) {
    const std::string text = searchText();
    CodeEditor* editor = activeEditor();
    if (!editor) return;
    const int flags = findFlagsOfMode(查找方式组合框->currentIndex());
    const int hit = forward ? editor->findInRange(text, editor->selectionEndPos(), editor->byteLength(), flags)
                            : editor->findInRange(text, editor->selectionStartPos(), 0, flags);
    if (hit < 0) {
        tellNotFound();
        return;
    }
    const int end = static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_GETTARGETEND));
    editor->selectRange(hit, end);
}

void TextFindWindow::onFindNextButtonClicked() { findStep(true); }
void TextFindWindow::onFindPreviousButtonClicked() { findStep(false); }
void TextFindWindow::onFindExitButtonClicked() { close(); }

TextFindWindow* textFindWindow() { return openWindow().data(); }

TextFindWindow* loadTextFindWindow() {
    return loadSingleToolWindow(openWindow(), mainWindow(), [](auto& w) { w.onFindWindowCreated(); });
}

}  // namespace tarvel
