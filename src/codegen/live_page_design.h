// The page design gathered from the live designer: design lines built in the
// generator's mode, plus what only the live controls know.
#pragma once

#include "codegen/page_design.h"
#include "designer/code_mode.h"

namespace tarvel {

// Kinds without components are left empty and their builders are not run.
PageDesign gatherPageDesign(CodeMode mode);

// The generators leave every scratch list of design lines empty once a kind
// with components has been written.
void clearDesignLineScratch();

}  // namespace tarvel
