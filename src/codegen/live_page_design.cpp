// Reads the designer's globals and live controls into a PageDesign.
#include "codegen/live_page_design.h"

#include "app/globals.h"
#include "designer/design_line.h"
#include "designer/designer_window.h"
#include "designer/live_component.h"
#include "platform/text.h"

#include <QAbstractButton>

namespace tarvel {
namespace {

KindDesign gatherKind(ComponentKind kind, CodeMode mode) {
    const Globals& g = globals();
    const KindModel& model = g.kind(kind);
    std::vector<const QWidget*> widgets;
    std::vector<ComponentState> states;
    for (const ControlRef ref : model.controls) {
        if (const QWidget* w = controlWidget(ref)) {
            widgets.push_back(w);
            states.push_back(readComponentState(kind, w));
        }
    }
    const DesignLines built = buildDesignLines(kind, states, model.records, g.comboBoxItemLists, mode);
    KindDesign out;
    out.eventKey = model.eventKey;
    for (size_t i = 0; i < built.lines.size(); ++i) {
        ComponentDesign c;
        c.designLine = built.lines[i];
        if (kind == ComponentKind::ComboBox && i < built.blocks.size()) c.contentBlock = built.blocks[i];
        if (const auto* b = qobject_cast<const QAbstractButton*>(widgets[i])) c.checked = b->isChecked();
        if (kind == ComponentKind::TextBlock) c.text = states[i].caption;
        if (kind == ComponentKind::Table) c.cells = states[i].cells;
        out.components.push_back(std::move(c));
    }
    return out;
}

}  // namespace

PageDesign gatherPageDesign(CodeMode mode) {
    const Globals& g = globals();
    PageDesign d;
    if (const DesignerWindow* w = DesignerWindow::instance()) d.title = toGb(w->caption());
    d.backgroundColourAttr = g.pageBackgroundColourAttr;
    d.backgroundImageAttr = g.pageBackgroundImageAttr;
    d.pageEventKey = g.pageEventKey;
    d.eventKeys = g.eventRegistryKeys;
    d.eventLabels = g.eventRegistryLabels;
    for (const KindInfo& k : kindTable())
        if (!g.kind(k.kind).controls.empty()) d.kind(k.kind) = gatherKind(k.kind, mode);
    return d;
}

void clearDesignLineScratch() {
    for (KindModel& model : globals().kinds)
        if (!model.controls.empty()) model.designLines.clear();
}

}  // namespace tarvel
