// The layout formulas over rectangles: window sizes, the designer's cases,
// the conversion editors and splitter positions.
#include "app/main_window_layout.h"

#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

// The controls as the form places them.
MainLayout formLayout(QSize main) {
    MainLayout l;
    l.main = QRect(QPoint(0, 0), main);
    l.toolbar1 = {0, 38, 1024, 30};
    l.func = {0, 68, 206, 491};
    l.tab = {206, 68, 818, 491};
    l.box = {672, 0, 124, 489};
    l.componentList = {4, 70, 116, 415};
    l.htmlEditor = l.cssEditor = l.jsEditor = l.aspEditor = l.vsEditor = l.phpEditor = {0, 0, 796, 466};
    l.htmlConversion = l.cssConversion = l.jsConversion = {0, 0, 398, 466};
    l.splitter = {0, 559, 1024, 4};
    l.info = {5, 563, 1014, 200};
    l.infobox = l.monitor = {3, 0, 1006, 141};
    l.testBrowser = l.liveBrowser = {3, 0, 1006, 149};
    l.referenceTree = l.exampleList = {0, 0, 202, 466};
    l.driveBox = {3, 2, 202, 20};
    l.dirBox = {3, 22, 202, 180};
    l.fileBox = {3, 202, 202, 264};
    l.grid = {0, 0, 202, 443};
    l.eventList = {4, 446, 200, 20};
    l.designer = {50, 50, 1246, 460};
    l.canvas = {0, 0, 1220, 392};
    l.overlay = {600, 88, 48, 48};
    l.startPage = {552, 392};
    l.boxVisible = true;
    l.tabVisible = true;
    l.scrollBarsVisible = true;
    return l;
}

struct ResizeCase {
    const char* name;
    QSize main;
    bool boxVisible = true;
    bool startPageVisible = false;
    bool htmlConversionVisible = false;
    bool cssConversionVisible = false;
    LayoutGlobals globals;
    // expected
    QRect tab, box, html, designer;
    int cssWidth, jsWidth;
    bool jsConversionVisible, tabVisible, htmlVisible;
};

LayoutGlobals dockedAt(int w, int h, int dw, int dh) {
    LayoutGlobals g;
    g.designerWindowWidth = w;
    g.designerWindowHeight = h;
    g.designerDockedWidth = dw;
    g.designerDockedHeight = dh;
    return g;
}

LayoutGlobals jsConversionOpen() {
    LayoutGlobals g;
    g.conversionModeText = gb("转换");
    return g;
}

const ResizeCase kResizeCases[] = {
    {"1920x1080, box shown, designer docked", {1920, 1080}, true, false, false, false, {},
     {206, 68, 1714, 491}, {1573, 0, 124, 489}, {0, 0, 1574, 466}, {216, 99, 1571, 463}, 1714, 1714, false, true, false},
    {"box hidden: tab 17 narrower", {1920, 1080}, false, false, false, false, {},
     {206, 68, 1697, 491}, {672, 0, 124, 489}, {0, 0, 1697, 466}, {216, 99, 1554, 463}, 1697, 1697, false, true, false},
    {"1280x1024", {1280, 1024}, true, false, false, false, {},
     {206, 68, 1074, 491}, {933, 0, 124, 489}, {0, 0, 934, 466}, {216, 99, 931, 463}, 1074, 1074, false, true, false},
    {"start page: fixed size, tab and box hidden", {1920, 1080}, true, true, false, false, {},
     {206, 68, 1714, 491}, {1573, 0, 124, 489}, {0, 0, 1714, 466}, {216, 104, 552, 415}, 1714, 1714, false, false, false},
    {"HTML conversion open halves the editor", {1920, 1080}, true, false, true, false, {},
     {206, 68, 1714, 491}, {1573, 0, 124, 489}, {0, 0, 857, 466}, {216, 99, 1571, 463}, 1714, 1714, false, true, false},
    {"CSS conversion open halves the CSS editor", {1920, 1080}, true, false, false, true, {},
     {206, 68, 1714, 491}, {1573, 0, 124, 489}, {0, 0, 1574, 466}, {216, 99, 1571, 463}, 857, 1714, false, true, false},
    {"JavaScript conversion open", {1920, 1080}, true, false, false, false, jsConversionOpen(),
     {206, 68, 1714, 491}, {1573, 0, 124, 489}, {0, 0, 1574, 466}, {216, 99, 1571, 463}, 1714, 857, true, true, false},
    {"designer one wider than docked still follows", {1920, 1080}, true, false, false, false, dockedAt(1001, 505, 1000, 500),
     {206, 68, 1714, 491}, {1573, 0, 124, 489}, {0, 0, 1574, 466}, {216, 99, 1571, 463}, 1714, 1714, false, true, false},
    {"designer made larger is left alone", {1920, 1080}, true, false, false, false, dockedAt(1002, 500, 1000, 500),
     {206, 68, 1714, 491}, {1573, 0, 124, 489}, {0, 0, 1574, 466}, {50, 50, 1246, 460}, 1714, 1714, false, true, false},
    {"designer made taller is left alone", {1920, 1080}, true, false, false, false, dockedAt(1000, 506, 1000, 500),
     {206, 68, 1714, 491}, {1573, 0, 124, 489}, {0, 0, 1574, 466}, {50, 50, 1246, 460}, 1714, 1714, false, true, false},
    {"designer made larger, window made smaller: it ends where the box begins", {1280, 1024}, true, false, false,
     false, dockedAt(1246, 460, 1000, 500), {206, 68, 1074, 491}, {933, 0, 124, 489}, {0, 0, 934, 466},
     {50, 50, 1097, 460}, 1074, 1074, false, true, false},
    {"odd tab width truncates", {1921, 1080}, true, false, true, false, {},
     {206, 68, 1715, 491}, {1574, 0, 124, 489}, {0, 0, 857, 466}, {216, 99, 1572, 463}, 1715, 1715, false, true, false},
};

TEST(MainLayout, Resize) {
    for (const ResizeCase& c : kResizeCases) {
        SCOPED_TRACE(c.name);
        MainLayout l = formLayout(c.main);
        l.boxVisible = c.boxVisible;
        l.startPageVisible = c.startPageVisible;
        l.htmlEditorVisible = true;
        l.htmlConversionVisible = c.htmlConversionVisible;
        l.cssConversionVisible = c.cssConversionVisible;
        layoutOnResize(l, c.globals);
        EXPECT_EQ(l.tab, c.tab);
        EXPECT_EQ(l.box, c.box);
        EXPECT_EQ(l.htmlEditor, c.html);
        EXPECT_EQ(l.designer, c.designer);
        EXPECT_EQ(l.cssEditor.width(), c.cssWidth);
        EXPECT_EQ(l.jsEditor.width(), c.jsWidth);
        EXPECT_EQ(l.jsConversionVisible, c.jsConversionVisible);
        EXPECT_EQ(l.tabVisible, c.tabVisible);
        EXPECT_EQ(l.htmlEditorVisible, c.htmlVisible || !c.startPageVisible);
        for (const QRect& r : {l.aspEditor, l.vsEditor, l.phpEditor}) EXPECT_EQ(r, QRect(0, 0, l.tab.width(), 466));
    }
}

TEST(MainLayout, ResizePlacesConversionEditorsAndInformationArea) {
    MainLayout l = formLayout({1920, 1080});
    l.htmlConversionVisible = true;
    layoutOnResize(l, {});
    EXPECT_EQ(l.htmlConversion, QRect(0 + 1714 / 2 + 206, 70, 859, 466));
    EXPECT_EQ(l.cssConversion, QRect(857, 0, 857, 466));
    EXPECT_EQ(l.jsConversion, QRect(857, 0, 857, 466));
    EXPECT_EQ(l.info, QRect(5, 563, 1910, 521));
    EXPECT_EQ(l.infobox, QRect(3, 0, 1902, 462));
    EXPECT_EQ(l.monitor, l.infobox);
    EXPECT_EQ(l.testBrowser, QRect(3, 0, 1902, 470));
    EXPECT_EQ(l.liveBrowser, QRect(3, 0, 1902, 470));
    EXPECT_EQ(l.splitter, QRect(0, 559, 1920, 4));
    EXPECT_EQ(l.toolbar1.width(), 1920);
    EXPECT_EQ(l.tab.top(), l.func.top());
}

TEST(MainLayout, ResizeGivesTheCanvasThePageSizeOnceSet) {
    MainLayout l = formLayout({1920, 1080});
    layoutOnResize(l, {});
    EXPECT_EQ(l.canvas, QRect(0, 0, 1220, 392));
    EXPECT_EQ(l.overlay, QRect(600, 88, 1220, 392));
    LayoutGlobals g;
    g.pageWidth = 800;
    g.pageHeight = 600;
    layoutOnResize(l, g);
    EXPECT_EQ(l.canvas, QRect(0, 0, 800, 600));
    EXPECT_EQ(l.overlay.size(), QSize(800, 600));
}

TEST(MainLayout, ResizeBeforeTheDesignerExistsLeavesItOut) {
    MainLayout l = formLayout({1920, 1080});
    l.hasDesigner = false;
    l.startPageVisible = true;
    layoutOnResize(l, {});
    EXPECT_TRUE(l.tabVisible);
    EXPECT_TRUE(l.boxVisible);
    EXPECT_EQ(l.designer, QRect(50, 50, 1246, 460));
}

struct MoveCase {
    const char* name;
    bool startPageVisible;
    LayoutGlobals globals;
    QRect designer;
};

const MoveCase kMoveCases[] = {
    {"start page", true, {}, {221, 106, 552, 415}},
    {"docked", false, dockedAt(1571, 463, 1571, 463), {216, 99, 1571, 463}},
    {"one wider than docked: a move leaves it", false, dockedAt(1572, 463, 1571, 463), {50, 50, 552, 415}},
    {"five taller still follows", false, dockedAt(1571, 468, 1571, 463), {216, 99, 1571, 463}},
};

TEST(MainLayout, Move) {
    for (const MoveCase& c : kMoveCases) {
        SCOPED_TRACE(c.name);
        MainLayout l = formLayout({1920, 1080});
        l.tab.setWidth(1714);
        l.designer = {50, 50, 552, 415};
        l.startPageVisible = c.startPageVisible;
        layoutOnMove(l, c.globals);
        EXPECT_EQ(l.designer, c.designer);
        EXPECT_EQ(l.info.top(), 561);
    }
}

TEST(MainLayout, MoveKeepsTheHalvedHtmlEditorAndEditorHeights) {
    MainLayout l = formLayout({1920, 1080});
    l.tab.setWidth(1714);
    l.htmlEditor.setHeight(400);
    l.htmlConversionVisible = true;
    layoutOnMove(l, {});
    EXPECT_EQ(l.htmlEditor.width(), 857);
    for (const QRect& r : {l.htmlConversion, l.cssEditor, l.jsEditor}) EXPECT_EQ(r.height(), 400);
}

struct SplitterCase {
    QSize main;
    int y;
};

TEST(MainLayout, SplitterDrag) {
    for (const SplitterCase& c : {SplitterCase{{1920, 1080}, 700}, SplitterCase{{1920, 1080}, 300},
                                  SplitterCase{{1024, 768}, 559}, SplitterCase{{800, 600}, 60}}) {
        SCOPED_TRACE(c.y);
        MainLayout l = formLayout(c.main);
        layoutOnSplitterDrag(l, c.y);
        const int funcHeight = c.y - 68;
        const int infoHeight = c.main.height() - funcHeight - 68;
        EXPECT_EQ(l.splitter, QRect(0, c.y, c.main.width() - 15, 4));
        EXPECT_EQ(l.info, QRect(5, c.y + 4, c.main.width() - 10, infoHeight));
        EXPECT_EQ(l.func.height(), funcHeight);
        EXPECT_EQ(l.tab.height(), funcHeight);
        for (const QRect& r : {l.htmlEditor, l.htmlConversion, l.cssEditor, l.cssConversion, l.jsEditor,
                               l.jsConversion, l.aspEditor, l.vsEditor, l.phpEditor})
            EXPECT_EQ(r.height(), c.y - 93);
        EXPECT_EQ(l.box.height(), c.y - 70);
        EXPECT_EQ(l.componentList, QRect(4, 70, 116, c.y - 144));
        EXPECT_EQ(l.infobox, QRect(3, 0, c.main.width() - 18, infoHeight - 62));
        EXPECT_EQ(l.monitor, l.infobox);
        EXPECT_EQ(l.testBrowser, QRect(3, 0, c.main.width() - 18, infoHeight - 70));
        EXPECT_EQ(l.liveBrowser, l.testBrowser);
        EXPECT_EQ(l.exampleList.height(), c.y - 93);
        EXPECT_EQ(l.referenceTree.height(), c.y - 93);
        EXPECT_EQ(l.fileBox.height(), c.y - 93 - 200);
        EXPECT_EQ(l.grid.height(), c.y - 116);
        EXPECT_EQ(l.eventList, QRect(4, c.y - 113, 200, funcHeight - 20));
        EXPECT_EQ(l.toolbar1.width(), c.main.width());
    }
}

TEST(MainLayout, PropertyPanelColumns) {
    EXPECT_EQ(panelEditorColumn(PanelEditorGroup::AddLabel).left, 172);
    EXPECT_EQ(panelEditorColumn(PanelEditorGroup::AddLabel).width, -1);
    EXPECT_EQ(panelEditorColumn(PanelEditorGroup::ComboBox).left, 108);
    EXPECT_EQ(panelEditorColumn(PanelEditorGroup::ComboBox).width, 97);
    EXPECT_EQ(panelEditorColumn(PanelEditorGroup::ColourPicker).left, 165);
    EXPECT_EQ(panelEditorColumn(PanelEditorGroup::ColourPicker).width, 40);
}

}  // namespace
}  // namespace tarvel
