// Building the tool windows' controls at fixed places under their own names.
#pragma once

#include <QLabel>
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

}  // namespace tarvel
