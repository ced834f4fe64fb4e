// The live-preview page: where it lives and the one write of it that every
// preview writer goes through.
#pragma once

#include <string>

namespace tarvel {

// "测试程序/Tarvel动态测试.html" under the run directory (GB2312 path).
std::string previewPagePath();

// Replaces the preview page with a GB2312 page. The folder is not created:
// while it is missing the write fails and nothing changes.
bool writePreviewPageFile(const std::string& gbPage);

}  // namespace tarvel
