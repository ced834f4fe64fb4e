// A mixed design of live components on the designer canvas, shared by the
// benchmarks that run the generators on real controls.
#pragma once

#include "core/globals.h"
#include "designer/canvas_table.h"
#include "designer/designer_window.h"
#include "designer/live_component.h"
#include "platform/controls.h"
#include "platform/text.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <string>

namespace tarvel::bench {

template <typename W>
W* place(DesignerWindow& designer, ComponentKind kind, int number) {
    auto* w = new W(designer.窗口画板);
    w->setGeometry(number % 40 * 10, number % 30 * 10, 60, 24);
    setTag(w, std::to_string(number));
    setHandle(w, newWindowHandle());
    globals().kind(kind).controls.push_back(registerControl(w, 2));
    return w;
}

// Edit boxes, buttons, tables, text blocks and labels in turn, the first
// hundred buttons with a click event.
inline void placeMixedLiveDesign(DesignerWindow& designer, int components) {
    for (int i = 0; i < components; ++i) {
        const int n = i / 5 + 1;
        switch (i % 5) {
        case 0: place<QPlainTextEdit>(designer, ComponentKind::EditBox, n)->setPlainText("a\nb"); break;
        case 1: place<QPushButton>(designer, ComponentKind::Button, n)->setText("OK"); break;
        case 2: {
            auto* grid = place<CanvasTable>(designer, ComponentKind::Table, n);
            grid->setRowCount(2);
            grid->setColumnCount(3);
            break;
        }
        case 3: place<QPlainTextEdit>(designer, ComponentKind::TextBlock, n)->setPlainText("x\ny"); break;
        default: place<QLabel>(designer, ComponentKind::Label, n)->setText("L");
        }
    }
    globals().kind(ComponentKind::Button).eventKey = gb("按钮1_单击鼠标");
    for (int n = 1; n <= 100; ++n) {
        globals().eventRegistryKeys.push_back(gb("按钮") + std::to_string(n) + "|11");
        globals().eventRegistryLabels.push_back(gb("√ 单击鼠标"));
    }
}

}  // namespace tarvel::bench
