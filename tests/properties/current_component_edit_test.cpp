// Grid edits on the component made current by drawing or by a right press:
// the edit reaches that component's code, and the stored values shown by
// the press survive the edit.
#include "app/main_window.h"
#include "core/component_record.h"
#include "core/globals.h"
#include "designer/component_creation.h"
#include "designer/designer_window.h"
#include "live_code_fixture.h"
#include "platform/code_editor.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "properties/cell_edit.h"
#include "livecode/preview.h"
#include "properties/grid_cells.h"
#include "properties/swatch_picker.h"

#include <QCheckBox>
#include <QMenu>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

using K = ComponentKind;

class CurrentComponentEdit : public test::LiveCodeTest {
protected:
    void SetUp() override {
        LiveCodeTest::SetUp();
        window().show();
        designer = window().designerWindow();
        designer->show();
        dynamic(true);
    }
    QWidget* draw(K kind, int x, int y) {
        createComponent(kind, QPoint(x, y), QPoint(x + 90, y + 30));
        return controlWidget(globals().kind(kind).current);
    }
    void edit(int row, const char* utf8) {
        setCellText(*grid, row, 1, gb(utf8));
        onPropertyGridCellEdited(row);
    }
    void rightPress(QWidget* c) {
        QTest::mousePress(c, Qt::RightButton, {}, {3, 3});
        designer->组件操作->hide();
    }
    DesignerWindow* designer = nullptr;
};

struct DrawnCase {
    const char* name;
    ComponentKind kind;
    int row;
    const char* typed;
    const char* inCode;  // what the code holds afterwards, UTF-8
};

// Drawing makes the new component current under its code name, so the very
// next edit rewrites its lines and nobody else's.
TEST_F(CurrentComponentEdit, AnEditRightAfterDrawingReachesTheNewComponent) {
    const DrawnCase cases[] = {
        {"label caption", K::Label, 6, "你好", "你好"},
        {"button caption", K::Button, 6, "确定", "值=确定"},
        {"edit box top", K::EditBox, 3, "222", "上边:222px;"},
        {"check box left", K::CheckBox, 2, "333", "左边:333px;"},
    };
    for (const DrawnCase& c : cases) {
        SCOPED_TRACE(c.name);
        draw(c.kind, 20, 20 + 40 * static_cast<int>(&c - cases));
        ASSERT_FALSE(code().empty());
        EXPECT_EQ(code().find(c.inCode), std::string::npos);
        edit(c.row, c.typed);
        EXPECT_NE(code().find(c.inCode), std::string::npos) << code();
    }
}

TEST_F(CurrentComponentEdit, ARightPressThenACaptionEditKeepsTheLabelsLink) {
    QWidget* label = draw(K::Label, 20, 20);
    edit(8, "a.html");
    ASSERT_NE(code().find("超链接=\"a.html\""), std::string::npos) << code();
    draw(K::Button, 200, 20);
    rightPress(label);
    EXPECT_EQ(value(8), "a.html") << "the press shows the stored link";
    edit(6, "新标题");
    EXPECT_EQ(gbToUtf8(controlText(label)), "新标题");
    const std::vector<std::string> fields = recordFields(*findRecord(globals().kind(K::Label).records, gb("标签1")));
    ASSERT_EQ(fields.size(), 10u);
    EXPECT_EQ(fields[9], "a.html");
    EXPECT_NE(code().find("超链接=\"a.html\""), std::string::npos) << code();
    EXPECT_NE(code().find("新标题"), std::string::npos) << code();
}

// A link typed with quotes stays its link's one attribute when it is added,
// replaced and regenerated, in both modes, for labels and picture boxes.
TEST_F(CurrentComponentEdit, ALinkHoldingQuotesStaysOneAttribute) {
    struct Case {
        const char* name;
        bool english;
        K kind;
        int row;
        const char* key;
    };
    const Case cases[] = {
        {"label, Chinese", false, K::Label, 8, "超链接=\""},
        {"picture box, Chinese", false, K::PictureBox, 9, "超链接=\""},
        {"label, English", true, K::Label, 8, "href=\""},
        {"picture box, English", true, K::PictureBox, 9, "href=\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window().中文模式_选择框->setChecked(!c.english);
        window().英文模式_选择框->setChecked(c.english);
        editor->clear();
        regeneratePageAndPreview();  // the page in the case's mode
        draw(c.kind, 20, 20 + 40 * static_cast<int>(&c - cases));
        edit(c.row, "a.html\" onclick=\"alert(1)");
        EXPECT_NE(code().find(std::string(c.key) + "a.html%22%20onclick=%22alert(1)\">"), std::string::npos) << code();
        edit(c.row, "b.html\" onmouseover=\"alert(2)");
        EXPECT_NE(code().find(std::string(c.key) + "b.html%22%20onmouseover=%22alert(2)\">"), std::string::npos)
            << code();
        editor->clear();
        regeneratePageAndPreview();
        EXPECT_NE(code().find(std::string(c.key) + "b.html%22%20onmouseover=%22alert(2)\">"), std::string::npos)
            << code();
        EXPECT_EQ(code().find("onclick=\""), std::string::npos) << code();
        EXPECT_EQ(code().find("onmouseover=\""), std::string::npos) << code();
    }
}

// The bar's colour in the page, before and after moves typed into the grid,
// whether the colour is the new bar's own or one picked on the panel.
TEST_F(CurrentComponentEdit, ARectangleBarKeepsItsPageColourWhenMoved) {
    window().中文模式_选择框->setChecked(false);
    window().英文模式_选择框->setChecked(true);
    draw(K::RectBar, 20, 20);
    const auto colourInPage = [this] {
        const std::string page = code();
        const size_t at = page.find("background-color:");
        return at == std::string::npos ? std::string("(none)") : page.substr(at, 25);
    };
    const std::string drawn = colourInPage();
    ASSERT_NE(drawn, "(none)") << code();
    edit(2, "60");
    EXPECT_EQ(colourInPage(), drawn);
    editor->clear();
    regeneratePageAndPreview();
    EXPECT_EQ(colourInPage(), drawn) << "the record keeps the drawn colour";
    window().矩形条_颜色选择器->setColour(0x0000FF);
    emit window().矩形条_颜色选择器->colourChanged();
    const std::string picked = colourInPage();
    EXPECT_NE(picked.find("#FF0000"), std::string::npos) << picked;
    edit(3, "70");
    EXPECT_EQ(colourInPage(), picked);
    editor->clear();
    regeneratePageAndPreview();
    EXPECT_EQ(colourInPage(), picked);
}

}  // namespace
}  // namespace tarvel
