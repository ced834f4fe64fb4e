// A page in an embedded browser as the user and the tests meet it: what a
// script expression gives, and the user's own click on an element.
#pragma once

#include <QJsonObject>
#include <QString>

class QWebEngineView;

namespace tarvel::test {

// The object a script expression (already JSON.stringify'd) gives; empty
// when it gives none within a while.
QJsonObject pageJson(QWebEngineView& view, const QString& script);

// The user's own click on the element of that id: the pointer moves onto it
// (onto a link, until the page says it hovers it), then a press and a release
// on the view's focus proxy, as a real click arrives.
void clickOnPage(QWebEngineView& view, const char* id);

}  // namespace tarvel::test
