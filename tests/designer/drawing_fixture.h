// A started main window with its designer shown over the HTML page, and the
// user's gestures on it: arming a tool, dragging on the canvas.
#pragma once

#include "app/main_window.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "designer/selection_marks.h"
#include "livecode/preview.h"
#include "platform/code_editor.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/main_window_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>

namespace tarvel::test {

class DrawingTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        MainWindow& w = start();
        createDirectory(runPath(gb("测试程序")));
        w.show();
        w.onProjectTabChanged();
        designer = w.designerWindow();
        designer->新建窗口_画板->hide();
        designer->show();
        editor = w.HTML_代码编辑框;
    }

    QLabel* entry(ComponentKind kind) {
        return window().findChild<QLabel*>(QString::fromUtf8("系统伪标签%1").arg(kindInfo(kind).boxEntry));
    }
    void arm(ComponentKind kind) { QTest::mouseClick(entry(kind), Qt::LeftButton); }
    void chooseInList(const char* utf8Item) {
        QTreeWidget* list = window().超级列表框_组件列表;
        const auto found = list->findItems(QString::fromUtf8(utf8Item), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        list->setCurrentItem(found.front());
        emit list->itemClicked(found.front(), 0);
    }
    QWidget* overlay() const { return designer->画组件_画板; }
    // Press on the canvas, a few moves over the overlay, release.
    void drag(QPoint from, QPoint to) {
        QTest::mousePress(designer->窗口画板, Qt::LeftButton, {}, from);
        QTest::mouseMove(overlay(), (from + to) / 2);
        QTest::mouseMove(overlay(), to);
        QTest::mouseRelease(overlay(), Qt::LeftButton, {}, to);
    }
    QWidget* draw(ComponentKind kind, QPoint from, QPoint to) {
        arm(kind);
        drag(from, to);
        return controlWidget(globals().kind(kind).current);
    }
    void setModes(bool chinese, bool dynamic) {
        window().中文模式_选择框->setChecked(chinese);
        window().英文模式_选择框->setChecked(!chinese);
        window().动态代码生成_选择框->setChecked(dynamic);
    }
    std::string code() const { return editor->gbText(); }
    // The outline marks the canvas's mark layer paints: list N holds mark N
    // of every member.
    const std::array<std::vector<QPoint>, 8>& marks() const { return designer->selectionMarks()->marks(); }
    // The eight marks of the member at a place.
    std::vector<QPoint> marksAround(size_t place) const {
        std::vector<QPoint> out;
        for (const std::vector<QPoint>& list : marks()) out.push_back(list.at(place));
        return out;
    }
    bool anyMarks() const {
        for (const std::vector<QPoint>& list : marks())
            if (!list.empty()) return true;
        return false;
    }
    // From here on, previewWrites counts the preview page's writes.
    void countPreviewWrites() {
        LivePreviewControls c = livePreviewControls();
        c.showPage = [this, show = c.showPage](const std::string& path) {
            ++previewWrites;
            if (show) show(path);
        };
        setLivePreviewControls(c);
    }
    int previewWrites = 0;

    DesignerWindow* designer = nullptr;
    CodeEditor* editor = nullptr;
};

inline size_t countOf(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

}  // namespace tarvel::test
