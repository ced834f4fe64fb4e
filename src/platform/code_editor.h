// The code-edit control: QScintilla in UTF-8 mode with CRLF line ends, spoken
// to in byte offsets of its UTF-8 text as Scintilla counts them. Every text
// that enters it (writes, loads, pastes, drops, committed input) has its line
// ends made CRLF here, so the CRLF line splitter sees the lines the user sees.
#pragma once

#include <Qsci/qsciscintilla.h>

#include <string>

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

    // Whole text as GB2312 (reads convert, writes convert back).
    std::string gbText() const;
    // The caller knows gb to be utf8 in GB2312: the next gbText() gives it
    // without a conversion while the editor holds utf8.
    void rememberGbText(std::string utf8, std::string gb) const;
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
    // Called before a write of the program's own: text the user changed since
    // the last one stays the user's own.
    void noteHandEdits();

    std::string programText_;  // UTF-8, as the program's last write left it
    // The last text read as GB2312 and the UTF-8 it came from: a group step
    // reads the page several times, and the conversion is most of a read.
    mutable std::string convertedUtf8_, convertedGb_;
    bool handEdited_ = false;
};

}  // namespace tarvel
