// Controls of the main window that the designer reaches by their own names,
// so the designer needs no header of the main window.
#pragma once

#include <QWidget>

#include <string>

namespace tarvel {

// The control of that name in the window that holds `from`; nullptr if none.
QWidget* hostControl(const QWidget* from, const char* utf8Name);

template <typename T>
T* hostControl(const QWidget* from, const char* utf8Name) {
    return qobject_cast<T*>(hostControl(from, utf8Name));
}

// Replaces the text of a text box or label (GB2312 with CRLF).
void setHostText(QWidget* control, const std::string& gbText);
// Turns a tab box to a page.
void setHostPage(QWidget* tabBox, int page);

}  // namespace tarvel
