// The six project pages by number and their dialect texts.
#pragma once

#include <string>

namespace tarvel {

constexpr int kHtmlPage = 0;
constexpr int kCssPage = 1;
constexpr int kJsPage = 2;
constexpr int kProjectPageCount = 6;

// Page 0's caption while its page has no file name: the name the close
// question and the test compile save it under.
constexpr const char* kUntitledHtmlCaption = "无标题.ZivHTML";

// "HTML", "CSS", "JS", "ASP", "VS", "PHP"; empty outside 0 to 5.
std::string dialectOfPage(int page);
// The page of an activeDialect text, or -1.
int pageOfDialect(const std::string& dialect);

}  // namespace tarvel
