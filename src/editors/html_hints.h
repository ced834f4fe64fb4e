// The HTML editor's hints as functions over plain data: the texts around the
// caret, the hint state in the global state and working copies of the list
// and the palette.
#pragma once

#include "editors/hint_list_model.h"

#include <QPoint>

#include <optional>
#include <string>

namespace tarvel {

// Character codes the handler tells apart.
constexpr int kKeyBackspace = 8;
constexpr int kKeyEnter = 13;
constexpr int kKeyBlank = 32;
constexpr int kKeyEquals = 61;

// What a key event reads from the editor, taken when the event arrives (for a
// printable character before the editor inserts it).
struct HtmlKeyContext {
    int caret = 0;          // editor offset
    int lineStart = 0;      // editor offset of the caret line's start
    std::string lineText;   // GB2312, the caret line with its line break
    std::string before;     // GB2312, line start to caret
    std::string beforeUtf8; // the same as the editor holds it
    QPoint caretPoint;      // just under the caret, in the hint list's parent
};

struct TextInsertion {
    int pos = 0;
    std::string gb;
};

struct TextReplacement {
    int start = 0;
    int end = 0;
    std::string gb;
};

// Where a list or palette opened from the caret goes.
QPoint htmlHintPlace(QPoint caretPoint);

// 1-based position of the last separator in the UTF-8 text before the caret,
// -1 when there is none.
int markPosition(const std::string& beforeUtf8, char separator);

// Steps of the character event after the hints gate (Backspace, letters,
// blank, "="). May ask for a file path; returns what to insert then.
std::optional<TextInsertion> runHtmlHintKey(int code, const HtmlKeyContext& ctx, HintListModel& list,
                                            PaletteModel& palette);

void listHtmlTagHintsAfterBackspace(const std::string& t, const std::string& beforeUtf8,
                                    HintListModel& list);
void listHtmlAttributeHintsAfterBackspace(const std::string& before, const std::string& beforeUtf8,
                                          HintListModel& list, PaletteModel& palette);
void listHtmlAttributesOfCurrentTag(const std::string& text, std::string& modeTarget,
                                    HintListModel& list);
void refilterHtmlHintsByPinyin(HintListModel& list);

// The item chosen from the list: updates the hint state and the list and
// says what to put where. editorUtf8 is the editor's text, caret its caret.
TextReplacement chooseHtmlHint(const std::string& item, const std::string& editorUtf8, int caret,
                               HintListModel& list);

// Whether Enter with dynamic code generation on writes the preview:
// not in an empty editor nor after a blank line.
bool enterWritesPreview(bool editorEmpty, const std::string& endedLineGb);

}  // namespace tarvel
