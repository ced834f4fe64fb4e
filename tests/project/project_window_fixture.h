// A started main window wide enough for the docked designer, with drawing
// and the HTML folder at hand: the fixture of the project-file tests.
#pragma once

#include "core/globals.h"
#include "designer/component_creation.h"
#include "platform/controls.h"
#include "support/main_window_fixture.h"

#include <QPoint>

#include <string>

namespace tarvel::test {

class ProjectWindowTest : public MainWindowTest {
protected:
    MainWindow& started() {
        MainWindow& w = start();
        w.resize(1280, 900);
        return w;
    }
    // Draws an 80 x 40 component of the kind at x, y and gives its control.
    QWidget* draw(ComponentKind kind, int x, int y) {
        createComponent(kind, QPoint(x, y), QPoint(x + 80, y + 40));
        return controlWidget(globals().kind(kind).current);
    }
    std::string htmlDir() { return world->runDir() + "/HTML/"; }
};

}  // namespace tarvel::test
