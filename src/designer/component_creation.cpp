// One component created from its kind's template.
#include "designer/component_creation.h"

#include "core/component_record.h"
#include "core/globals.h"
#include "designer/component_box.h"
#include "designer/component_factory.h"
#include "designer/designer_window.h"
#include "designer/host_controls.h"
#include "designer/live_component.h"
#include "designer/make_current.h"
#include "designer/mode_switch.h"
#include "livecode/code_step.h"
#include "livecode/live_page.h"
#include "livecode/new_component_emitters.h"
#include "livecode/preview.h"
#include "platform/code_editor.h"
#include "platform/text.h"
#include "properties/property_grid.h"
#include "properties/property_panel.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTableWidget>

namespace tarvel {
namespace {

using K = ComponentKind;
using ByName = void (*)(std::string_view);
using ByControl = void (*)(ControlRef);

// The two emitters of each kind; radio buttons and check
// boxes share captions, so their emitters take the control itself.
struct CreationRow {
    K kind;
    ByName chinese = nullptr;
    ByName english = nullptr;
    ByControl chineseOf = nullptr;
    ByControl englishOf = nullptr;
    bool captionFirst = false;  // the caption starts as the name
};

const CreationRow kRows[] = {
    {K::Label, emitNewLabelCodeChinese, emitNewLabelCodeEnglish, nullptr, nullptr, true},
    {K::Button, emitNewButtonCodeChinese, emitNewButtonCodeEnglish, nullptr, nullptr, true},
    {K::EditBox, emitNewEditBoxCodeChinese, emitNewEditBoxCodeEnglish},
    {K::PictureBox, emitNewPictureBoxCodeChinese, emitNewPictureBoxCodeEnglish},
    {K::Table, emitNewTableCodeChinese, emitNewTableCodeEnglish},
    {K::RadioButton, nullptr, nullptr, emitNewRadioButtonCodeChinese,
     emitNewRadioButtonCodeEnglish, true},
    {K::CheckBox, nullptr, nullptr, emitNewCheckBoxCodeChinese, emitNewCheckBoxCodeEnglish,
     true},
    {K::ComboBox, emitNewComboBoxCodeChinese, emitNewComboBoxCodeEnglish},
    {K::Player, emitNewPlayerCodeChinese, emitNewPlayerCodeEnglish},
    {K::TextBlock, emitNewTextBlockCodeChinese, emitNewTextBlockCodeEnglish},
    {K::RectBar, emitNewRectBarCodeChinese, emitNewRectBarCodeEnglish},
};

const CreationRow& rowOf(K kind) { return kRows[kindIndex(kind)]; }

std::string nameCell() {
    const QTableWidget* grid = propertyWidgets().grid;
    const QTableWidgetItem* item = grid ? grid->item(1, 1) : nullptr;
    return item ? toGb(item->text()) : std::string();
}

std::string inputModeText() {
    const PropertyPanel* panel = propertyWidgets().panel.get();
    return panel ? panel->text(PanelEditor::InputModeCombo) : std::string();
}

void emitCode(const CreationRow& row, ControlRef ref, const std::string& name, CodeMode mode) {
    const bool chinese = mode == CodeMode::Chinese;
    if (row.chineseOf) (chinese ? row.chineseOf : row.englishOf)(ref);
    else (chinese ? row.chinese : row.english)(name);
}

void finishTool(DesignerWindow* designer, K kind) {
    if (ComponentBox* box = ComponentBox::instance()) setPressedLook(box->entry(kind), false);
    if (designer) designer->窗口画板->unsetCursor();
    Globals& g = globals();
    g.rubberBandStartX = 0;
    g.rubberBandStartY = 0;
    g.canvasPressPending = false;
}

}  // namespace

std::optional<CanvasRect> drawnGeometry(QPoint s, QPoint e) {
    if (s.x() == e.x() || s.y() == e.y()) return std::nullopt;
    return CanvasRect{std::min(s.x(), e.x()), std::min(s.y(), e.y()), std::abs(e.x() - s.x()),
                      std::abs(e.y() - s.y())};
}

std::optional<ComponentKind> kindToCreate() {
    const ComponentBox* box = ComponentBox::instance();
    const std::string& chosen = globals().chosenComponentKind;
    for (const K kind : boxOrder())
        if ((box && box->isPressed(kind)) || kindWord(kind) == chosen) return kind;
    return std::nullopt;
}

void createComponent(ComponentKind kind, QPoint start, QPoint end) {
    const CreationRow& row = rowOf(kind);
    KindModel& m = globals().kind(kind);
    DesignerWindow* designer = DesignerWindow::instance();
    const ControlRef ref = copyComponentTemplate(kind);
    QWidget* w = controlWidget(ref);
    if (!w) return;
    const std::string number = takeNextComponentNumber(kind);
    m.controls.push_back(ref);
    if (const std::optional<CanvasRect> r = drawnGeometry(start, end)) w->setGeometry(r->left, r->top, r->width, r->height);
    w->show();
    setTag(w, number);
    const std::string name = kindWord(kind) + number;
    if (row.captionFirst) setControlText(w, name);
    if (kind == K::ComboBox && designer) designer->窗口画板->repaint();
    finishTool(designer, kind);
    makeComponentCurrent(kind, ref);
    if (kind == K::ComboBox) {
        globals().comboBoxItemLists.push_back(gb("组合框") + number + gb("|项目"));
        showComboItems(w, gb("项目"));
    }
    m.records.push_back(buildNewRecord(kind, readComponentState(kind, w), nameCell(), inputModeText()));
    runCodeStep({.rewrite = [&row, ref, &name](CodeMode mode) { emitCode(row, ref, name, mode); }});
}

}  // namespace tarvel
