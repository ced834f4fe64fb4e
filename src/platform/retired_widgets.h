// Widgets taken out of sight at once and destroyed a slice at a time in the
// turns that follow: a page of thousands of components is gone for the user
// without the wait Qt's widget destructors would make him sit through.
#pragma once

#include <QWidget>

#include <cstddef>
#include <vector>

namespace tarvel {

// Hides the widgets; each later turn destroys some of them, for a few
// milliseconds, in the order given. One destroyed before its turn (with
// its parent, say) is skipped.
void retireWidgets(const std::vector<QWidget*>& widgets);

// Destroys every retired widget now; returns how many were still waiting.
size_t destroyRetiredWidgets();

// Retired widgets not destroyed yet.
size_t retiredWidgetCount();

}  // namespace tarvel
