// Finding and deleting the current component.
#include "designer/component_delete.h"

#include "app/main_window.h"
#include "codegen/code_removers.h"
#include "core/component_record.h"
#include "core/globals.h"
#include "designer/component_lock.h"
#include "designer/designer_window.h"
#include "designer/host_controls.h"
#include "designer/live_component.h"
#include "livecode/code_step.h"
#include "livecode/component_removers.h"
#include "livecode/live_page.h"
#include "livecode/preview.h"
#include "platform/code_editor.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "properties/property_loaders.h"

#include <QAbstractButton>

namespace tarvel {

namespace {

using K = ComponentKind;
// The order in which the kinds after labels and buttons are tried.
constexpr ComponentKind kByWord[] = {K::EditBox,  K::PictureBox, K::Table,  K::RadioButton, K::CheckBox,
                                     K::ComboBox, K::Player,     K::TextBlock, K::RectBar};

void hideGrips() {
    if (DesignerWindow* d = DesignerWindow::instance())
        for (QWidget* grip : d->画板)
            if (grip) grip->hide();
}

// Walks the kind's live controls (hiding the grips at each) for the first that matches.
template <typename Match>
std::optional<size_t> findLive(ComponentKind kind, Match match) {
    const auto& controls = globals().kind(kind).controls;
    for (size_t i = 0; i < controls.size(); ++i) {
        const QWidget* w = controlWidget(controls[i]);
        if (!w) continue;
        hideGrips();
        if (match(w)) return i;
    }
    return std::nullopt;
}

}  // namespace

std::optional<ComponentKind> kindOfCurrentName() {
    const std::string& name = globals().currentComponentName;
    for (ComponentKind kind : kByWord) {
        const size_t length = kind == K::Table ? 4 : 6;
        if (name.size() >= length && name.compare(0, length, kindWord(kind).substr(0, length)) == 0) return kind;
    }
    return std::nullopt;
}

namespace {

void dropFirstNamed(std::vector<std::string>& list, const std::string& name) {
    const int i = findRecordIndex(list, name);
    if (i >= 0) list.erase(list.begin() + i);
}

}  // namespace

std::optional<DeleteTarget> findDeleteTarget() {
    const intptr_t handle = globals().currentComponentHandle;
    for (ComponentKind kind : {K::Label, K::Button})
        if (auto i = findLive(kind, [handle](const QWidget* w) { return handleOf(w) == handle; }))
            return DeleteTarget{kind, *i};
    const auto kind = kindOfCurrentName();
    if (!kind) return std::nullopt;
    const QWidget* current = controlWidget(globals().kind(*kind).current);
    if (!current) return std::nullopt;
    const std::string tag = tagOf(current);
    if (auto i = findLive(*kind, [&tag](const QWidget* w) { return tagOf(w) == tag; })) return DeleteTarget{*kind, *i};
    return std::nullopt;
}

void deleteComponent(const DeleteTarget& target) {
    KindModel& model = globals().kind(target.kind);
    QWidget* w = controlWidget(model.controls.at(target.index));
    if (!w) return;
    if (isLockedComponent(w)) {
        showMessage(lockedComponentText(), {}, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    const std::string name = kindWord(target.kind) + tagOf(w);
    // Labels and buttons are named by their number, the others as the press named them.
    const bool byHandle = target.kind == K::Label || target.kind == K::Button;
    const std::string codeName = byHandle ? name : globals().currentComponentName;
    delete w;
    model.controls.erase(model.controls.begin() + long(target.index));
    dropFirstNamed(model.records, name);
    if (target.kind == K::ComboBox) dropFirstNamed(globals().comboBoxItemLists, name);
    loadPageProperties();
    runCodeStep({.rewrite = [&](CodeMode mode) { deleteComponentCode(target.kind, mode, codeName); },
                 .regenerateEmptyEditor = false});
}

void onDeleteComponentMenuSelected() {
    if (DesignerWindow* d = DesignerWindow::instance())
        setHostPage(hostControl(d, "信息提示高级选择夹"), kPreviewInformationPage);
    if (auto target = findDeleteTarget()) deleteComponent(*target);
}

}  // namespace tarvel
