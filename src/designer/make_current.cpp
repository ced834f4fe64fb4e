// The current component: identity, properties, stored values, events.
#include "designer/make_current.h"

#include "core/component_record.h"
#include "core/globals.h"
#include "designer/live_component.h"
#include "events/event_lists.h"
#include "platform/controls.h"
#include "properties/colour_text.h"
#include "properties/property_grid.h"
#include "properties/property_loaders.h"
#include "properties/property_panel.h"
#include "properties/stored_values.h"

#include <QRegularExpression>
#include <QWidget>

#include <cstdlib>

namespace tarvel {
namespace {

using K = ComponentKind;
// A bar or a table background without a stored value shows the colour a
// new one is created with.
constexpr uint32_t kWhite = 0xFFFFFF;

std::string recordField(const std::string& record, size_t number) {
    const std::vector<std::string> fields = recordFields(record);
    return number >= 1 && number <= fields.size() ? fields[number - 1] : std::string();
}

// The rectangle bar shows its colour as its own background.
void setBarColour(QWidget* bar, uint32_t bgr) {
    QString sheet = bar->styleSheet();
    const QString colour = QString::fromLatin1(colourToHtmlHex(bgr).c_str());
    static const QRegularExpression background(QStringLiteral("background(-color)?:\\s*[^;]*;"));
    if (sheet.contains(background))
        sheet.replace(background, QStringLiteral("background:") + colour + QLatin1Char(';'));
    else
        sheet.prepend(QStringLiteral("background:") + colour + QLatin1Char(';'));
    bar->setStyleSheet(sheet);
}

// What the record gives beyond the grid and panel values: a bar's colour on
// the bar itself, a table's background picker.
void restoreColours(ComponentKind kind, QWidget* component, const std::string& record) {
    PropertyWidgets& w = propertyWidgets();
    if (kind == K::RectBar) {
        uint32_t colour = colourValueAfterText(recordField(record, 8));
        if (colour == 0) colour = kWhite;
        if (w.panel) w.panel->setColour(PanelEditor::RectBarColourPicker, colour);
        setBarColour(component, colour);
    } else if (kind == K::Table) {
        const uint32_t colour = colourValueAfterText(recordField(record, 17));
        if (w.panel) w.panel->setColour(PanelEditor::BackgroundPicker, colour == 0 ? kWhite : colour);
    }
}

// Radio buttons and check boxes store nothing the live control does not show.
void restoreFromRecord(ComponentKind kind, QWidget* component) {
    if (kind == K::RadioButton || kind == K::CheckBox) return;
    const std::string* record = findRecord(globals().kind(kind).records, componentCodeName(kind, component));
    if (!record) return;
    const std::string copy = *record;
    showStoredValues(kind);
    restoreColours(kind, component, copy);
}

}  // namespace

uint32_t colourValueAfterText(const std::string& field) {
    if (field.size() <= 7) return 0;
    return uint32_t(std::strtoll(field.c_str() + 7, nullptr, 10));
}

std::string componentCodeName(ComponentKind kind, const QWidget* component) {
    return kindWord(kind) + tagOf(component);
}

void makeComponentCurrent(ComponentKind kind, ControlRef component) {
    QWidget* w = controlWidget(component);
    if (!w) return;
    Globals& g = globals();
    g.kind(kind).current = component;
    g.currentKind = kind;
    g.currentComponentHandle = handleOf(w);
    g.currentComponentName = componentCodeName(kind, w);
    loadComponentProperties(kind);
    restoreFromRecord(kind, w);
    fillComponentEventList(kind);
}

void makePageCurrent() {
    globals().currentKind.reset();
    globals().currentComponentName = pageComponentName();
}

std::optional<ComponentKind> currentComponentKind() { return globals().currentKind; }

QWidget* currentComponentWidget() {
    const std::optional<ComponentKind> kind = globals().currentKind;
    return kind ? controlWidget(globals().kind(*kind).current) : nullptr;
}

}  // namespace tarvel
