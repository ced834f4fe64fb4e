// Values with blanks, quotes and markup typed into the property grid: the
// page generated, the value rewritten and the page generated again keep
// each value whole, in both modes.
#include "core/globals.h"
#include "live_code_fixture.h"
#include "livecode/preview.h"
#include "properties/property_loaders.h"
#include "support/grid_typing.h"

#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

using K = ComponentKind;

struct Typed {
    const char* text;
    const char* chinese;  // what the page then holds, UTF-8
    const char* english;
};

struct WholeValueCase {
    const char* name;
    ComponentKind kind;
    void (*load)();
    int row;                          // the grid row typed into, or
    QComboBox* MainWindow::*combo;    // the panel combo box whose text is taken
    Typed first, second;
    const char* gone;  // a piece of the first value that must not stay behind
};

const WholeValueCase kCases[] = {
    {"button caption", K::Button, loadButtonProperties, 6, nullptr,
     {"Log in", "值=\"Log in\" 样式=", "value=\"Log in\" style="},
     {"a \"b\" <c>", "值=\"a &quot;b&quot; &lt;c&gt;\" 样式=", "value=\"a &quot;b&quot; &lt;c&gt;\" style="}, "in\""},
    // The face as an opened page shows it in the combo box, then another.
    {"font face", K::TextBlock, loadTextBlockProperties, -1, &MainWindow::字体组合框,
     {"Times New Roman", "字体=\"Times New Roman\" 大小=", "face=\"Times New Roman\" size="},
     {"Arial", "字体=Arial 大小=", "face=Arial size="}, "New Roman"},
    {"picture description", K::PictureBox, loadPictureBoxProperties, 7, nullptr,
     {"a b", "说明=\"a b\"  路径=", "alt=\"a b\"  src="}, {"c", "说明=c  路径=", "alt=c  src="}, "a b"},
};

class WholeValues : public test::LiveCodeTest {
protected:
    void SetUp() override {
        LiveCodeTest::SetUp();
        showGrid();
    }
    void enter(const WholeValueCase& c, const char* utf8) {
        if (c.row >= 0) {
            test::typeIntoGrid(*grid, c.row, utf8);
            return;
        }
        QComboBox* combo = window().*c.combo;
        combo->setCurrentText(QString::fromUtf8(utf8));
        emit combo->activated(combo->currentIndex());
    }
};

TEST_F(WholeValues, GeneratedRewrittenAndRegeneratedInBothModes) {
    for (const bool chinese : {true, false}) {
        for (const WholeValueCase& c : kCases) {
            SCOPED_TRACE(std::string(c.name) + (chinese ? " chinese" : " english"));
            for (const KindInfo& info : kindTable()) globals().kind(info.kind) = {};
            make(c.kind, c.load);
            window().中文模式_选择框->setChecked(chinese);
            editor->setGbText("");
            dynamic(true);
            enter(c, c.first.text);
            EXPECT_NE(code().find(chinese ? c.first.chinese : c.first.english), std::string::npos) << code();
            enter(c, c.second.text);
            const std::string rewritten = code();
            EXPECT_NE(rewritten.find(chinese ? c.second.chinese : c.second.english), std::string::npos) << rewritten;
            EXPECT_EQ(rewritten.find(c.gone), std::string::npos) << rewritten;
            editor->setGbText("");
            regeneratePageAndPreview();
            EXPECT_EQ(code(), rewritten) << "the rewrite writes the value as the generator does";
        }
    }
}

}  // namespace
}  // namespace tarvel
