// Writing the live-preview page.
#include "codegen/preview.h"

#include "platform/files.h"
#include "platform/text.h"

namespace tarvel {

std::string previewPagePath() { return runPath(gb("测试程序/Tarvel动态测试.html")); }

bool writePreviewPageFile(const std::string& gbPage) {
    const std::string path = previewPagePath();
    if (!directoryExists(folderOf(path))) return false;
    return writeFileBytes(path, gbPage);
}

}  // namespace tarvel
