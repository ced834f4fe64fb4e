// The one place where subsystems hook into the main window: connect your
// controls' signals and fill your ShellServices slots here, one call each.
#include "app/close_request.h"
#include "app/edit_commands.h"
#include "app/main_window.h"
#include "app/shell_services.h"
#include "app/toolbar1.h"
#include "designer/component_box.h"
#include "designer/component_move.h"
#include "designer/designer_window.h"
#include "designer/mode_switch.h"
#include "designer/rubber_band.h"
#include "designer/selection.h"
#include "editors/dialect_hints_hook.h"
#include "editors/editor_handlers.h"
#include "editors/html_hint_tables.h"
#include "editors/html_hints_hook.h"
#include "events/event_combo.h"
#include "events/event_lists.h"
#include "livecode/preview_hook.h"
#include "project/dialect_files.h"
#include "project/example_list.h"
#include "project/file_panel.h"
#include "project/html_project_files.h"
#include "project/start_page.h"
#include "properties/property_grid.h"
#include "properties/property_loaders.h"
#include "reference/reference_tree.h"
#include "settings/tools_menu.h"
#include "translate/toolbar2.h"

#include <QCheckBox>
#include <QGroupBox>

namespace tarvel {

ShellServices& shellServices() {
    static ShellServices services;
    return services;
}

void connectSubsystems(MainWindow& window) {
    ShellServices& s = shellServices();
    window.connectShellHandlers();
    new ComponentBox(window.组件箱_分组框);  // lives as the group box's child
    setChineseModeSwitch(window.中文模式_选择框);
    // Property grid and panel; the designer window is found when it exists.
    bindPropertyWidgets(window.高级表格1, nullptr);
    s.loadPageProperties = loadPageProperties;
    DesignerWindow::loadPagePropertiesHook() = loadPageProperties;
    // Editors and syntax hints
    s.loadHtmlTagHints = loadHtmlTagHints;
    connectHtmlEditorHints(window);
    connectCssJsEditorHints(window);
    connectColourPalettes(window);
    connectEditorHandlers(window);
    // Live preview
    connectLivePreview(window);
    // Drawing on the canvas and the events list
    s.fillPageEventList = fillPageEventList;
    connectEventCombo(window);
    window.designerLoadedHooks().push_back([](DesignerWindow& d) { connectRubberBand(d); });
    window.designerLoadedHooks().push_back([](DesignerWindow& d) { connectComponentSelection(d); });
    window.designerLoadedHooks().push_back([](DesignerWindow& d) { connectComponentMoves(d); });
    // Compile, conversion view and toolbar 2
    connectToolbar2(window);
    // Toolbar 1, the edit menu, the close request, the start page
    connectToolbar1(window);
    connectEditCommands(window);
    connectCloseRequest(window);
    window.designerLoadedHooks().push_back(buildStartPage);
    // Project files
    connectDialectFiles(window);
    connectHtmlProjectFiles(window);
    connectFilePanel(window);
    connectExampleList(window);
    // Reference tree and the designer menu's kind look-up
    connectReferenceBrowser(window);
    // Settings, tool windows and the tools menu
    connectSettingsAndTools(window);
}

}  // namespace tarvel
