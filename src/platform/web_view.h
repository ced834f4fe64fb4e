// The embedded browsers. The pages they show are untrusted: typed, opened
// or pasted by anyone, so a page sees only its own folder and no network.
#pragma once

#include "platform/page_files.h"

#include <string>
#include <vector>

class QWebEngineView;
class QWidget;

namespace tarvel {

// Chromium refuses its sandbox to root and ends the whole process at the
// first browser; run as root (and with no choice of the user's in the
// environment) the browsers go without it, the pages' own limits stay.
// Called at start-up with whether the process runs as root.
void letBrowsersRunFor(bool root);

// The GL context every browser shares is made with the first browser, not
// when the application starts: making it loads the GL driver, tens of MB a
// start that shows no page does not need. Called once, before the
// application object exists (the browser engine would make it at start).
void deferBrowserGlContext();

// A browser for local pages, the one kind the program makes: pictures,
// style sheets and scripts load from the shown page's folder and below;
// files elsewhere, the network, plugins and permissions are refused; links
// to http and https that the user clicks open in the desktop's browser.
// Scripts run.
QWebEngineView* makePageBrowser(QWidget* parent);

// Shows a local GB2312 page, read as GBK, with its folder as all the view
// may read, and besides it exactly the files named (full GB2312 paths: the
// pictures and media the user chose for the design, which the page names by
// their full path), these only to the page's pictures and media. Every call loads the file as it is now, also when the
// address has not changed. A view not made by makePageBrowser is made safe first.
void showLocalPage(QWebEngineView& view, const std::string& gbPath, const std::vector<std::string>& namedFiles = {});

// Shows nothing: the page shown before is gone and the view reads no folder.
void showEmptyPage(QWebEngineView& view);

}  // namespace tarvel
