// The main window's layout formulas as plain functions over rectangles: the
// widget code captures the controls into a MainLayout, runs a formula and
// writes the result back. Rows run in order; halves truncate toward zero.
#pragma once

#include <QRect>
#include <QSize>

#include <string>

namespace tarvel {

// Rectangles are left, top, width, height in their parent's coordinates:
// main-window coordinates for the tab boxes, the splitter, the HTML
// conversion editor and the designer; tab-page coordinates for the controls
// on a tab page; designer-client coordinates for the canvas.
struct MainLayout {
    QRect main;  // outer width and height; its left and top count as 0
    QRect toolbar1;
    QRect func, tab, box, componentList;
    QRect htmlEditor, cssEditor, jsEditor, aspEditor, vsEditor, phpEditor;
    QRect htmlConversion, cssConversion, jsConversion;
    QRect splitter, info, infobox, monitor, testBrowser, liveBrowser;
    QRect referenceTree, exampleList, driveBox, dirBox, fileBox, grid, eventList;
    QRect designer, canvas, overlay;
    QSize startPage;
    bool boxVisible = false;
    bool startPageVisible = false;
    bool htmlEditorVisible = false;
    bool tabVisible = false;
    bool scrollBarsVisible = false;
    bool htmlConversionVisible = false;
    bool cssConversionVisible = false;
    bool jsConversionVisible = false;
    bool hasDesigner = true;  // false while start-up runs before the designer exists
};

// The globals the formulas read.
struct LayoutGlobals {
    int designerWindowWidth = 0;
    int designerWindowHeight = 0;
    int designerDockedWidth = 0;
    int designerDockedHeight = 0;
    int pageWidth = 0;
    int pageHeight = 0;
    std::string conversionModeText;  // GB2312
};
LayoutGlobals currentLayoutGlobals();

// The component box's left edge: against the window's right edge, with the
// project tabs' left as its margin there.
int componentBoxLeft(int mainWidth, int boxWidth, int tabsLeft);

void layoutOnResize(MainLayout& l, const LayoutGlobals& g);
void layoutOnMove(MainLayout& l, const LayoutGlobals& g);
void layoutOnSplitterDrag(MainLayout& l, int y);

// The property panel's editors: only left and width are set.
struct PanelEditorColumn {
    int left;
    int width;  // -1 keeps the width
};
enum class PanelEditorGroup { AddLabel, ComboBox, ColourPicker };
PanelEditorColumn panelEditorColumn(PanelEditorGroup group);

// How far the docked designer sits below the project tabs' top, and how much
// narrower than the tabs less the component box it is. Resizing, opening a
// project and starting a new page dock it at one place; switching to the HTML
// page has its own, one pixel apart.
struct DockOffsets {
    int top;
    int width;
};
constexpr DockOffsets kDockedDesigner{31, 19};
constexpr DockOffsets kPageSwitchDock{32, 18};

// The designer docked over the HTML page: inside the project tabs, left of
// the component box (main-window coordinates).
QRect designerDockRect(const QRect& projectTabs, int componentBoxWidth, DockOffsets offsets = kDockedDesigner);

}  // namespace tarvel
