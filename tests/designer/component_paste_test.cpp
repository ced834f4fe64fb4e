// "复制组件" and "粘贴组件" chosen from the real component menu.
#include "designer/component_paste.h"

#include "core/component_record.h"
#include "designer/canvas_table.h"
#include "designer/live_component.h"
#include "livecode/preview.h"
#include "menu_fixture.h"
#include "properties/add_label.h"
#include "properties/swatch_picker.h"
#include "support/grid_typing.h"
#include "support/scripted_dialogs.h"

#include <QComboBox>
#include <QCursor>
#include <QImage>
#include <QLabel>
#include <QTableWidget>

namespace tarvel::test {
namespace {

using K = ComponentKind;

class PasteTest : public MenuTest {
protected:
    // A page with room for the pastes below its default height.
    void SetUp() override {
        MenuTest::SetUp();
        designer->窗口画板->resize(900, 700);
    }
    void copyOf(QWidget* c) {
        rightPress(c);
        choose("复制组件");
    }
    void pasteAt(QPoint canvasPoint) {
        QCursor::setPos(designer->窗口画板->mapToGlobal(canvasPoint));
        choose("粘贴组件");
    }
    QWidget* last(K kind) const { return controlWidget(globals().kind(kind).controls.back()); }
    static std::vector<std::string> fields(K kind, size_t i) { return recordFields(globals().kind(kind).records.at(i)); }
    static std::string elementLine(bool chinese, const std::string& name) {
        return (chinese ? gb("<定义元素 身份=") : std::string("<DIV id=")) + name + ">\r\n";
    }
};

TEST(PasteAnchors, LeftmostCornerAndBoxCorner) {
    EXPECT_EQ(leftmostCorner({{100, 50, 10, 10}, {40, 200, 10, 10}, {40, 10, 10, 10}}), QPoint(40, 200));
    EXPECT_EQ(leftmostCorner({}), std::nullopt);
    EXPECT_EQ(leftmostCorner({{100000, 5, 1, 1}}), std::nullopt);
    EXPECT_EQ(boxCorner({{100, 50, 10, 10}, {40, 200, 10, 10}}, {0, 0}), QPoint(40, 50));
    EXPECT_EQ(boxCorner({}, {7, 8}), QPoint(7, 8));
}

// Every kind in both modes: a new number, the copied size at the pointer,
// the copied values under its own name, and the page regenerated.
TEST_F(PasteTest, EveryKindInBothModes) {
    for (const bool chinese : {true, false}) {
        for (const K kind : boxOrder()) {
            SCOPED_TRACE(std::string(chinese ? "Chinese " : "English ") + kindInfo(kind).name);
            setModes(chinese, true);
            QWidget* source = draw(kind, {40, 50}, {140, 90});
            ASSERT_NE(source, nullptr);
            const std::vector<std::string> sourceFields = fields(kind, globals().kind(kind).records.size() - 1);
            copyOf(source);
            pasteAt({300, 310});
            QWidget* pasted = last(kind);
            ASSERT_NE(pasted, source);
            const std::string number = std::to_string(globals().kind(kind).counter);
            const std::string name = kindWord(kind) + number;
            EXPECT_EQ(tagOf(pasted), number);
            EXPECT_EQ(pasted->geometry(), QRect(300, 310, source->width(), source->height()));
            EXPECT_TRUE(pasted->isVisible());
            EXPECT_EQ(globals().currentComponentName, name);
            const std::vector<std::string> f = fields(kind, globals().kind(kind).records.size() - 1);
            ASSERT_EQ(f.size(), sourceFields.size());
            EXPECT_EQ(f[0], name);
            EXPECT_EQ(f.back(), sourceFields.back());
            EXPECT_EQ(countOf(code(), elementLine(chinese, name)), 1u) << gbToUtf8(code());
            const std::string pasteCode = code();
            regeneratePageAndPreview();
            EXPECT_EQ(code(), pasteCode);
        }
    }
}

TEST_F(PasteTest, APastedComponentTakesTheCopiedValuesAndItems) {
    setModes(true, true);
    QWidget* label = draw(K::Label, {40, 50}, {100, 70});
    std::vector<std::string> f = fields(K::Label, 0);
    f[9] = "http://a.example";
    globals().kind(K::Label).records[0] = joinRecordFields(f);
    QWidget* combo = draw(K::ComboBox, {40, 150}, {140, 170});
    globals().comboBoxItemLists.back() = gb("组合框1|甲|乙|");
    copyOf(label);
    pasteAt({300, 50});
    EXPECT_EQ(controlText(last(K::Label)), gb("标签2"));
    EXPECT_EQ(fields(K::Label, 1)[9], "http://a.example");
    copyOf(combo);
    pasteAt({300, 150});
    EXPECT_EQ(globals().comboBoxItemLists.back(), gb("组合框2|甲|乙|"));
    EXPECT_EQ(fields(K::ComboBox, 1)[7], gb("无标题"));
}

// The group keeps its members' distances; after a canvas click the group is
// still what the paste makes, anchored at the box round its corners.
TEST_F(PasteTest, AGroupAcrossKindsKeepsItsOffsets) {
    setModes(true, true);
    QWidget* label = draw(K::Label, {100, 50}, {160, 70});
    QWidget* button = draw(K::Button, {40, 200}, {100, 240});
    drag({10, 10}, {250, 300});
    ASSERT_EQ(globals().kind(K::Button).selected.size(), 1u);
    copyOf(label);
    EXPECT_TRUE(globals().copiedIsGroup);
    pasteAt({300, 300});
    EXPECT_EQ(last(K::Button)->geometry(), QRect(300, 300, 60, 40));
    EXPECT_EQ(last(K::Label)->geometry(), QRect(360, 150, 60, 20));
    EXPECT_EQ(controlText(last(K::Label)), gb("标签2"));
    EXPECT_EQ(countOf(code(), gb("#按钮2 ")), 1u) << gbToUtf8(code());

    drag({500, 500}, {510, 510});  // a click on the empty canvas
    pasteAt({300, 300});
    EXPECT_EQ(last(K::Label)->geometry(), QRect(360, 300, 60, 20));
    EXPECT_EQ(last(K::Button)->geometry(), QRect(300, 450, 60, 40));
    // Pasted again from the same two, and nothing is selected unseen.
    EXPECT_EQ(globals().kind(K::Label).controls.size(), 3u);
    EXPECT_EQ(globals().kind(K::Button).controls.size(), 3u);
    EXPECT_TRUE(globals().kind(K::Label).selected.empty());
    EXPECT_TRUE(isLive(controlRefOf(button)));
}

// A right press on a component outside the group copies that component; on
// a member, the group.
TEST_F(PasteTest, CopyTakesTheRightPressedComponentUnlessItIsAMember) {
    setModes(true, true);
    QWidget* label = draw(K::Label, {100, 50}, {160, 70});
    draw(K::Button, {40, 200}, {100, 240});
    QWidget* edit = draw(K::EditBox, {400, 50}, {480, 80});
    drag({10, 10}, {250, 300});
    ASSERT_EQ(globals().kind(K::Label).selected.size(), 1u);
    copyOf(edit);
    EXPECT_FALSE(globals().copiedIsGroup);
    pasteAt({300, 400});
    EXPECT_EQ(globals().kind(K::EditBox).controls.size(), 2u);
    EXPECT_EQ(last(K::EditBox)->geometry(), QRect(300, 400, 80, 30));
    EXPECT_EQ(globals().kind(K::Label).controls.size(), 1u);
    EXPECT_EQ(globals().kind(K::Button).controls.size(), 1u);

    copyOf(label);
    EXPECT_TRUE(globals().copiedIsGroup);
    pasteAt({300, 300});
    EXPECT_EQ(globals().kind(K::Label).controls.size(), 2u);
    EXPECT_EQ(globals().kind(K::Button).controls.size(), 2u);
    EXPECT_EQ(globals().kind(K::EditBox).controls.size(), 2u);
}

// What the user gives each kind's source through the grid, the panel and
// the control itself, before it is copied.
class PasteValuesTest : public PasteTest, public ::testing::WithParamInterface<bool> {
protected:
    void type(int row, const char* utf8) { typeIntoGrid(*window().高级表格1, row, utf8); }
    static void pick(QComboBox* combo, const char* utf8) {
        const int index = combo->findText(QString::fromUtf8(utf8));
        ASSERT_GE(index, 0) << utf8;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    static void pickColour(SwatchPicker* picker, uint32_t colour) {
        picker->setColour(colour);
        emit picker->colourChanged();
    }
    void press(QWidget* c) {
        QTest::mousePress(c, Qt::LeftButton, {}, {3, 3});
        QTest::mouseRelease(c, Qt::LeftButton, {}, {3, 3});
    }
    void give(K kind, QWidget* c) {
        press(c);
        MainWindow& w = window();
        switch (kind) {
        case K::Label: type(6, "标签甲"); type(8, "http://a.example/x"); break;
        case K::Button: type(6, "按钮甲"); pick(w.按钮方式组合框, "提交按钮"); break;
        case K::EditBox:
            pick(w.输入方式组合框, "多行输入");
            type(8, "3");
            type(9, "20");
            setControlText(c, gb("第一行\r\n第二行"));
            break;
        case K::PictureBox: {
            type(7, "图说明");
            type(9, "http://p.example");
            const std::string path = world->root() + "/pic.png";
            QImage image(4, 3, QImage::Format_RGB32);
            image.fill(Qt::red);
            ASSERT_TRUE(image.save(fromGb(path), "PNG"));
            DialogScope dialogs;
            dialogs->expectFile(path);
            emit w.添加图片标签->leftPressed();
            break;
        }
        case K::Table: {
            type(6, "25");
            type(7, "70");
            type(8, "3");
            type(9, "4");
            type(10, "2");
            pickColour(w.背景颜色选择器, 0x00FF00);
            static_cast<CanvasTable*>(c)->setText(1, 2, QString::fromUtf8("格甲"));
            break;
        }
        case K::RadioButton: type(6, "选项甲"); break;
        case K::CheckBox: type(6, "勾选甲"); break;
        case K::ComboBox:
            globals().comboBoxItemLists.back() = gb("组合框1|红|绿|蓝|");
            showComboItems(c, gb("红|绿|蓝|"));
            type(8, "标题甲");
            break;
        case K::Player: type(8, "5"); type(9, "60"); pick(w.样式组合框, "较小面板"); break;
        case K::TextBlock:
            pickColour(w.文本颜色选择器, 0x332211);
            pick(w.字体组合框, "楷体");
            pick(w.文字型号组合框, "5");
            setControlText(c, gb("文字甲"));
            break;
        case K::RectBar: pickColour(w.矩形条_颜色选择器, 0x00FF00); break;
        }
    }
    // Lines from the first holding `from` to the next holding `to`.
    std::string section(const std::string& from, const std::string& to) const {
        const std::string text = code();
        const size_t start = text.find(from);
        if (start == std::string::npos) return "(none: " + gbToUtf8(from) + ")";
        return text.substr(start, text.find(to, start) - start);
    }
    std::string elementOf(const std::string& name) const {
        return GetParam() ? section(gb("<定义元素 身份=") + name + ">", gb("</定义元素>"))
                          : section("<DIV id=" + name + ">", "</DIV>");
    }
    std::string ruleOf(const std::string& name) const { return section("#" + name + " {", "}"); }
    std::string placeText(const QWidget* c) const {
        const std::string left = std::to_string(c->x()) + "px; ", top = std::to_string(c->y()) + "px;";
        return GetParam() ? gb("左边:") + left + gb("上边:") + top : "left:" + left + "top:" + top;
    }
    static std::string replaced(std::string text, const std::string& from, const std::string& to) {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
        return text;
    }
    static std::vector<std::string> comboItems(const QWidget* c) {
        std::vector<std::string> items;
        const auto* combo = qobject_cast<const QComboBox*>(c);
        for (int i = 0; combo && i < combo->count(); ++i) items.push_back(toGb(combo->itemText(i)));
        return items;
    }
    static std::string recordOf(K kind, const QWidget* c) {
        const std::string name = kindWord(kind) + tagOf(c);
        const std::string* r = findRecord(globals().kind(kind).records, name);
        return r ? *r : std::string();
    }

    // The copy shows, records and generates every value of its source under its own name.
    void expectCopyOf(K kind, QWidget* source, QWidget* copy) {
        SCOPED_TRACE(kindInfo(kind).name);
        ASSERT_NE(copy, source);
        // Radio buttons and check boxes go by their caption in the page code; a
        // copy is named and captioned by its own number.
        const bool byCaption = kind == K::RadioButton || kind == K::CheckBox;
        const std::string from = byCaption ? controlText(source) : kindWord(kind) + tagOf(source);
        const std::string to = kindWord(kind) + tagOf(copy);
        EXPECT_EQ(controlText(copy), byCaption ? to : controlText(source));
        EXPECT_EQ(copy->styleSheet(), source->styleSheet());
        EXPECT_EQ(copy->font(), source->font());
        EXPECT_EQ(copy->palette().color(QPalette::Text), source->palette().color(QPalette::Text));
        if (kind == K::TextBlock) {
            EXPECT_EQ(copy->palette().color(QPalette::Text), QColor(0x11, 0x22, 0x33));
            EXPECT_EQ(copy->font().pixelSize(), 24);
        }
        EXPECT_EQ(comboItems(copy), comboItems(source));
        if (kind == K::PictureBox) {
            const auto* picture = static_cast<const QLabel*>(copy);
            EXPECT_EQ(picture->pixmap().size(), QSize(4, 3));
        }
        if (kind == K::ComboBox) {
            EXPECT_EQ(findComboItems(globals().comboBoxItemLists, to), gb("红|绿|蓝|"));
        }
        if (kind == K::Table) {
            const auto* s = static_cast<const CanvasTable*>(source);
            const auto* t = static_cast<const CanvasTable*>(copy);
            EXPECT_EQ(QRect(t->rowHeight(0), t->columnWidth(0), t->rowCount(), t->columnCount()), QRect(25, 70, 3, 4));
            EXPECT_EQ(QRect(s->rowHeight(0), s->columnWidth(0), s->rowCount(), s->columnCount()), QRect(25, 70, 3, 4));
            EXPECT_EQ(t->text(1, 2), QString::fromUtf8("格甲"));
        }
        const std::vector<std::string> expected = recordFields(recordOf(kind, source));
        const std::vector<std::string> got = recordFields(recordOf(kind, copy));
        EXPECT_EQ(got[0], to);
        if (byCaption) {
            // Their records hold nothing but what the control shows.
            EXPECT_NE(std::find(got.begin(), got.end(), to), got.end()) << gbToUtf8(recordOf(kind, copy));
        } else {
            // Name, handle, name cell, place and size are the copy's own.
            const size_t carriedFrom = kind == K::Label || kind == K::Button ? 9 : kind == K::Table ? 10 : 7;
            ASSERT_EQ(got.size(), expected.size()) << gbToUtf8(recordOf(kind, copy));
            for (size_t i = carriedFrom; i < got.size(); ++i) EXPECT_EQ(got[i], expected[i]) << "field " << i;
        }
        EXPECT_EQ(elementOf(to), replaced(elementOf(from), from, to)) << gbToUtf8(code());
        EXPECT_EQ(ruleOf(to), replaced(replaced(ruleOf(from), from, to), placeText(source), placeText(copy)));
    }
};

TEST_P(PasteValuesTest, EveryKindCarriesItsValuesThroughSingleAndGroupPaste) {
    setModes(GetParam(), true);
    std::vector<std::pair<K, QWidget*>> sources;
    int top = 20;
    for (const K kind : boxOrder()) {
        QWidget* c = draw(kind, {40, top}, {140, top + 30});
        ASSERT_NE(c, nullptr);
        give(kind, c);
        sources.emplace_back(kind, c);
        top += 45;
    }
    // Values that reach the page code show there before they are copied.
    EXPECT_NE(code().find(gb("标签甲")), std::string::npos) << gbToUtf8(code());
    int row = 20;
    for (const auto& [kind, source] : sources) {
        copyOf(source);
        pasteAt({300, row});
        expectCopyOf(kind, source, last(kind));
        row += 45;
    }
    drag({10, 10}, {200, top});
    ASSERT_EQ(globals().selectedComponentBoxes.size(), sources.size());
    copyOf(sources.front().second);
    ASSERT_TRUE(globals().copiedIsGroup);
    pasteAt({600, 20});
    for (const auto& [kind, source] : sources) {
        EXPECT_EQ(last(kind)->pos(), source->pos() + QPoint(560, 0));
        expectCopyOf(kind, source, last(kind));
    }
}

INSTANTIATE_TEST_SUITE_P(BothModes, PasteValuesTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Chinese" : "English"; });

// A copy lands where the user can reach it: a paste past the page's right or
// bottom edge, or left of or above the page, moves it in.
TEST_F(PasteTest, APasteAtThePageEdgeMovesTheCopyIn) {
    setModes(true, true);
    QWidget* button = draw(K::Button, {40, 50}, {100, 90});  // 60 x 40 on a 900 x 700 page
    struct Case {
        const char* name;
        QPoint at;
        QPoint lands;
    } const cases[] = {
        {"inside", {300, 200}, {300, 200}},
        {"past the right edge", {880, 200}, {840, 200}},
        {"past the bottom edge", {300, 690}, {300, 660}},
        {"past the corner", {895, 699}, {840, 660}},
        {"left of and above the page", {-50, -30}, {0, 0}},
    };
    copyOf(button);
    for (const Case& c : cases) {
        pasteAt(c.at);
        EXPECT_EQ(last(K::Button)->geometry(), QRect(c.lands, QSize(60, 40))) << c.name;
    }
    // In the page code too.
    EXPECT_NE(code().find(gb("左边:0px; 上边:0px;")), std::string::npos) << gbToUtf8(code());
}

// A group moves in as a whole: its members keep their distances.
TEST_F(PasteTest, AGroupPastedAtThePageEdgeMovesInWhole) {
    setModes(true, true);
    QWidget* label = draw(K::Label, {100, 50}, {160, 70});
    draw(K::Button, {40, 200}, {100, 240});
    drag({10, 10}, {250, 300});
    copyOf(label);
    pasteAt({870, 680});  // the button's copy there, the label's 60 right and 150 up
    EXPECT_EQ(last(K::Button)->geometry(), QRect(780, 660, 60, 40));
    EXPECT_EQ(last(K::Label)->geometry(), QRect(840, 510, 60, 20));
}

// One regeneration and one preview write for the whole group.
TEST_F(PasteTest, AGroupPasteWritesThePageAndThePreviewOnce) {
    setModes(true, true);
    for (int i = 0; i < 4; ++i) draw(K::Label, {40 + 70 * i, 50}, {100 + 70 * i, 70});
    QWidget* button = draw(K::Button, {40, 100}, {100, 140});
    drag({10, 10}, {400, 200});
    copyOf(button);
    int shown = 0, translated = 0;
    LivePreviewControls c = livePreviewControls();
    c.showPage = [&](const std::string&) { ++shown; };
    c.translate = [&](const CodeEditor& e) { ++translated; return e.gbText(); };
    setLivePreviewControls(c);
    pasteAt({300, 300});
    EXPECT_EQ(globals().kind(K::Label).controls.size(), 8u);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(translated, 1);
    EXPECT_EQ(countOf(code(), gb("<定义元素 身份=标签8>")), 1u);
}

TEST_F(PasteTest, StaticGenerationMakesTheComponentsAndLeavesTheCode) {
    setModes(true, true);
    QWidget* button = draw(K::Button, {40, 50}, {100, 90});
    setModes(true, false);
    const std::string before = code();
    copyOf(button);
    pasteAt({200, 50});
    pasteAt({300, 50});
    EXPECT_EQ(globals().kind(K::Button).controls.size(), 3u);
    EXPECT_EQ(globals().kind(K::Button).records.size(), 3u);
    EXPECT_EQ(controlText(last(K::Button)), gb("按钮3"));
    EXPECT_EQ(code(), before);
}

TEST_F(PasteTest, ACopyWhileThePageIsCurrentCopiesNothing) {
    setModes(true, false);
    QWidget* label = draw(K::Label, {40, 50}, {100, 70});
    QTest::mousePress(label, Qt::LeftButton, {}, {3, 3});
    QTest::mouseRelease(label, Qt::LeftButton, {}, {3, 3});
    drag({300, 300}, {310, 310});
    choose("复制组件");
    pasteAt({200, 200});
    EXPECT_EQ(globals().kind(K::Label).controls.size(), 1u);
}

}  // namespace
}  // namespace tarvel::test
