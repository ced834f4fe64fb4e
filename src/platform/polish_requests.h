// Polish requests taken off Qt's queue of posted events in one pass.
#pragma once

#include <QWidget>

#include <functional>

namespace tarvel {

// Every new widget queues a polish request, and Qt scans its whole queue of
// posted events whenever a widget with an event queued gets another one (a
// scroll area's layout, a destroyed widget): thousands of widgets made or
// destroyed in one turn make that quadratic. This takes every polish request
// off the queue and queues one again for each widget not polished yet that
// `keep` accepts; a polished widget has no use for its request.
void requeuePolishRequests(const std::function<bool(const QWidget*)>& keep = {});

}  // namespace tarvel
