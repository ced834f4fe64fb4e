// Building the tool windows' controls at fixed places under their own names.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

namespace tarvel {

inline QString formText(const char* utf8) { return QString::fromUtf8(utf8); }

template <class W>
W* makeFormControl(QWidget* parent, const char* name, const QRect& place) {
    auto* w = new W(parent);
    w->setObjectName(formText(name));
    w->setGeometry(place);
    return w;
}

inline QLabel* makeFormLabel(QWidget* parent, const char* name, const QRect& place, const char* caption) {
    auto* l = makeFormControl<QLabel>(parent, name, place);
    l->setText(formText(caption));
    return l;
}

// Brings the open tool window forward, or makes one: a second press never
// opens a twin. A closed window is forgotten at once, though Qt deletes it a
// little later.
template <class W, class Parent, class Created>
W* loadSingleToolWindow(QPointer<W>& open, Parent* parent, Created created) {
    if (W* w = open.data()) {
        w->raise();
        w->activateWindow();
        return w;
    }
    auto* window = new W(parent);
    open = window;
    QObject::connect(window, &QDialog::finished, window, [&open] { open = nullptr; });
    created(*window);
    window->show();
    return window;
}

}  // namespace tarvel
