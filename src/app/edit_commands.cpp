// The edit menu's commands and the four comment routines.
#include "app/edit_commands.h"

#include "app/main_window.h"
#include "app/project_pages.h"
#include "app/toolbar1.h"
#include "core/globals.h"
#include "editors/editor_handlers.h"
#include "platform/code_editor.h"
#include "platform/text.h"

#include <QAction>
#include <QMenu>

namespace tarvel {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

void eraseAll(std::string& s, const std::string& what) {
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at)) s.erase(at, what.size());
}

// Groups a routine's edits so that one undo takes the whole of it back.
struct UndoGroup {
    explicit UndoGroup(CodeEditor& e) : editor(e) { editor.beginUndoAction(); }
    ~UndoGroup() { editor.endUndoAction(); }
    CodeEditor& editor;
};

struct CoveredLines {
    int first;
    int last;
};

CoveredLines coveredLines(const CodeEditor& e) {
    return {e.lineOfPosition(e.selectionStartPos()), e.lineOfPosition(e.selectionEndPos())};
}

void replaceRangeUtf8(CodeEditor& e, int start, int end, const std::string& utf8) {
    e.selectRange(start, end);
    e.replaceSelectedText(QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size())));
}

bool hasSelection(const CodeEditor& e) { return e.selectionStartPos() != e.selectionEndPos(); }

}  // namespace

std::optional<std::string> uncommentHtmlLine(const std::string& gbLine) {
    const std::string t = trimmed(gbLine);
    if (t == "<!--" || t == "-->") return std::nullopt;
    std::string line = gbLine;
    eraseAll(line, "<!--");
    eraseAll(line, "-->");
    return line;
}

std::string uncommentScriptLine(const std::string& gbLine) {
    std::string line = gbLine;
    size_t b = 0;
    while (b < line.size() && isBlank(line[b])) ++b;
    if (line.compare(b, 2, "//") == 0 || line.compare(b, 2, "/*") == 0) line.erase(b, 2);
    size_t e = line.size();
    while (e > 0 && isBlank(line[e - 1])) --e;
    if (e >= 2 && line.compare(e - 2, 2, "*/") == 0) line.erase(e - 2, 2);
    return line;
}

void commentOutHtmlLines(CodeEditor& e) {
    Globals& g = globals();
    if (g.htmlEditorMouseReleased) {
        UndoGroup group(e);
        const CoveredLines c = coveredLines(e);
        if (!hasSelection(e) && c.first != 0) {
            const std::string replacement = "<!--\r\n" + e.lineUtf8(c.first) + "-->";
            replaceRangeUtf8(e, e.lineStartPos(c.first), e.lineEndPos(c.first), replacement);
        } else {
            // The first insertion moves the covered lines down by one.
            e.insertGbAt(e.lineStartPos(c.first), "<!--\r\n");
            e.insertGbAt(e.lineEndPos(c.last + 1), "\r\n-->");
        }
    }
    g.htmlEditorMouseReleased = false;
}

void commentOutScriptLines(CodeEditor& e) {
    UndoGroup group(e);
    const CoveredLines c = coveredLines(e);
    if (c.first == c.last) {
        e.insertGbAt(e.lineStartPos(c.first), "//");
        return;
    }
    e.insertGbAt(e.lineStartPos(c.first), "/*");
    e.insertGbAt(e.lineEndPos(c.last), "*/");
}

void uncommentHtmlLines(CodeEditor& e) {
    if (!hasSelection(e)) return;
    const CoveredLines c = coveredLines(e);
    int start = e.lineStartPos(c.first);
    int end = e.lineEndPos(c.last);
    const SplitText covered = splitText(utf8ToGb(e.rangeUtf8(start, end)));
    SplitText kept{{}, covered.endsWithCrlf};
    for (const std::string& line : covered.lines)
        if (std::optional<std::string> rest = uncommentHtmlLine(line)) kept.lines.push_back(*rest);
    if (kept.lines.empty() && !kept.endsWithCrlf) {
        // Every covered line goes: take one line break with them.
        if (end < e.byteLength()) end = e.lineStartPos(c.last + 1);
        else if (c.first > 0) start = e.lineEndPos(c.first - 1);
    }
    UndoGroup group(e);
    replaceRangeUtf8(e, start, end, gbToUtf8(kept.join()));
}

void uncommentScriptLines(CodeEditor& e) {
    const CoveredLines c = coveredLines(e);
    const int start = e.lineStartPos(c.first);
    const int end = e.lineEndPos(c.last);
    SplitText lines = splitText(utf8ToGb(e.rangeUtf8(start, end)));
    for (std::string& line : lines.lines) line = uncommentScriptLine(line);
    UndoGroup group(e);
    replaceRangeUtf8(e, start, end, gbToUtf8(lines.join()));
}

void onEditMenuSelected(MainWindow& w, const std::string& item) {
    CodeEditor* e = activeEditor(w);
    if (!e) return;
    const std::string& dialect = globals().activeDialect;
    const bool html = dialect == "HTML";
    const bool script = dialect == "CSS" || dialect == "JS";
    if (item == "复制") e->copy();
    else if (item == "粘贴") e->paste();
    else if (item == "全选") e->selectAll();
    else if (item == "剪切") e->cut();
    else if (item == "删除") e->deleteForward();
    else if (item == "撤销" || item == "重复") {
        if (item == "撤销") e->undo(); else e->redo();
        followUndoState(*w.工具条1, *e);
    } else if (item == "屏蔽") {
        if (html) commentOutHtmlLines(*e);
        else if (script) commentOutScriptLines(*e);
    } else if (item == "解除屏蔽") {
        if (html) uncommentHtmlLines(*e);
        else if (script) uncommentScriptLines(*e);
    } else if (item == "到首行" || item == "到尾行") {
        e->setCaretPos(item == "到首行" ? 0 : e->byteLength());
        e->ensureCursorVisible();
    }
}

void connectEditCommands(MainWindow& w) {
    for (QAction* action : w.功能菜单->actions()) {
        if (action->isSeparator()) continue;
        const std::string item = action->text().toStdString();
        QObject::connect(action, &QAction::triggered, &w, [&w, item] { onEditMenuSelected(w, item); });
    }
}

}  // namespace tarvel
