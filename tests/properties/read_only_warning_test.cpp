// The read-only warning: which rows beep for which object.
#include "property_fixture.h"

#include "properties/beep.h"
#include "properties/property_loaders.h"
#include "properties/read_only_warning.h"

#include <QTest>

namespace tarvel::test {
namespace {

using K = ComponentKind;

struct Case {
    const char* name;
    std::optional<ComponentKind> kind;  // nothing: the page
    std::vector<int> beeping;           // rows 0 to 16 not listed stay silent
};

const Case kCases[] = {
    {"page", std::nullopt, {1, 7, 10}},
    {"label", K::Label, {1, 7}},
    {"button", K::Button, {1, 7}},
    {"radio button", K::RadioButton, {1, 7}},
    {"check box", K::CheckBox, {1, 7}},
    {"edit box", K::EditBox, {1, 6}},
    {"picture box", K::PictureBox, {1, 6}},
    {"text block", K::TextBlock, {1, 6}},
    {"combo box", K::ComboBox, {1, 6}},
    {"player", K::Player, {1}},
    {"table", K::Table, {1}},
    {"rectangle bar", K::RectBar, {}},
};

class ReadOnlyWarning : public PropertyFixture {};

TEST_F(ReadOnlyWarning, BeepingRowsPerObject) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        if (c.kind) {
            makeComponent(*c.kind, 3, 1, QRect(0, 0, 9, 9));
            loadComponentProperties(*c.kind);
        } else {
            loadPageProperties();
        }
        for (int row = 0; row < grid().rowCount(); ++row) {
            grid().setCurrentCell(row, 1);
            const int before = beepCount();
            onPropertyGridEvent1();
            const bool expected = std::find(c.beeping.begin(), c.beeping.end(), row) != c.beeping.end();
            EXPECT_EQ(beepCount() - before, expected ? 1 : 0) << "row " << row;
        }
    }
}

TEST_F(ReadOnlyWarning, RowTenWindowMarksThePage) {
    makeComponent(K::Table, 1, 1, QRect(0, 0, 9, 9));
    loadTableProperties();
    setCellText(grid(), 10, 1, gb("窗口"));
    EXPECT_TRUE(isWarnedRow(grid(), 7)) << "taken for the page";
    setCellText(grid(), 10, 1, "1");
    setCellText(grid(), 1, 1, gb("标签1"));
    EXPECT_FALSE(isWarnedRow(grid(), 1)) << "a label's name cell holds the bare word only";
}

TEST_F(ReadOnlyWarning, StartingAnEditRaisesTheWarning) {
    makeComponent(K::Label, 1, 1, QRect(0, 0, 9, 9));
    loadLabelProperties();
    grid().setCurrentCell(7, 1);
    const int before = beepCount();
    grid().editItem(grid().item(7, 1));
    EXPECT_EQ(beepCount(), before + 1);
    grid().setCurrentCell(6, 1);
    grid().editItem(grid().item(6, 1));
    EXPECT_EQ(beepCount(), before + 1) << "the caption row is silent";
}

}  // namespace
}  // namespace tarvel::test
