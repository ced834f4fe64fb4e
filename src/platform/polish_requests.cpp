// Polish requests dropped and queued again for the widgets that need them.
#include "platform/polish_requests.h"

#include <QApplication>
#include <QEvent>

namespace tarvel {

void requeuePolishRequests(const std::function<bool(const QWidget*)>& keep) {
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
    for (QWidget* w : QApplication::allWidgets())
        if (!w->testAttribute(Qt::WA_WState_Polished) && (!keep || keep(w)))
            QCoreApplication::postEvent(w, new QEvent(QEvent::PolishRequest));
}

}  // namespace tarvel
