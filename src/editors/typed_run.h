// The typed letters of the pinyin filter as one run before the caret: the
// letters count together only while they stand where they were typed, and a
// choice replaces exactly them. Likewise a remembered place is written only
// while the text in front of it stands as it stood.
#pragma once

#include "core/globals.h"
#include "editors/html_hints.h"
#include "editors/pinyin_filter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tarvel {

// The typed letters still stand right before the caret, where they began.
bool typedRunStandsBefore(const std::vector<std::string>& letters, int replaceStart, int caret,
                          const std::string& beforeUtf8);
// The typed letters still stand at replaceStart in the editor's text.
bool typedRunStandsAt(const std::vector<std::string>& letters, int replaceStart, const std::string& editorUtf8);

// Backspace: the last typed letter goes, whatever was deleted; letters that
// no longer stand before the caret start afresh.
void dropTypedLetterOnBackspace(PinyinFilterSet set, int replaceStart, const HtmlKeyContext& ctx);

// A letter's pass in the CSS and JavaScript editors: the run extended (or
// begun anew), the hint state set, the list refilled from candidates.
void runDialectLetter(PinyinFilterSet set, int32_t& replaceStart, const std::vector<std::string>& candidates,
                      int code, const HtmlKeyContext& ctx, HintListModel& list);

// What a choice in the letters mode replaces: the run where it still
// stands, else nothing at the caret.
TextReplacement typedRunReplacement(const std::vector<std::string>& letters, int replaceStart, int caret,
                                    const std::string& editorUtf8, const std::string& item);

// The caret line up to the caret, and typed after it when the key's character
// is still to go in.
FilledStretch stretchBeforeCaret(const HtmlKeyContext& ctx, const std::string& typed = std::string());
// r lies within the end of stretch, and the editor still holds stretch where
// it was taken (so the place remembered with it has not moved either).
bool placeStands(const TextReplacement& r, const FilledStretch& stretch, const std::string& editorUtf8);
// r, written at a remembered place, while stretch stands in front of r.end;
// else nothing replaced and r goes in at the caret.
TextReplacement keptOnStretch(TextReplacement r, const FilledStretch& stretch, const std::string& editorUtf8,
                              int caret);

}  // namespace tarvel
