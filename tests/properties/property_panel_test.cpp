// The property panel: fixed columns, fixed items, adoption of the main
// window's editors and placement over the grid rows.
#include "property_fixture.h"

#include "properties/property_loaders.h"

#include <QComboBox>
#include <QDir>
#include <QPixmap>
#include <QSignalSpy>

#include <cstdlib>

namespace tarvel::test {
namespace {

using E = PanelEditor;

class PanelTest : public PropertyFixture {};

TEST_F(PanelTest, FixedColumns) {
    for (const PanelEditorInfo& info : panelEditorTable()) {
        SCOPED_TRACE(info.nameUtf8);
        QWidget* w = panel().editor(info.editor);
        w->setGeometry(3, 77, 55, 18);
        panel().layout();
        const int left = info.type == EditorType::AddLabel ? 172 : info.type == EditorType::Combo ? 108 : 165;
        const int width = info.type == EditorType::AddLabel ? 55 : info.type == EditorType::Combo ? 97 : 40;
        EXPECT_EQ(w->geometry(), QRect(left, 77, width, 18)) << "only left and width change";
    }
}

TEST_F(PanelTest, ComboBoxesHoldTheirFixedItems) {
    for (const PanelEditorInfo& info : panelEditorTable()) {
        if (info.type != EditorType::Combo) continue;
        SCOPED_TRACE(info.nameUtf8);
        QComboBox* box = panel().combo(info.editor);
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->count(), int(info.items.size()));
        for (int i = 0; i < box->count(); ++i) EXPECT_EQ(box->itemText(i).toStdString(), info.items[i]);
        EXPECT_EQ(box->currentText().toStdString(), info.startTextUtf8);
    }
    EXPECT_EQ(gbToUtf8(panel().text(E::ButtonTypeCombo)), "普通按钮") << "shown at start, though listed last";
}

TEST_F(PanelTest, AdoptsTheMainWindowsEditors) {
    QWidget window;
    auto* page = new QWidget(&window);
    auto* mine = new QComboBox(page);
    mine->setObjectName(QString::fromUtf8("输入方式组合框"));
    auto* filled = new QComboBox(page);
    filled->setObjectName(QString::fromUtf8("字体组合框"));
    filled->addItem("Arial");
    PropertyPanel adopted(page);
    EXPECT_EQ(adopted.editor(E::InputModeCombo), mine);
    EXPECT_EQ(mine->count(), 3) << "an empty combo box gets the fixed items";
    EXPECT_EQ(filled->count(), 1) << "items the window gave stay";
    EXPECT_EQ(adopted.editor(E::LoopCombo)->parentWidget(), page) << "a missing editor is made on the page";
}

TEST_F(PanelTest, SettingFromCodeIsSilent) {
    QComboBox* box = panel().combo(E::StyleCombo);
    QSignalSpy index(box, &QComboBox::currentIndexChanged);
    QSignalSpy text(box, &QComboBox::currentTextChanged);
    panel().setText(E::StyleCombo, gb("播放按钮"));
    panel().setText(E::StyleCombo, gb("别的样式"));
    EXPECT_EQ(gbToUtf8(panel().text(E::StyleCombo)), "别的样式") << "a stored text outside the list still shows";
    EXPECT_EQ(index.count() + text.count(), 0);
}

TEST_F(PanelTest, EditorsLieOverTheirRows) {
    window_->show();
    makeComponent(ComponentKind::Button, 1, 77, QRect(30, 40, 75, 25), "确定");
    loadButtonProperties();
    for (const PanelEditorInfo& info : panelEditorTable()) {
        SCOPED_TRACE(info.nameUtf8);
        QWidget* w = panel().editor(info.editor);
        const QPoint cellTop = grid().viewport()->mapTo(window_.get(), QPoint(0, info.row * kPropertyGridRowHeight));
        EXPECT_EQ(w->parentWidget()->mapTo(window_.get(), w->pos()).y(), cellTop.y());
    }
    const QRect combo = panel().editor(E::ButtonTypeCombo)->geometry();
    const QRect cell = grid().visualItemRect(grid().item(8, 1)).translated(grid().viewport()->pos() + grid().pos());
    EXPECT_TRUE(combo.intersects(cell));
    if (const char* dir = std::getenv("TARVEL_SCREENSHOT_DIR"))
        window_->grab(QRect(0, 0, 206, 360)).save(QDir(dir).filePath("property-grid-button.png"));
}

}  // namespace
}  // namespace tarvel::test
