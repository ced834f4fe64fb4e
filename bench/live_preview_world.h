// The main window's parts the live code step writes to, stood in for, over a
// temporary run folder with its test-program folder: the world of the
// benchmarks that regenerate and preview a page on real controls.
#pragma once

#include "core/globals.h"
#include "designer/mode_switch.h"
#include "livecode/preview.h"
#include "platform/code_editor.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QCheckBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWidget>

namespace tarvel::bench {

struct LivePreviewWorld {
    QTemporaryDir dir;
    CodeEditor editor;
    QCheckBox dynamic, chineseMode;
    QWidget projectTabs, componentBox;
    QTabWidget informationTabs;

    explicit LivePreviewWorld(bool chinese) {
        setRunDirectory(toGb(dir.path()));
        createDirectory(runPath(gb("测试程序")));
        initGlobals();
        editor.setObjectName(QStringLiteral("HTML_代码编辑框"));
        dynamic.setChecked(true);
        chineseMode.setChecked(chinese);
        setChineseModeSwitch(&chineseMode);
        projectTabs.resize(1000, 600);
        componentBox.resize(200, 400);
        for (int i = 0; i < 5; ++i) informationTabs.addTab(new QWidget, QString::number(i));
        LivePreviewControls c;
        c.dynamicCodeGeneration = &dynamic;
        c.projectTabs = &projectTabs;
        c.componentBox = &componentBox;
        c.htmlEditor = &editor;
        c.informationTabs = &informationTabs;
        setLivePreviewControls(c);
    }
    ~LivePreviewWorld() {
        setLivePreviewControls({});
        setChineseModeSwitch(nullptr);
        initGlobals();
        setRunDirectory("");
    }
};

}  // namespace tarvel::bench
