// Chinese or English code: how page code is generated and previewed.
#pragma once

namespace tarvel {

enum class CodeMode { Chinese, English };

}  // namespace tarvel
