// Deleting the current component or the group selection.
#include "designer/component_delete.h"

#include "app/main_window.h"
#include "codegen/code_removers.h"
#include "core/component_record.h"
#include "core/component_state.h"
#include "core/globals.h"
#include "designer/component_lock.h"
#include "designer/designer_window.h"
#include "designer/group_selection.h"
#include "designer/host_controls.h"
#include "designer/live_component.h"
#include "designer/make_current.h"
#include "events/event_lists.h"
#include "livecode/code_step.h"
#include "livecode/component_removers.h"
#include "livecode/live_page.h"
#include "platform/code_editor.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "properties/property_loaders.h"

#include <QWidget>

#include <algorithm>

namespace tarvel {

namespace {

void hideGrips() {
    if (DesignerWindow* d = DesignerWindow::instance())
        for (QWidget* grip : d->画板)
            if (grip) grip->hide();
}

void eraseAt(std::vector<std::string>& list, int i) {
    if (i >= 0) list.erase(list.begin() + i);
}

bool groupSelected() {
    return std::any_of(globals().kinds.begin(), globals().kinds.end(),
                       [](const KindModel& m) { return !m.selected.empty(); });
}

// Takes the component out of its kind's lists, selections included.
void forget(ComponentKind kind, ControlRef ref, const std::string& name, int32_t handle) {
    Globals& g = globals();
    KindModel& m = g.kind(kind);
    std::erase(m.controls, ref);
    std::erase(m.selected, ref);
    std::erase(m.previousSelected, ref);
    eraseAt(m.records, findComponentRecordIndex(m.records, name, handle));
    if (kind == ComponentKind::ComboBox) eraseAt(g.comboBoxItemLists, findRecordIndex(g.comboBoxItemLists, name));
}

void showPage() {
    loadPageProperties();
    makePageCurrent();
    fillPageEventList();
}

}  // namespace

std::string elementIdOf(ComponentKind kind, const QWidget* component) {
    return componentName(kind, readComponentState(kind, component));
}

bool deleteComponent(ComponentKind kind, ControlRef ref) {
    QWidget* w = controlWidget(ref);
    if (!w) return false;
    if (isLockedComponent(w)) {
        showMessage(lockedComponentText(), {}, MessageButtons::Ok, MessageIcon::Warning);
        return false;
    }
    const std::string name = componentCodeName(kind, w);
    const CodeEditor* editor = htmlCodeEditor();
    const std::string elementId = editor ? pageNameOf(kind, name, editor->gbText()) : elementIdOf(kind, w);
    const int32_t handle = handleOf(w);
    delete w;
    forget(kind, ref, name, handle);
    // A radio button or check box stands under its caption; its handler keeps the code name.
    runCodeStep(
        {.rewrite = [kind, &elementId, &name](CodeMode mode) { deleteComponentCode(kind, mode, elementId, name); },
         .regenerateEmptyEditor = false});
    return true;
}

void deleteGroupSelection() {
    hideGrips();
    // A message per locked member first: the boxes let other events run.
    for (const ComponentKind kind : listOrder()) {
        const std::vector<ControlRef> members = globals().kind(kind).selected;
        for (const ControlRef ref : members)
            if (const QWidget* w = controlWidget(ref); w && isLockedComponent(w))
                showMessage(lockedComponentText(), {}, MessageButtons::Ok, MessageIcon::Warning);
    }
    // Every live, unlocked member, named as the page has it while it still stands.
    std::vector<PageMember> doomed;
    for (const ComponentKind kind : listOrder())
        for (const ControlRef ref : globals().kind(kind).selected)
            if (const QWidget* w = controlWidget(ref); w && !isLockedComponent(w)) doomed.push_back({kind, w});
    const CodeEditor* editor = htmlCodeEditor();
    const std::vector<std::string> pageNames =
        pageNamesOf(doomed, [editor] { return editor ? editor->gbText() : std::string(); });
    std::vector<ComponentRemoval> removals;
    removals.reserve(doomed.size());
    for (size_t i = 0; i < doomed.size(); ++i) {
        const auto [kind, component] = doomed[i];
        QWidget* w = const_cast<QWidget*>(component);
        const std::string name = componentCodeName(kind, w);
        // A radio button or check box stands under its caption; its handler keeps the code name.
        removals.push_back({kind, pageNames[i], name});
        const ControlRef ref = controlRefOf(w);
        const int32_t handle = handleOf(w);
        delete w;
        forget(kind, ref, name, handle);
    }
    for (KindModel& m : globals().kinds) m.selected.clear();
    if (!removals.empty())
        runCodeStep({.rewritePage = [&removals](CodeMode mode, const std::string& page) {
                         return pageWithoutComponents(page, mode, removals);
                     },
                     .regenerateEmptyEditor = false});
    clearGroupSelectionOutlines();
    showPage();
}

void onDeleteComponentMenuSelected() {
    if (DesignerWindow* d = DesignerWindow::instance())
        setHostPage(hostControl(d, "信息提示高级选择夹"), kPreviewInformationPage);
    if (groupSelected()) {
        deleteGroupSelection();
        return;
    }
    const auto kind = currentComponentKind();
    if (!kind || !currentComponentWidget()) return;
    hideGrips();
    if (deleteComponent(*kind, globals().kind(*kind).current)) showPage();
}

}  // namespace tarvel
