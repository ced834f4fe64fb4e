// The drawing fixture plus the component menu: a right press on a component
// (the menu is closed again) and a menu command chosen by its text.
#pragma once

#include "drawing_fixture.h"

#include <QAction>
#include <QMenu>

namespace tarvel::test {

class MenuTest : public DrawingTest {
protected:
    void rightPress(QWidget* c) {
        QTest::mousePress(c, Qt::RightButton, {}, {3, 3});
        designer->组件操作->hide();
    }
    void choose(const char* utf8) {
        for (QAction* a : designer->组件操作->actions())
            if (a->objectName() == QString::fromUtf8(utf8)) a->trigger();
    }
};

}  // namespace tarvel::test
