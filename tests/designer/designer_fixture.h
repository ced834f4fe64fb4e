// A stand-in main window holding the controls the designer reaches by name,
// the designer window and the component box.
#pragma once

#include "core/globals.h"
#include "designer/component_box.h"
#include "designer/designer_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace tarvel::test {

class DesignerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        initGlobals();
        host = std::make_unique<QWidget>();
        host->resize(1600, 900);
        grid = named(new QTableWidget(11, 2, host.get()), "高级表格1");
        functionTabs = tabs("功能高级选择夹", 4);
        projectTabs = tabs("项目_高级选择夹", 6);
        infoTabs = tabs("信息提示高级选择夹", 5);
        infoBox = named(new QPlainTextEdit(infoTabs->widget(0)), "信息_编辑框");
        for (const char* name : {"添加图片通用对话框", "添加图片标签", "边框颜色选择器", "输入方式组合框", "矩形条_颜色选择器"})
            panelEditors.push_back(named(new QWidget(host.get()), name));
        buildBox();
        designer = new DesignerWindow(host.get());
        designer->hide();
    }

    void TearDown() override {
        host.reset();
        initGlobals();
    }

    template <typename T>
    T* named(T* w, const char* name) {
        w->setObjectName(QString::fromUtf8(name));
        return w;
    }

    QTabWidget* tabs(const char* name, int pages) {
        auto* t = named(new QTabWidget(host.get()), name);
        for (int i = 0; i < pages; ++i) t->addTab(new QWidget, QString::number(i));
        return t;
    }

    void buildBox() {
        groupBox = named(new QGroupBox(QString::fromUtf8("组件箱"), host.get()), "组件箱_分组框");
        groupBox->setGeometry(1260, 60, 124, 489);
        auto* modes = named(new QGroupBox(QString::fromUtf8("切换组件箱模式"), groupBox), "分组框1");
        modes->setGeometry(8, 16, 108, 48);
        buttonMode = named(new QLabel("B", modes), "按钮模式_标签");
        buttonMode->setGeometry(15, 16, 32, 24);
        listMode = named(new QLabel("L", modes), "列表模式_标签");
        listMode->setGeometry(56, 16, 32, 24);
        const QPoint places[] = {{8, 70},   {68, 70},  {8, 105}, {68, 105}, {8, 140}, {68, 140},
                                 {8, 175},  {68, 175}, {8, 210}, {68, 210}, {9, 246}};
        for (int i = 0; i < kKindCount; ++i) {
            auto* e = named(new QLabel(fromKind(i), groupBox), "");
            e->setObjectName(QString::fromUtf8("系统伪标签%1").arg(i + 1));
            e->setGeometry(QRect(places[i], QSize(46, 32)));
            e->setAlignment(Qt::AlignCenter);
            e->setFrameStyle(QFrame::Panel | QFrame::Raised);
        }
        list = named(new QTreeWidget(groupBox), "超级列表框_组件列表");
        list->setHeaderLabels({QString::fromUtf8("组件")});
        for (const char* t : {"标签", "按钮", "编辑框", "图片框", "单选框", "选择框", "组合框", "播放器", "文本框", "表格",
                              "矩形条", "画板"})
            new QTreeWidgetItem(list, {QString::fromUtf8(t)});
        list->setGeometry(4, 70, 116, groupBox->height() - 74);
        list->hide();
        buttonMode->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        listMode->setFrameStyle(QFrame::Panel | QFrame::Raised);
        box = new ComponentBox(groupBox);
    }

    static QString fromKind(int i);

    std::unique_ptr<QWidget> host;
    QTableWidget* grid = nullptr;
    QTabWidget* functionTabs = nullptr;
    QTabWidget* projectTabs = nullptr;
    QTabWidget* infoTabs = nullptr;
    QPlainTextEdit* infoBox = nullptr;
    std::vector<QWidget*> panelEditors;
    QGroupBox* groupBox = nullptr;
    QLabel* buttonMode = nullptr;
    QLabel* listMode = nullptr;
    QTreeWidget* list = nullptr;
    ComponentBox* box = nullptr;
    DesignerWindow* designer = nullptr;
};

inline QString DesignerFixture::fromKind(int i) {
    return QString::fromUtf8(kindTable()[static_cast<size_t>(i)].wordUtf8);
}

}  // namespace tarvel::test
