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
    DesignLines out;
    for (const ControlRef ref : model.controls) {
        const QWidget* w = controlWidget(ref);
        if (!w) continue;
        const std::vector<ComponentState> one{readComponentState(kind, w)};
        DesignLines part = buildDesignLines(kind, one, model.records, g.comboBoxItemLists, currentCodeMode());
        out.lines.push_back(std::move(part.lines.front()));
        if (!part.blocks.empty()) out.blocks.push_back(std::move(part.blocks.front()));
    }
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
