// Option rewriters: the pure rewrite over the editor's lines.
#include "livecode/combo_option_rewriters.h"

#include "codegen/combo_option_rewriter.h"
#include "core/globals.h"
#include "livecode/geometry_rewriters.h"

namespace tarvel {

// Passes all the editor's lines through rewriteComboOptionLines and writes the result back, with
// the language variants only fixing the mode. The combo box must be the current component before
// the call.
void rewriteComboBoxOptions(CodeMode mode, const std::string& entry) {
    writeHtmlEditorLines(rewriteComboOptionLines(readHtmlEditorLines(), entry, globals().currentComponentName, mode));
}

void rewriteComboBoxOptionsChinese(const std::string& entry) { rewriteComboBoxOptions(CodeMode::Chinese, entry); }
void rewriteComboBoxOptionsEnglish(const std::string& entry) { rewriteComboBoxOptions(CodeMode::English, entry); }

}  // namespace tarvel
