// A started main window for the edits that reach the page code: the preview
// folder made, the browser and translation stubbed, components made current
// and loaded as a press leaves them.
#pragma once

#include "app/main_window.h"
#include "core/globals.h"
#include "designer/component_factory.h"
#include "designer/live_component.h"
#include "livecode/preview.h"
#include "platform/code_editor.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/text.h"
#include "properties/grid_cells.h"
#include "support/main_window_fixture.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QTableWidget>

#include <string>
#include <vector>

namespace tarvel::test {

class LiveCodeTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        start();
        ASSERT_TRUE(createDirectory(runPath(gb("测试程序"))));
        grid = window().高级表格1;
        editor = window().HTML_代码编辑框;
        window().中文模式_选择框->setChecked(true);
        LivePreviewControls c = livePreviewControls();
        c.showPage = [this](const std::string& path) { addresses.push_back(path); };
        c.translate = [](const CodeEditor& e) { return e.gbText(); };
        setLivePreviewControls(c);
    }

    // A live component of the kind, current, loaded into the grid.
    QWidget* make(ComponentKind kind, void (*load)()) {
        KindModel& model = globals().kind(kind);
        model.current = copyComponentTemplate(kind);
        model.controls.push_back(model.current);
        QWidget* w = controlWidget(model.current);
        setTag(w, "1");
        w->setGeometry(10, 20, 80, 24);
        w->show();
        load();
        globals().currentComponentName = liveComponentName(kind, w);
        return w;
    }
    // The window shown on the grid's tab, the grid taking edits.
    void showGrid() {
        window().show();
        window().功能高级选择夹->setCurrentIndex(2);
        grid->setEnabled(true);
    }
    void dynamic(bool on) { window().动态代码生成_选择框->setChecked(on); }
    std::string code() const { return gbToUtf8(editor->gbText()); }
    std::string value(int row) const { return gbToUtf8(cellText(*grid, row, 1)); }
    std::string record(ComponentKind kind) const { return gbToUtf8(globals().kind(kind).records.at(0)); }
    bool previewWritten() const { return fileExists(previewPagePath()); }

    QTableWidget* grid = nullptr;
    CodeEditor* editor = nullptr;
    std::vector<std::string> addresses;
};

}  // namespace tarvel::test
