// Design lines of the live components: each control read afresh, in the mode
// the switch shows now.
#include "designer/live_design_lines.h"

#include "core/globals.h"
#include "designer/live_component.h"
#include "designer/mode_switch.h"
#include "platform/controls.h"

namespace tarvel {

DesignLines buildDesignLines(ComponentKind kind) {
    Globals& g = globals();
    KindModel& model = g.kind(kind);
    model.designLines.clear();
    std::vector<ComponentState> states;
    states.reserve(model.controls.size());
    for (const ControlRef ref : model.controls)
        if (const QWidget* w = controlWidget(ref)) states.push_back(readComponentState(kind, w));
    // One call for the kind: the records and item lists are indexed once.
    DesignLines out = buildDesignLines(kind, states, model.records, g.comboBoxItemLists, currentCodeMode());
    model.designLines = out.lines;
    return out;
}

DesignLines buildLabelDesignLines() { return buildDesignLines(ComponentKind::Label); }
DesignLines buildButtonDesignLines() { return buildDesignLines(ComponentKind::Button); }
DesignLines buildEditBoxDesignLines() { return buildDesignLines(ComponentKind::EditBox); }
DesignLines buildPictureBoxDesignLines() { return buildDesignLines(ComponentKind::PictureBox); }
DesignLines buildTableDesignLines() { return buildDesignLines(ComponentKind::Table); }
DesignLines buildRadioButtonDesignLines() { return buildDesignLines(ComponentKind::RadioButton); }
DesignLines buildCheckBoxDesignLines() { return buildDesignLines(ComponentKind::CheckBox); }
DesignLines buildComboBoxDesignLines() { return buildDesignLines(ComponentKind::ComboBox); }
DesignLines buildPlayerDesignLines() { return buildDesignLines(ComponentKind::Player); }
DesignLines buildTextBlockDesignLines() { return buildDesignLines(ComponentKind::TextBlock); }
DesignLines buildRectBarDesignLines() { return buildDesignLines(ComponentKind::RectBar); }

}  // namespace tarvel
