// Colours through palettes: list-like controls colour their base, the rest
// their window; the text role follows the same split.
#include "app/widget_colours.h"

#include "properties/swatch_picker.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTabWidget>

namespace tarvel {
namespace {
bool usesBase(const QWidget* w) {
    return qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QComboBox*>(w);
}
QPalette::ColorRole backgroundRole(const QWidget* w) {
    return usesBase(w) ? QPalette::Base : QPalette::Window;
}
QPalette::ColorRole foregroundRole(const QWidget* w) {
    return usesBase(w) ? QPalette::Text : QPalette::WindowText;
}
}  // namespace

void setBackgroundColour(QWidget* widget, uint32_t bbggrr) {
    QPalette p = widget->palette();
    p.setColor(backgroundRole(widget), swatchColour(bbggrr));
    if (backgroundRole(widget) == QPalette::Window) p.setColor(QPalette::Button, swatchColour(bbggrr));
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) setBackgroundColour(tabs->widget(i), bbggrr);
    }
}

uint32_t backgroundColour(const QWidget* widget) {
    return swatchBgr(widget->palette().color(backgroundRole(widget)));
}

void setTextColour(QWidget* widget, uint32_t bbggrr) {
    QPalette p = widget->palette();
    p.setColor(foregroundRole(widget), swatchColour(bbggrr));
    p.setColor(QPalette::ButtonText, swatchColour(bbggrr));
    widget->setPalette(p);
}

uint32_t textColour(const QWidget* widget) {
    return swatchBgr(widget->palette().color(foregroundRole(widget)));
}

void setHeaderBackgroundColour(QWidget* grid, uint32_t bbggrr) {
    auto* table = qobject_cast<QTableWidget*>(grid);
    if (!table) return;
    for (QHeaderView* h : {table->horizontalHeader(), table->verticalHeader()}) {
        QPalette p = h->palette();
        p.setColor(QPalette::Button, swatchColour(bbggrr));
        p.setColor(QPalette::Window, swatchColour(bbggrr));
        h->setPalette(p);
    }
}

}  // namespace tarvel
