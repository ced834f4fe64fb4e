// The code-edit control: QScintilla in UTF-8 mode with CRLF line ends, spoken
// to in byte offsets of its UTF-8 text as Scintilla counts them. Every text
// that enters it (writes, loads, pastes, drops, committed input) has its line
// ends made CRLF here, so the CRLF line splitter sees the lines the user sees.
#pragma once

#include <Qsci/qsciscintilla.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvel {

// Scintilla's find flags.
enum FindFlags : int {
    FindWholeWord = 2,
    FindMatchCase = 4,
    FindRegExp = 0x200000,
};

class CodeEditor : public QsciScintilla {
    Q_OBJECT
public:
    explicit CodeEditor(QWidget* parent = nullptr);

    // The text as GB2312 line by line, kept up to date from the editor's
    // change notices rather than read back: each line with its line end (the
    // last without), cut where the editor cuts them. A line's stamp is new
    // whenever its bytes change, and no two lines ever share one.
    struct GbLine {
        std::string text;
        uint64_t stamp = 0;
    };
    const std::vector<GbLine>& gbLines() const;
    // Whole text as GB2312, joined from those lines (writes convert).
    std::string gbText() const;
    // Counts the changes of the text, whoever makes them.
    uint64_t revision() const { return revision_; }
    // A write of the program's own: replaces the whole text as one undoable edit.
    void setGbText(const std::string& gb);
    std::string utf8Text() const;
    void setUtf8Text(const std::string& utf8);
    // A whole generated page: as setGbText, and what the user wrote before is
    // no longer the user's own (see holdsHandWrittenText).
    void setGeneratedGbText(const std::string& gb);
    // A file's text: replaces the whole text with no undo history before it
    // and counts as saved.
    void loadGbText(const std::string& gb);

    // Whether the text holds anything the user wrote (typed, pasted or loaded
    // from a file) that no generated page has replaced since. Empty: false.
    bool holdsHandWrittenText() const;
    // The text as it stands is a page the program generated (a file's code
    // found equal to one): it holds nothing of the user's own until the
    // user writes into it.
    void countTextAsGenerated();
    // Changes since the last load or markSaved.
    bool hasUnsavedChanges() const;
    void markSaved();

    // QScintilla's own writers, with CRLF line ends.
    void setText(const QString& text) override;
    void append(const QString& text) override;
    void insert(const QString& text) override;
    void insertAt(const QString& text, int line, int index) override;
    void replaceSelectedText(const QString& text) override;

    int byteLength() const;
    int caretPos() const;
    void setCaretPos(int pos);
    int lineOfPosition(int pos) const;
    int lineStartPos(int line) const;
    int lineEndPos(int line) const;  // before the line break
    int lineCountBytes() const;
    // The caret's top-left in the editor's pixels, as the system caret has it.
    QPoint caretPoint() const;
    // Text of a line with its line break, UTF-8.
    std::string lineUtf8(int line) const;
    std::string rangeUtf8(int start, int end) const;

    void selectRange(int start, int end);
    int selectionStartPos() const;
    int selectionEndPos() const;
    void replaceSelectionGb(const std::string& gb);
    // Replaces the bytes start to end (UTF-8 offsets) as one undo step; the
    // caret, the selection and the first shown line stay with their text.
    void replaceRangeUtf8(int start, int end, const std::string& utf8);
    // A write of the program's own: each run of whole lines (numbered from 0,
    // line ends included) becomes its GB2312 text, as one undo step; only the
    // bytes that differ are replaced, so the caret, the selection and the
    // first shown line stay with their text. Runs ascend and do not overlap.
    struct LineRun {
        size_t first = 0;
        size_t count = 0;
        std::string gb;
    };
    void replaceLineRunsGb(const std::vector<LineRun>& runs);
    // Inserts at a byte offset; a caret at that offset stays in front.
    void insertGbAt(int pos, const std::string& gb);
    // Removes the selection, or with none the character after the caret
    // (a CRLF pair counts as one).
    void deleteForward();

    bool canUndo() const;
    bool canRedo() const;

    // Scintilla lexer number (4 = HTML) and per-style foreground colours
    // given as 0x00BBGGRR.
    void setLexerNumber(int lexer);
    void setStyleForeground(int style, unsigned colour);
    void setStyleBackground(int style, unsigned colour);

    // Finds utf8 text in [start, end) with Scintilla's flags; -1 if absent.
    // end < start searches backwards.
    int findInRange(const std::string& utf8, int start, int end, int flags);

signals:
    // A printable character (or text an input method commits), before the
    // editor inserts it.
    void characterTyping(const QString& text);
    // Enter or Backspace, after the editor applied it (Qt::Key_Return / Key_Backspace).
    void keyApplied(int key);
    void keyReleasedInEditor(int key);
    // Any key press or committed input-method text, after the editor applied it.
    void keyPressHandled(int key);
    void mousePressedInEditor(Qt::MouseButton button);
    void mouseReleasedInEditor(Qt::MouseButton button);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Pastes and drops.
    QByteArray fromMimeData(const QMimeData* source, bool& rectangular) const override;

private:
    void replaceAll(const std::string& utf8);
    // A write of the program's own, as one undo step (keeping the first shown
    // line when asked): notes the user's edits before it and takes the text
    // as the program's after it.
    template <typename Write>
    void writeAsProgram(bool keepView, Write write);
    // Replaces [start, end) with utf8 (its line ends made CRLF; a CR or LF
    // kept beside the range stays one pair with it); within a program write.
    void replaceTarget(int start, int end, const std::string& utf8);
    // The same, the bytes both ends share with the old text left in place.
    void replaceChangedBytes(int start, int end, const std::string& utf8);
    // Called before a write of the program's own: text the user changed since
    // the last one stays the user's own.
    void noteHandEdits();
    bool changedSinceProgramWrite() const;

    // The copy is kept by the editor's notices before each change: the
    // change is noted then and taken in once done, at the next notice or
    // read of the copy.
    struct PendingChange {
        int position = 0;
        int insertedLength = 0;
        int linesBefore = 0;
    };
    void onModified(int position, int type, int length);
    void settleChange() const;
    // The copy after a change at position that left insertedLength bytes
    // there and added linesAdded lines (fewer than none for lines taken).
    void takeChange(int position, int insertedLength, int linesAdded) const;
    // Lines [first, first + oldCount) of the copy become the editor's lines
    // [first, first + newCount), read and converted afresh.
    void retakeLines(size_t first, size_t oldCount, size_t newCount) const;
    void retakeAllLines() const;

    mutable std::vector<GbLine> gbLines_;
    mutable std::optional<PendingChange> pending_;
    bool textChangeQueued_ = false;
    mutable std::string joined_;
    mutable bool joinedValid_ = false;
    uint64_t revision_ = 0;
    uint64_t programRevision_ = 0;  // the revision the program's last write left
    // The program's text, taken (from the copy, before it changes) at the
    // first change since its last write that was not its own.
    std::optional<std::string> programGb_;
    bool handEdited_ = false;
};

}  // namespace tarvel
