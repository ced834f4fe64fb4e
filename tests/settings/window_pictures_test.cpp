// Pictures of the settings and tool windows, kept when TARVEL_PICTURES names
// a folder (for looking at their layout); always checks that every control
// lies inside its window.
#include "settings/colour_tool_window.h"
#include "settings/find_window.h"
#include "settings/settings_window.h"

#include "app/main_window.h"
#include "core/globals.h"
#include "support/main_window_fixture.h"

#include <QTabWidget>

#include <cstdlib>

namespace tarvel {
namespace {

using WindowPictures = test::MainWindowTest;

// Every visible child lies inside its parent's rectangle.
void expectInside(QWidget* root) {
    for (QWidget* child : root->findChildren<QWidget*>()) {
        QWidget* parent = child->parentWidget();
        if (!child->isVisibleTo(root) || !parent || child->isWindow()) continue;
        if (qobject_cast<QTabWidget*>(parent->parentWidget())) continue;
        EXPECT_TRUE(parent->rect().contains(child->geometry()))
            << child->objectName().toStdString() << " in " << parent->objectName().toStdString();
    }
}

void keep(QWidget* w, const char* name) {
    if (const char* dir = std::getenv("TARVEL_PICTURES")) w->grab().save(QString(dir) + "/" + name + ".png");
}

TEST_F(WindowPictures, ControlsFitTheirWindows) {
    start();
    globals().activeDialect = "HTML";
    SettingsWindow* s = loadSettingsWindow();
    expectInside(s);
    keep(s, "settings-colours");
    s->高级选择夹1->setCurrentIndex(1);
    keep(s, "settings-hints");
    ColourToolWindow* c = loadColourToolWindow();
    expectInside(c);
    keep(c, "colour-tool");
    TextFindWindow* f = loadTextFindWindow();
    expectInside(f);
    keep(f, "find-window");
    delete s;
    delete c;
    delete f;
}

}  // namespace
}  // namespace tarvel
