// QScintilla adapter: every position is a byte offset of the UTF-8 text.
#include "platform/code_editor.h"

#include "platform/text.h"

#include <QAccessible>
#include <QByteArray>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace tarvel {
namespace {

// Passing the size along keeps a NUL inside the text from cutting it short.
std::string crlfUtf8(const QString& text) {
    const QByteArray u = text.toUtf8();
    return withCrlfLineEnds(std::string_view(u.constData(), static_cast<size_t>(u.size())));
}

QString crlfQString(const QString& text) { return QString::fromStdString(crlfUtf8(text)); }

// In UTF-8 every byte after a character's first has the form 10xxxxxx: of E4 B8 AD, the last two
// count. replaceChangedBytes uses this to keep its cuts between characters.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// One counter serves all editors, so stamps are unique across them as well as within one. It
// starts at 1, which leaves 0, the default of GbLine::stamp, for a line not yet stamped.
uint64_t newLineStamp() {
    static uint64_t last = 0;
    return ++last;
}

// The pieces of a GB2312 text cut as the editor cuts lines; without the
// empty piece after a last line end when the text is a run of whole lines.
std::vector<std::string> gbPieces(const std::string& gb, bool wholeLines) {
    std::vector<std::string> pieces;
    forEachLineWithEnd(gb, [&](std::string_view piece) { pieces.emplace_back(piece); });
    // "A\r\n" as a whole line splits into "A\r\n" and an empty piece. The empty piece is a line of
    // its own only at the end of the document; elsewhere it would stand for the next line, which
    // was not read.
    if (wholeLines && pieces.back().empty()) pieces.pop_back();
    return pieces;
}

// The notices the copy is kept by: before each change (after it, each one
// costs QScintilla a count of every character before the change, for
// accessibility). While an assistive tool listens, the after notices go out
// too, for QScintilla to tell it.
constexpr unsigned long kBeforeNotices = QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE;
constexpr unsigned long kAllNotices = QsciScintillaBase::SC_MODEVENTMASKALL;

// Asked anew at each change and after each program write, so the mask follows an assistive tool
// that starts or stops while the editor is open.
unsigned long noticesWanted() { return QAccessible::isActive() ? kAllNotices : kBeforeNotices; }

}  // namespace

CodeEditor::CodeEditor(QWidget* parent) : QsciScintilla(parent) {
    setUtf8(true);
    setEolMode(QsciScintilla::EolWindows);
    setEolVisibility(false);
    SendScintilla(SCI_SETMODEVENTMASK, noticesWanted());
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length, int, int, int, int, int, int) {
                onModified(position, type, length);
            });
    // Even an empty document has one line, so the copy must hold one empty entry before the first
    // change is measured against it.
    retakeAllLines();
}

std::string CodeEditor::utf8Text() const {
    const int len = byteLength();
    // Scintilla ends what it writes with a NUL, so the buffer has one byte more than the text,
    // which is cut off again below.
    std::string buf(static_cast<size_t>(len) + 1, '\0');
    SendScintilla(SCI_GETTEXT, static_cast<unsigned long>(len + 1), buf.data());
    buf.resize(static_cast<size_t>(len));
    return buf;
}

// The reference is to the live copy: a later change of the text alters it, so a caller that needs
// the old lines must copy them.
const std::vector<CodeEditor::GbLine>& CodeEditor::gbLines() const {
    settleChange();
    return gbLines_;
}

void CodeEditor::onModified(int position, int type, int length) {
    // Only the notices before a change are noted. An after notice arrives with the text already
    // changed, so the noted change can be taken in at once.
    if (!(type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE))) {
        if (type & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT)) settleChange();
        return;
    }
    // Only one change can be pending. The previous one is finished by now and this one has not
    // begun, so the line count still measures the previous one alone.
    settleChange();
    // True only at the first foreign change after a program write, as the revision moves on below.
    // The copy still holds the program's text here; one step later it could no longer be had.
    if (revision_ == programRevision_ && !programGb_) programGb_ = gbText();
    ++revision_;
    joinedValid_ = false;
    // The line count is taken before the change so that settleChange can work out the difference:
    // 5 lines now and 4 afterwards means one line was taken. A deletion leaves no bytes behind, so
    // its inserted length is 0.
    pending_ = PendingChange{position, (type & SC_MOD_BEFOREINSERT) ? length : 0, lineCountBytes()};
    const unsigned long notices = noticesWanted();
    SendScintilla(SCI_SETMODEVENTMASK, notices);
    // QScintilla tells of the change only with the after notices.
    if (notices == kBeforeNotices && !textChangeQueued_) {
        // Many changes before the event loop runs again, as in a paste or an undo, give a single
        // textChanged. It is queued because the text has not changed yet at this point, and a
        // listener would read the old one.
        textChangeQueued_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before the signal, so that a listener that edits the text gets another
                // textChanged queued.
                textChangeQueued_ = false;
                emit textChanged();
            },
            Qt::QueuedConnection);
    }
}

// Holds only if the editor has made exactly the one noted change since. That is why each new
// notice, each read of the copy and each program write settles first.
void CodeEditor::settleChange() const {
    if (!pending_) return;
    const PendingChange change = *pending_;
    pending_.reset();
    takeChange(change.position, change.insertedLength, lineCountBytes() - change.linesBefore);
}

void CodeEditor::takeChange(int position, int insertedLength, int linesAdded) const {
    joinedValid_ = false;
    // The change's own lines, and one either side: the line before may have
    // gained the LF to its CR, the line after lost its own.
    const auto lines = static_cast<size_t>(lineCountBytes());
    const auto line = static_cast<size_t>(lineOfPosition(position));
    const size_t first = line > 0 ? line - 1 : 0;
    const size_t last = std::min(lines - 1, static_cast<size_t>(lineOfPosition(position + insertedLength)) + 1);
    const size_t newCount = last - first + 1;
    // Signed, since linesAdded may be negative or larger than newCount.
    const auto oldCount = static_cast<long long>(newCount) - linesAdded;
    // Counts that do not fit the copy mean it cannot be patched in place, so it is built afresh at
    // the cost of new stamps for all lines.
    if (oldCount < 0 || first + static_cast<size_t>(oldCount) > gbLines_.size()) return retakeAllLines();
    retakeLines(first, static_cast<size_t>(oldCount), newCount);
}

void CodeEditor::retakeLines(size_t first, size_t oldCount, size_t newCount) const {
    const auto lines = static_cast<size_t>(lineCountBytes());
    const int start = lineStartPos(static_cast<int>(first));
    // A range that reaches the end of the text keeps its empty last piece, since the editor counts
    // that as a line too.
    const bool toEnd = first + newCount >= lines;
    const int end = toEnd ? byteLength() : lineStartPos(static_cast<int>(first + newCount));
    std::vector<std::string> pieces = gbPieces(utf8ToGb(rangeUtf8(start, end)), !toEnd);
    // The copy must end up with as many entries as the editor has lines. If the splitter and the
    // editor disagree, or the copy would come out at another size, everything is read again.
    if (pieces.size() != newCount || gbLines_.size() - oldCount + newCount != lines) return retakeAllLines();
    // Lines that kept their bytes keep their stamps, matched from both ends.
    const auto old = gbLines_.begin() + static_cast<std::ptrdiff_t>(first);
    std::vector<GbLine> taken(newCount);
    size_t front = 0;
    for (; front < std::min(oldCount, newCount) && old[front].text == pieces[front]; ++front) taken[front] = old[front];
    size_t back = 0;
    // The bound leaves out the lines matched from the front, so no line is matched twice. With
    // three lines of which the middle one was typed in, front and back are both 1 and only the
    // middle gets a new stamp.
    for (; back < std::min(oldCount, newCount) - front &&
           old[oldCount - 1 - back].text == pieces[newCount - 1 - back];
         ++back)
        taken[newCount - 1 - back] = old[oldCount - 1 - back];
    for (size_t i = 0; i < newCount; ++i) {
        if (i >= front && i < newCount - back) taken[i].stamp = newLineStamp();
        taken[i].text = std::move(pieces[i]);
    }
    // The part both sizes share is overwritten in place; then one insert or erase covers the rest,
    // so the lines further down move at most once and not at all when the count is unchanged.
    const size_t common = std::min(oldCount, newCount);
    std::move(taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(common), old);
    if (newCount > common)
        gbLines_.insert(old + static_cast<std::ptrdiff_t>(common),
                        std::make_move_iterator(taken.begin() + static_cast<std::ptrdiff_t>(common)),
                        std::make_move_iterator(taken.end()));
    else if (oldCount > common)
        gbLines_.erase(old + static_cast<std::ptrdiff_t>(common), old + static_cast<std::ptrdiff_t>(oldCount));
}

// Gives every line a new stamp, also those whose bytes are the same, so whoever compares stamps
// sees the whole text as changed.
void CodeEditor::retakeAllLines() const {
    gbLines_.clear();
    for (std::string& piece : gbPieces(utf8ToGb(utf8Text()), false))
        gbLines_.push_back({std::move(piece), newLineStamp()});
    joinedValid_ = false;
}

// The write passed in must raise revision_ and bring the copy up to date itself, as replaceAll and
// replaceTarget do, because onModified hears nothing while it runs.
template <typename Write>
void CodeEditor::writeAsProgram(bool keepView, Write write) {
    // A change still pending would otherwise be measured together with the lines this write adds
    // or takes.
    settleChange();
    // Must come before programRevision_ is set below, which wipes out the only sign that the user
    // changed the text since the last write.
    noteHandEdits();
    // The program's writes keep the copy themselves with no notice going
    // out: a group's hundreds of changed lines would each cost QScintilla's
    // count of the characters before them. (A notice goes out when any bit
    // of its type is in the mask, the "performed by the user" bit among
    // them.)
    SendScintilla(SCI_SETMODEVENTMASK, 0UL);
    const uint64_t before = revision_;
    const int linesBefore = lineCountBytes();
    const int firstShown = firstVisibleLine();
    SendScintilla(SCI_BEGINUNDOACTION);
    write();
    SendScintilla(SCI_ENDUNDOACTION);
    if (keepView) setFirstVisibleLine(firstShown);
    SendScintilla(SCI_SETMODEVENTMASK, noticesWanted());
    // From here on the text counts as the program's, and the next foreign change takes a new
    // programGb_.
    programRevision_ = revision_;
    programGb_.reset();
    // With the notices off, QScintilla does not send these signals, so they are sent here. A write
    // that replaced nothing leaves the revision alone and sends neither.
    if (revision_ != before) emit textChanged();
    if (lineCountBytes() != linesBefore) emit linesChanged();
}

void CodeEditor::replaceAll(const std::string& utf8) {
    writeAsProgram(false, [&] {
        const std::string text = withCrlfLineEnds(utf8);
        SendScintilla(SCI_SETTARGETSTART, 0L);
        SendScintilla(SCI_SETTARGETEND, static_cast<long>(byteLength()));
        SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(text.size()), text.data());
        // Raised even if the new text equals the old, so a whole replacement always emits
        // textChanged.
        ++revision_;
        retakeAllLines();
    });
}

// The revisions settle the usual case cheaply. If they differ, the text decides: a letter typed
// and then undone moves the revision by two but leaves the program's text, which is no change.
bool CodeEditor::changedSinceProgramWrite() const {
    return revision_ != programRevision_ && (!programGb_ || *programGb_ != gbText());
}

// Only ever sets the flag. A text the user emptied holds nothing to keep, so it does not set it.
void CodeEditor::noteHandEdits() {
    if (byteLength() > 0 && changedSinceProgramWrite()) handEdited_ = true;
}

void CodeEditor::setUtf8Text(const std::string& utf8) { replaceAll(utf8); }

std::string CodeEditor::gbText() const {
    settleChange();
    // The joined text is kept until a change clears joinedValid_, so repeated calls between
    // changes only copy it.
    if (!joinedValid_) {
        size_t size = 0;
        for (const GbLine& line : gbLines_) size += line.text.size();
        joined_.clear();
        joined_.reserve(size);
        for (const GbLine& line : gbLines_) joined_ += line.text;
        joinedValid_ = true;
    }
    return joined_;
}

// Unlike setGeneratedGbText this leaves handEdited_ as noteHandEdits set it, so what the user
// wrote earlier still counts.
void CodeEditor::setGbText(const std::string& gb) { setUtf8Text(gbToUtf8(gb)); }

void CodeEditor::setGeneratedGbText(const std::string& gb) {
    replaceAll(gbToUtf8(gb));
    // Cleared after the write, since noteHandEdits inside replaceAll may just have set it.
    handEdited_ = false;
}

void CodeEditor::loadGbText(const std::string& gb) {
    replaceAll(gbToUtf8(gb));
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    markSaved();
    handEdited_ = byteLength() > 0;  // a file's code may hold anything the user wrote
}

// Moves only the bookkeeping: the text, the undo history and the save point stay, and no signal
// goes out.
void CodeEditor::countTextAsGenerated() {
    programRevision_ = revision_;
    programGb_.reset();
    handEdited_ = false;
}

bool CodeEditor::holdsHandWrittenText() const {
    // handEdited_ covers edits up to the last program write, the comparison those made since.
    return byteLength() > 0 && (handEdited_ || changedSinceProgramWrite());
}

// Measured from Scintilla's save point, so undoing back to it makes the text count as saved again.
bool CodeEditor::hasUnsavedChanges() const { return SendScintilla(SCI_GETMODIFY) != 0; }
void CodeEditor::markSaved() { SendScintilla(SCI_SETSAVEPOINT); }

// These writers run with the notices on, outside writeAsProgram, so onModified keeps the copy and
// the text they bring counts as the user's.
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
// Also drops the selection and scrolls the caret into view.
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
    // Scintilla measures from the viewport, so the point is moved into the editor's own
    // coordinates.
    return viewport()->mapTo(this, QPoint(x, y));
}

std::string CodeEditor::rangeUtf8(int start, int end) const {
    // Scintilla asserts on a range past the text (a write ending in CR at
    // the text's end asks what follows).
    start = std::max(start, 0);
    end = std::min(end, byteLength());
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

// The start becomes the anchor and the end the caret; a start past the end selects the same bytes
// with the caret in front.
void CodeEditor::selectRange(int start, int end) {
    SendScintilla(SCI_SETSEL, static_cast<unsigned long>(start), static_cast<long>(end));
}
int CodeEditor::selectionStartPos() const { return static_cast<int>(SendScintilla(SCI_GETSELECTIONSTART)); }
int CodeEditor::selectionEndPos() const { return static_cast<int>(SendScintilla(SCI_GETSELECTIONEND)); }

// Goes through the notices like typing, so the text counts as the user's writing.
void CodeEditor::replaceSelectionGb(const std::string& gb) {
    const std::string u = withCrlfLineEnds(gbToUtf8(gb));
    SendScintilla(SCI_REPLACESEL, 0UL, u.c_str());
}

void CodeEditor::replaceTarget(int start, int end, const std::string& utf8) {
    // A piece may begin with the LF of a CR kept before it, or end with the
    // CR of an LF kept after it: those halves are already a CRLF pair.
    const bool lfAfterCr = !utf8.empty() && utf8.front() == '\n' && start > 0 && rangeUtf8(start - 1, start) == "\r";
    const bool crBeforeLf = !utf8.empty() && utf8.back() == '\r' && rangeUtf8(end, end + 1) == "\n";
    // The halves are kept out of the conversion, which would make a lone LF a full CRLF and leave
    // CR CR LF in the text. For "\nab" after a kept CR, only "ab" is converted and the LF is put
    // back. One byte cannot be both LF and CR, so the length does not fall below zero.
    std::string text = withCrlfLineEnds(std::string_view(utf8).substr(lfAfterCr ? 1 : 0,
                                                                   utf8.size() - (lfAfterCr ? 1 : 0) - (crBeforeLf ? 1 : 0)));
    if (lfAfterCr) text.insert(0, 1, '\n');
    if (crBeforeLf) text += '\r';
    const int lines = lineCountBytes();
    SendScintilla(SCI_SETTARGETSTART, static_cast<long>(start));
    SendScintilla(SCI_SETTARGETEND, static_cast<long>(end));
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(text.size()), text.data());
    // No notice tells of this change, so the revision and the copy are moved on here, with the
    // length after the line ends were converted.
    ++revision_;
    takeChange(start, static_cast<int>(text.size()), lineCountBytes() - lines);
}

void CodeEditor::replaceChangedBytes(int start, int end, const std::string& utf8) {
    const std::string old = rangeUtf8(start, end);
    // Equal bytes leave the revision, the line stamps and the undo history untouched.
    if (old == utf8) return;
    // A shared start may stop inside a character: E4 B8 AD and E4 B8 B9 share two bytes, and
    // stepping back over continuation bytes brings prefix to 0, so the whole character is
    // replaced.
    size_t prefix = 0;
    while (prefix < old.size() && prefix < utf8.size() && old[prefix] == utf8[prefix]) ++prefix;
    while (prefix > 0 && prefix < old.size() && isContinuationByte(old[prefix])) --prefix;
    size_t suffix = 0;
    // The shared end may not reach into the shared start. For "aa" becoming "a", prefix is 1 and
    // room 0, so just the second letter is removed.
    const size_t room = std::min(old.size(), utf8.size()) - prefix;
    while (suffix < room && old[old.size() - 1 - suffix] == utf8[utf8.size() - 1 - suffix]) ++suffix;
    while (suffix > 0 && isContinuationByte(old[old.size() - suffix])) --suffix;
    // The cut may fall between a CR and its LF, which replaceTarget allows for.
    replaceTarget(start + static_cast<int>(prefix), end - static_cast<int>(suffix),
                  utf8.substr(prefix, utf8.size() - suffix - prefix));
}

void CodeEditor::replaceRangeUtf8(int start, int end, const std::string& utf8) {
    writeAsProgram(true, [&] { replaceTarget(start, end, utf8); });
}

void CodeEditor::replaceLineRunsGb(const std::vector<LineRun>& runs) {
    // Returning before writeAsProgram leaves the user's edits and the program's revision as they
    // are.
    if (runs.empty()) return;
    writeAsProgram(true, [&] {
        // From the first run on (the editor's line index is cheapest to keep
        // going forward), each later run moved by the lines the earlier ones
        // added or took.
        long long shift = 0;
        for (const LineRun& run : runs) {
            const auto lines = static_cast<long long>(lineCountBytes());
            const long long first = static_cast<long long>(run.first) + shift;
            // A run that starts past the text is left out; one that only ends past it is cut at
            // the text's end below.
            if (first < 0 || first >= lines) continue;
            const long long after = first + static_cast<long long>(run.count);
            const int start = lineStartPos(static_cast<int>(first));
            const int end = after < lines ? lineStartPos(static_cast<int>(after)) : byteLength();
            replaceChangedBytes(start, end, gbToUtf8(run.gb));
            // Measured from the editor's own line count, so it holds whatever number of lines the
            // run's text came to.
            shift += lineCountBytes() - lines;
        }
    });
}

// Sent with the notices on, so it counts as the user's writing, unlike replaceRangeUtf8.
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

// Moves Scintilla's single target range, which the replacing methods share; they set both ends
// anew before each replacement.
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
        // The keypad's Enter is reported as Return here, while keyPressHandled passes on the key
        // as pressed.
        emit keyApplied(key == Qt::Key_Backspace ? Qt::Key_Backspace : Qt::Key_Return);
        emit keyPressHandled(key);
        return;
    }
    const QString t = event->text();
    // Control characters such as Tab fail isPrint, and shortcuts with Ctrl or Alt are ruled out by
    // their modifiers.
    const bool printable = !t.isEmpty() && t.at(0).isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // Sent before the base class acts, so a listener still sees the caret and selection the
    // character will land on.
    if (printable) emit characterTyping(t);
    QsciScintilla::keyPressEvent(event);
    emit keyPressHandled(key);
}

void CodeEditor::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    const bool committed = !commit.isEmpty();
    if (committed) emit characterTyping(commit);
    // The commit string is converted in a new event that carries over the preedit text, attributes
    // and replacement range; commits without line ends go through as they came.
    if (commit.contains(QLatin1Char('\r')) || commit.contains(QLatin1Char('\n'))) {
        QInputMethodEvent converted(event->preeditString(), event->attributes());
        converted.setCommitString(crlfQString(commit), event->replacementStart(), event->replacementLength());
        QsciScintilla::inputMethodEvent(&converted);
    } else {
        QsciScintilla::inputMethodEvent(event);
    }
    // Committed text has no key, so 0 stands in. Events that only change the preedit text send
    // neither signal.
    if (committed) emit keyPressHandled(0);
}

void CodeEditor::keyReleaseEvent(QKeyEvent* event) {
    QsciScintilla::keyReleaseEvent(event);
    emit keyReleasedInEditor(event->key());
}

void CodeEditor::mousePressEvent(QMouseEvent* event) {
    QsciScintilla::mousePressEvent(event);
    // Sent after the base class has handled the press, so a listener reads the caret as the click
    // left it.
    emit mousePressedInEditor(event->button());
}

void CodeEditor::mouseReleaseEvent(QMouseEvent* event) {
    QsciScintilla::mouseReleaseEvent(event);
    emit mouseReleasedInEditor(event->button());
}

}  // namespace tarvel
