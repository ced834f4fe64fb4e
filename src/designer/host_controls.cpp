// Name look-up in the designer's host window.
#include "designer/host_controls.h"

#include "platform/text.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

namespace tarvel {

QWidget* hostControl(const QWidget* from, const char* utf8Name) {
    if (!from) return nullptr;
    return from->window()->findChild<QWidget*>(QString::fromUtf8(utf8Name));
}

void setHostText(QWidget* control, const std::string& gbText) {
    const QString text = fromGb(crlfToLf(gbText));
    if (auto* p = qobject_cast<QPlainTextEdit*>(control)) p->setPlainText(text);
    else if (auto* t = qobject_cast<QTextEdit*>(control)) t->setPlainText(text);
    else if (auto* l = qobject_cast<QLineEdit*>(control)) l->setText(text);
    else if (auto* b = qobject_cast<QLabel*>(control)) b->setText(text);
}

void setHostPage(QWidget* tabBox, int page) {
    if (auto* tabs = qobject_cast<QTabWidget*>(tabBox)) tabs->setCurrentIndex(page);
}

}  // namespace tarvel
