// The embedded browser showing the pages this program writes: GB2312 files
// that may carry no charset of their own.
#pragma once

#include <string>

class QWebEngineView;

namespace tarvel {

// Pages without a charset are read as GBK where the browser does not guess.
void useGbkDefaultEncoding(QWebEngineView& view);

// Shows a local GB2312 page with the file as the view's address. Every call
// loads the file as it is now, also when the address has not changed.
void showLocalPage(QWebEngineView& view, const std::string& gbPath);

}  // namespace tarvel
