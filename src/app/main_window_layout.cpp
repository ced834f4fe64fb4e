// Layout formulas of the main window: resize, move and splitter drag.
#include "app/main_window_layout.h"

#include "core/globals.h"
#include "platform/text.h"

#include <algorithm>

namespace tarvel {
namespace {

void setWidth(QRect& r, int w) { r.setWidth(w); }
void setHeight(QRect& r, int h) { r.setHeight(h); }
void setLeft(QRect& r, int x) { r.moveLeft(x); }
void setTop(QRect& r, int y) { r.moveTop(y); }

void resizeTabAndBox(MainLayout& l) {
    if (l.boxVisible) {
        setWidth(l.tab, l.main.width() - l.func.width());
        setLeft(l.box, componentBoxLeft(l.main.width(), l.box.width(), l.tab.left()));
    } else {
        setWidth(l.tab, l.main.width() - l.func.width() - 17);
    }
}

void resizeEditors(MainLayout& l) {
    setWidth(l.htmlEditor, l.tab.width());
    setHeight(l.htmlEditor, l.tab.height() - 25);
    for (QRect* r : {&l.cssEditor, &l.jsEditor, &l.aspEditor, &l.vsEditor, &l.phpEditor}) {
        setWidth(*r, l.tab.width());
        setHeight(*r, l.htmlEditor.height());
    }
}

void dockDesigner(MainLayout& l) { l.designer = designerDockRect(l.tab, l.box.width()).translated(l.main.topLeft()); }

// A designer left at a size of its own ends where the docked one would, so
// a smaller main window never hides the component box under it.
void keepComponentBoxUncovered(MainLayout& l) {
    if (l.startPageVisible || !l.boxVisible) return;
    const QRect docked = designerDockRect(l.tab, l.box.width());
    const int room = docked.left() + docked.width() - l.designer.left();
    if (l.designer.width() > room) setWidth(l.designer, std::max(room, 0));
}

void narrowToStartPage(MainLayout& l) {
    if (l.startPage.width() < l.designer.width()) setWidth(l.designer, l.startPage.width());
}

void resizeDesigner(MainLayout& l, const LayoutGlobals& g) {
    if (!l.hasDesigner) return;
    if (l.startPageVisible) {
        l.designer.setSize(QSize(552, 415));
        l.htmlEditorVisible = false;
        setTop(l.designer, l.main.top() + 104);
        l.boxVisible = false;
        setLeft(l.designer, l.tab.left() + l.main.left() + 10);
        l.scrollBarsVisible = false;
        l.tabVisible = false;
        narrowToStartPage(l);
    } else if (g.designerWindowWidth <= g.designerDockedWidth + 1 &&
               g.designerWindowHeight <= g.designerDockedHeight + 5) {
        dockDesigner(l);
        l.tabVisible = true;
    }
    keepComponentBoxUncovered(l);
}

void resizeCanvas(MainLayout& l, const LayoutGlobals& g) {
    if (!l.hasDesigner) return;
    if (g.pageHeight != 0 || g.pageWidth != 0) {
        setHeight(l.canvas, g.pageHeight);
        setWidth(l.canvas, g.pageWidth);
    }
    l.overlay.setSize(l.canvas.size());
}

void resizeConversionEditors(MainLayout& l, const LayoutGlobals& g) {
    const QRect& html = l.htmlEditor;
    l.htmlConversion = QRect(html.left() + html.width() / 2 + l.func.width(), html.top() + 70,
                             l.tab.width() / 2, html.height());
    l.cssConversion = QRect(html.left() + html.width() / 2, html.top(), html.width() / 2, html.height());
    if (l.cssConversionVisible) setWidth(l.cssEditor, l.tab.width() / 2);
    l.jsConversion = l.cssConversion;
    if (g.conversionModeText == gb("转换")) {
        setWidth(l.jsEditor, l.tab.width() / 2);
        setWidth(l.jsConversion, l.jsEditor.width());
        l.jsConversionVisible = true;
    } else {
        setWidth(l.jsEditor, l.tab.width());
        l.jsConversionVisible = false;
    }
}

// The information area below the splitter; the offsets differ between the
// resize and the splitter drag.
void sizeInformationArea(MainLayout& l, int infoboxInset) {
    setWidth(l.info, l.main.width() - 10);
    setWidth(l.infobox, l.info.width() - 8);
    setHeight(l.infobox, l.info.height() - infoboxInset);
    setLeft(l.infobox, 3);
}

void sizeBrowsers(MainLayout& l, int browserInset) {
    setWidth(l.testBrowser, l.infobox.width());
    setHeight(l.testBrowser, l.info.height() - browserInset);
    setLeft(l.liveBrowser, l.infobox.left());
    setWidth(l.liveBrowser, l.infobox.width());
    setHeight(l.liveBrowser, l.info.height() - browserInset);
}

void resizeInformationArea(MainLayout& l) {
    setHeight(l.info, l.main.height() - l.func.height() - l.func.top());
    sizeInformationArea(l, 59);
    setWidth(l.splitter, l.main.width());
    sizeBrowsers(l, 51);
    setTop(l.tab, l.func.top());
    setWidth(l.toolbar1, l.main.width());
    l.monitor = l.infobox;
}

}  // namespace

LayoutGlobals currentLayoutGlobals() {
    const Globals& s = globals();
    return {s.designerWindowWidth, s.designerWindowHeight, s.designerDockedWidth,
            s.designerDockedHeight, s.pageWidth, s.pageHeight, s.conversionModeText};
}

int componentBoxLeft(int mainWidth, int boxWidth, int tabsLeft) { return mainWidth - boxWidth - tabsLeft - 17; }

void layoutOnResize(MainLayout& l, const LayoutGlobals& g) {
    resizeTabAndBox(l);
    resizeEditors(l);
    resizeDesigner(l, g);
    resizeCanvas(l, g);
    resizeConversionEditors(l, g);
    resizeInformationArea(l);
    if (l.boxVisible) {
        setLeft(l.box, componentBoxLeft(l.main.width(), l.box.width(), l.tab.left()));
        setWidth(l.htmlEditor, l.tab.width() - l.box.width() - 16);
    }
    if (l.htmlConversionVisible) {
        setWidth(l.htmlEditor, l.tab.width() / 2);
        setWidth(l.htmlConversion, l.htmlEditor.width() + 2);
    }
}

void layoutOnMove(MainLayout& l, const LayoutGlobals& g) {
    if (!l.hasDesigner) {
    } else if (l.startPageVisible) {
        setLeft(l.designer, l.tab.left() + l.main.left() + 15);
        setTop(l.designer, l.tab.top() + l.main.top() + 38);
        narrowToStartPage(l);
    } else if (g.designerWindowWidth <= g.designerDockedWidth &&
               g.designerWindowHeight <= g.designerDockedHeight + 5) {
        dockDesigner(l);
    }
    setTop(l.info, l.splitter.top() + 2);
    if (l.htmlConversionVisible) setWidth(l.htmlEditor, l.tab.width() / 2);
    setHeight(l.htmlConversion, l.htmlEditor.height());
    setHeight(l.cssEditor, l.htmlEditor.height());
    setHeight(l.jsEditor, l.htmlEditor.height());
}

void layoutOnSplitterDrag(MainLayout& l, int y) {
    setTop(l.splitter, y);
    setTop(l.info, y + 4);
    setHeight(l.func, y - 68);
    setHeight(l.tab, y - 68);
    setHeight(l.info, l.main.height() - l.func.height() - l.func.top());
    for (QRect* r : {&l.htmlEditor, &l.htmlConversion, &l.cssEditor, &l.cssConversion, &l.jsEditor,
                     &l.jsConversion, &l.aspEditor, &l.vsEditor, &l.phpEditor})
        setHeight(*r, l.func.height() - 25);
    setHeight(l.box, y - 70);
    sizeInformationArea(l, 62);
    setWidth(l.splitter, l.main.width() - 15);
    sizeBrowsers(l, 70);
    setHeight(l.eventList, l.func.height() - 20);
    setWidth(l.toolbar1, l.main.width());
    l.monitor = l.infobox;
    setHeight(l.exampleList, l.tab.height() - 25);
    setHeight(l.referenceTree, l.exampleList.height());
    setHeight(l.fileBox, l.referenceTree.height() - l.driveBox.height() - l.dirBox.height());
    setHeight(l.grid, l.exampleList.height() - 23);
    setTop(l.eventList, l.exampleList.height() - 20);
    // The property panel follows here (the widget code runs it), then the list.
    setTop(l.componentList, 70);
    setHeight(l.componentList, l.box.height() - 74);
}

PanelEditorColumn panelEditorColumn(PanelEditorGroup group) {
    switch (group) {
    case PanelEditorGroup::AddLabel: return {172, -1};
    case PanelEditorGroup::ComboBox: return {108, 97};
    case PanelEditorGroup::ColourPicker: return {165, 40};
    }
    return {0, -1};
}

QRect designerDockRect(const QRect& tab, int boxWidth, DockOffsets offsets) {
    return {tab.left() + 10, tab.top() + offsets.top, tab.width() - boxWidth - offsets.width, tab.height() - 28};
}

}  // namespace tarvel
