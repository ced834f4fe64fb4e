// The step every designer change ends in: while dynamic code generation is
// on, the whole page for an empty HTML editor, else the changed component's
// own lines through its rewriter, then the live preview.
#pragma once

#include "core/code_mode.h"

#include <functional>
#include <string>

namespace tarvel {

// The one reader of 动态代码生成_选择框.
bool dynamicGenerationOn();

// What a change asks of the step; the defaults are a property edit's.
struct CodeChange {
    // Rewrites the component's lines in the mode given; unset: nothing to
    // rewrite, the preview is written all the same.
    std::function<void(CodeMode)> rewrite = {};
    // A group's change, in place of rewrite: the page text with every
    // member's edit made at once, from the editor's text; the editor is
    // written once (one undo step) and the preview once.
    std::function<std::string(CodeMode, const std::string& gbPage)> rewritePage = {};
    // An empty editor gets the whole page (a delete leaves it empty).
    bool regenerateEmptyEditor = true;
    // The whole page whatever the editor holds (a paste).
    bool alwaysRegenerate = false;
    // The code is written whatever the switch and only the preview waits for
    // it (an event choice).
    bool writeWhileStatic = false;
};

void runCodeStep(const CodeChange& change);

}  // namespace tarvel
