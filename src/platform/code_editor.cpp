// QScintilla adapter: every position is a byte offset of the UTF-8 text.
#include "platform/code_editor.h"

#include "platform/text.h"

#include <QByteArray>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tarvel {
namespace {

std::string crlfUtf8(const QString& text) {
    const QByteArray u = text.toUtf8();
    return withCrlfLineEnds(std::string_view(u.constData(), static_cast<size_t>(u.size())));
}

QString crlfQString(const QString& text) { return QString::fromStdString(crlfUtf8(text)); }

}  // namespace

CodeEditor::CodeEditor(QWidget* parent) : QsciScintilla(parent) {
    setUtf8(true);
    setEolMode(QsciScintilla::EolWindows);
    setEolVisibility(false);
}

std::string CodeEditor::utf8Text() const {
    const int len = byteLength();
    std::string buf(static_cast<size_t>(len) + 1, '\0');
    SendScintilla(SCI_GETTEXT, static_cast<unsigned long>(len + 1), buf.data());
    buf.resize(static_cast<size_t>(len));
    return buf;
}

void CodeEditor::replaceAll(const std::string& utf8) {
    const std::string text = withCrlfLineEnds(utf8);
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_SETTARGETSTART, 0L);
    SendScintilla(SCI_SETTARGETEND, static_cast<long>(byteLength()));
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(text.size()), text.data());
    SendScintilla(SCI_ENDUNDOACTION);
    programText_ = utf8Text();
}

void CodeEditor::noteHandEdits() {
    if (byteLength() > 0 && utf8Text() != programText_) handEdited_ = true;
}

void CodeEditor::setUtf8Text(const std::string& utf8) {
    noteHandEdits();
    replaceAll(utf8);
}

std::string CodeEditor::gbText() const {
    std::string utf8 = utf8Text();
    if (utf8 != convertedUtf8_) {
        convertedGb_ = utf8ToGb(utf8);
        convertedUtf8_ = std::move(utf8);
    }
    return convertedGb_;
}

void CodeEditor::rememberGbText(std::string utf8, std::string gb) const {
    convertedUtf8_ = std::move(utf8);
    convertedGb_ = std::move(gb);
}
void CodeEditor::setGbText(const std::string& gb) { setUtf8Text(gbToUtf8(gb)); }

void CodeEditor::setGeneratedGbText(const std::string& gb) {
    replaceAll(gbToUtf8(gb));
    handEdited_ = false;
}

void CodeEditor::loadGbText(const std::string& gb) {
    replaceAll(gbToUtf8(gb));
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    markSaved();
    handEdited_ = byteLength() > 0;  // a file's code may hold anything the user wrote
}

void CodeEditor::countTextAsGenerated() {
    programText_ = utf8Text();
    handEdited_ = false;
}

bool CodeEditor::holdsHandWrittenText() const {
    return byteLength() > 0 && (handEdited_ || utf8Text() != programText_);
}

bool CodeEditor::hasUnsavedChanges() const { return SendScintilla(SCI_GETMODIFY) != 0; }
void CodeEditor::markSaved() { SendScintilla(SCI_SETSAVEPOINT); }

void CodeEditor::setText(const QString& text) { QsciScintilla::setText(crlfQString(text)); }
void CodeEditor::append(const QString& text) { QsciScintilla::append(crlfQString(text)); }
void CodeEditor::insert(const QString& text) { QsciScintilla::insert(crlfQString(text)); }
void CodeEditor::insertAt(const QString& text, int line, int index) {
    QsciScintilla::insertAt(crlfQString(text), line, index);
}
void CodeEditor::replaceSelectedText(const QString& text) { QsciScintilla::replaceSelectedText(crlfQString(text)); }

QByteArray CodeEditor::fromMimeData(const QMimeData* source, bool& rectangular) const {
    const QByteArray raw = QsciScintilla::fromMimeData(source, rectangular);
    const std::string text = withCrlfLineEnds(std::string_view(raw.constData(), static_cast<size_t>(raw.size())));
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

int CodeEditor::byteLength() const { return static_cast<int>(SendScintilla(SCI_GETLENGTH)); }
int CodeEditor::caretPos() const { return static_cast<int>(SendScintilla(SCI_GETCURRENTPOS)); }
void CodeEditor::setCaretPos(int pos) { SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(pos)); }

int CodeEditor::lineOfPosition(int pos) const {
    return static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(pos)));
}
int CodeEditor::lineStartPos(int line) const {
    return static_cast<int>(SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line)));
}
int CodeEditor::lineEndPos(int line) const {
    return static_cast<int>(SendScintilla(SCI_GETLINEENDPOSITION, static_cast<unsigned long>(line)));
}
int CodeEditor::lineCountBytes() const { return static_cast<int>(SendScintilla(SCI_GETLINECOUNT)); }

QPoint CodeEditor::caretPoint() const {
    const auto pos = static_cast<unsigned long>(caretPos());
    const int x = static_cast<int>(SendScintilla(SCI_POINTXFROMPOSITION, 0UL, static_cast<long>(pos)));
    const int y = static_cast<int>(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, static_cast<long>(pos)));
    return viewport()->mapTo(this, QPoint(x, y));
}

std::string CodeEditor::rangeUtf8(int start, int end) const {
    if (end <= start) return {};
    std::string buf(static_cast<size_t>(end - start) + 1, '\0');
    SendScintilla(SCI_GETTEXTRANGE, static_cast<long>(start), static_cast<long>(end), buf.data());
    buf.resize(static_cast<size_t>(end - start));
    return buf;
}

std::string CodeEditor::lineUtf8(int line) const {
    const int start = lineStartPos(line);
    const int next = line + 1 < lineCountBytes() ? lineStartPos(line + 1) : byteLength();
    return rangeUtf8(start, next);
}

void CodeEditor::selectRange(int start, int end) {
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(start), static_cast<long>(end));
}
int CodeEditor::selectionStartPos() const { return static_cast<int>(SendScintilla(SCI_GETSELECTIONSTART)); }
int CodeEditor::selectionEndPos() const { return static_cast<int>(SendScintilla(SCI_GETSELECTIONEND)); }

void CodeEditor::replaceSelectionGb(const std::string& gb) {
    const std::string u = withCrlfLineEnds(gbToUtf8(gb));
    SendScintilla(SCI_REPLACESEL, 0UL, u.c_str());
}

void CodeEditor::replaceRangeUtf8(int start, int end, const std::string& utf8) {
    noteHandEdits();
    // A piece may begin with the LF of a CR kept before it, or end with the
    // CR of an LF kept after it: those halves are already a CRLF pair.
    const bool lfAfterCr = !utf8.empty() && utf8.front() == '\n' && start > 0 && rangeUtf8(start - 1, start) == "\r";
    const bool crBeforeLf = !utf8.empty() && utf8.back() == '\r' && rangeUtf8(end, end + 1) == "\n";
    std::string text = withCrlfLineEnds(std::string_view(utf8).substr(lfAfterCr ? 1 : 0,
                                                                   utf8.size() - (lfAfterCr ? 1 : 0) - (crBeforeLf ? 1 : 0)));
    if (lfAfterCr) text.insert(0, 1, '\n');
    if (crBeforeLf) text += '\r';
    const int firstShown = firstVisibleLine();
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_SETTARGETSTART, static_cast<long>(start));
    SendScintilla(SCI_SETTARGETEND, static_cast<long>(end));
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(text.size()), text.data());
    SendScintilla(SCI_ENDUNDOACTION);
    setFirstVisibleLine(firstShown);
    programText_ = utf8Text();
}

void CodeEditor::insertGbAt(int pos, const std::string& gb) {
    const std::string u = withCrlfLineEnds(gbToUtf8(gb));
    SendScintilla(SCI_INSERTTEXT, static_cast<unsigned long>(pos), u.c_str());
}

void CodeEditor::deleteForward() {
    // Scintilla's clear takes the selection, or one character after the
    // caret, counting a CRLF pair as one.
    SendScintilla(SCI_CLEAR);
}

bool CodeEditor::canUndo() const { return SendScintilla(SCI_CANUNDO) != 0; }
bool CodeEditor::canRedo() const { return SendScintilla(SCI_CANREDO) != 0; }

void CodeEditor::setLexerNumber(int lexer) { SendScintilla(SCI_SETLEXER, static_cast<unsigned long>(lexer)); }

void CodeEditor::setStyleForeground(int style, unsigned colour) {
    SendScintilla(SCI_STYLESETFORE, static_cast<unsigned long>(style), static_cast<long>(colour));
}
void CodeEditor::setStyleBackground(int style, unsigned colour) {
    SendScintilla(SCI_STYLESETBACK, static_cast<unsigned long>(style), static_cast<long>(colour));
}

int CodeEditor::findInRange(const std::string& utf8, int start, int end, int flags) {
    SendScintilla(SCI_SETSEARCHFLAGS, static_cast<unsigned long>(flags));
    SendScintilla(SCI_SETTARGETSTART, static_cast<unsigned long>(start));
    SendScintilla(SCI_SETTARGETEND, static_cast<unsigned long>(end));
    return static_cast<int>(
        SendScintilla(SCI_SEARCHINTARGET, static_cast<unsigned long>(utf8.size()), utf8.c_str()));
}

void CodeEditor::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Backspace) {
        QsciScintilla::keyPressEvent(event);
        emit keyApplied(key == Qt::Key_Backspace ? Qt::Key_Backspace : Qt::Key_Return);
        emit keyPressHandled(key);
        return;
    }
    const QString t = event->text();
    const bool printable = !t.isEmpty() && t.at(0).isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (printable) emit characterTyping(t);
    QsciScintilla::keyPressEvent(event);
    emit keyPressHandled(key);
}

void CodeEditor::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    const bool committed = !commit.isEmpty();
    if (committed) emit characterTyping(commit);
    if (commit.contains(QLatin1Char('\r')) || commit.contains(QLatin1Char('\n'))) {
        QInputMethodEvent converted(event->preeditString(), event->attributes());
        converted.setCommitString(crlfQString(commit), event->replacementStart(), event->replacementLength());
        QsciScintilla::inputMethodEvent(&converted);
    } else {
        QsciScintilla::inputMethodEvent(event);
    }
    if (committed) emit keyPressHandled(0);
}

void CodeEditor::keyReleaseEvent(QKeyEvent* event) {
    QsciScintilla::keyReleaseEvent(event);
    emit keyReleasedInEditor(event->key());
}

void CodeEditor::mousePressEvent(QMouseEvent* event) {
    QsciScintilla::mousePressEvent(event);
    emit mousePressedInEditor(event->button());
}

void CodeEditor::mouseReleaseEvent(QMouseEvent* event) {
    QsciScintilla::mouseReleaseEvent(event);
    emit mouseReleasedInEditor(event->button());
}

}  // namespace tarvel
