// Copies of templates and live controls: properties, handles, references
// and shared handlers; design lines read from the live copies.
#include "designer_fixture.h"

#include "core/design_line.h"
#include "designer/canvas_table.h"
#include "designer/component_factory.h"
#include "designer/live_component.h"
#include "designer/live_design_lines.h"
#include "platform/text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace tarvel::test {
namespace {

using K = ComponentKind;

// Copies each kind of control from its template, or from a live control, and reads the copy back
// to see what came across and what stayed apart. The tests change a template of the fixture's
// designer first, copy it, then compare the two. The design line tests also put the copy's
// reference into the globals() lists, since the line builders work from those. The event filter
// here stands in for a shared handler: its one total covers the controls it is installed on, and
// returning false lets the press go on to the control.
class EventCounter : public QObject {
public:
    int presses = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        // A click sends one press and one release, so counting presses alone gives one per click.
        if (e->type() == QEvent::MouseButtonPress) ++presses;
        return false;
    }
};

TEST_F(DesignerFixture, TemplateCopyHasTheTemplatesProperties) {
    designer->onDesignerWindowCreated();
    for (const KindInfo& k : kindTable()) {
        SCOPED_TRACE(k.templateName);
        QWidget* tmpl = designer->templateOf(k.kind);
        const ControlRef ref = copyComponentTemplate(k.kind);
        // An ASSERT, because the lines below dereference the widget behind the reference.
        ASSERT_TRUE(isLive(ref));
        QWidget* copy = controlWidget(ref);
        EXPECT_NE(copy, tmpl);
        // The metaobject pointers are compared, so a copy of a base class with equal properties
        // would still fail.
        EXPECT_EQ(copy->metaObject(), tmpl->metaObject());
        EXPECT_EQ(copy->parentWidget(), designer->窗口画板);
        EXPECT_EQ(copy->geometry(), tmpl->geometry());
        // isHidden() is the widget's own flag and does not depend on its parents. Whoever makes a
        // copy has to show it, as addLabel() does.
        EXPECT_TRUE(copy->isHidden());
        EXPECT_EQ(copy->styleSheet(), tmpl->styleSheet());
        EXPECT_EQ(controlText(copy), controlText(tmpl));
        EXPECT_NE(handleOf(copy), 0);
        // Non-zero is not enough: a handle copied along with the other properties would name two
        // widgets at once.
        EXPECT_NE(handleOf(copy), handleOf(tmpl));
        EXPECT_EQ(ref.window, kDesignerWindowNumber);
    }
}

TEST_F(DesignerFixture, CopyTakesStateTagAndHandlersAndDiesWithItsWidget) {
    auto* tmpl = static_cast<QCheckBox*>(designer->templateOf(K::CheckBox));
    tmpl->setChecked(true);
    tmpl->setText(QString::fromUtf8("同意"));
    EventCounter handler;
    // Installed on the template only, before the copy is made, so a press counted on the copy
    // proves that copying carried the handler over.
    addSharedHandler(tmpl, &handler);
    const ControlRef ref = copyComponentTemplate(K::CheckBox);
    auto* copy = control<QCheckBox>(ref);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isChecked());
    EXPECT_EQ(copy->text(), QString::fromUtf8("同意"));
    setTag(copy, "7");
    // For a check box the name is its caption, even though the tag is already set to 7.
    EXPECT_EQ(liveComponentName(K::CheckBox, copy), gb("同意"));
    EXPECT_EQ(tagOf(copy), "7");
    EXPECT_EQ(tagOf(tmpl), "");

    // A child widget is visible only when its parents are too, so show() on the copy alone would
    // not do.
    host->show();
    designer->show();
    copy->show();
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(handler.presses, 1);

    // A copy of the copy (paste) keeps the tag until the paste renumbers it, and the handler.
    const ControlRef pasted = copyLiveControl(ref);
    ASSERT_TRUE(isLive(pasted));
    EXPECT_EQ(tagOf(controlWidget(pasted)), "7");
    EXPECT_NE(handleOf(controlWidget(pasted)), handleOf(copy));
    QTest::mouseClick(controlWidget(pasted), Qt::LeftButton);
    // Exactly one more than before: the pasted copy has the handler, and it runs once per press.
    EXPECT_EQ(handler.presses, 2);

    // The widget is deleted directly, with no call that drops the reference, so isLive() has to
    // notice the deletion itself. The pasted copy must not depend on the control it came from.
    delete copy;
    EXPECT_FALSE(isLive(ref));
    EXPECT_TRUE(isLive(pasted));
}

TEST_F(DesignerFixture, RadioButtonsKeepIndependentStates) {
    auto* a = control<QRadioButton>(copyComponentTemplate(K::RadioButton));
    auto* b = control<QRadioButton>(copyComponentTemplate(K::RadioButton));
    ASSERT_TRUE(a && b);
    // Qt radio buttons under one parent uncheck each other while autoExclusive is on. Both copies
    // sit on the same canvas, so with it on, checking b would clear a.
    EXPECT_FALSE(a->autoExclusive());
    a->setChecked(true);
    b->setChecked(true);
    EXPECT_TRUE(a->isChecked());
    EXPECT_TRUE(b->isChecked());
}

TEST_F(DesignerFixture, TableAndComboCopiesKeepShapeAndItems) {
    auto* t = canvasTableOf(designer->templateOf(K::Table));
    ASSERT_NE(t, nullptr);
    t->setRowCount(3);
    t->setColumnCount(2);
    // Only row 0 is resized; row 1 keeps its default, so the copy is checked for both a set height
    // and an unset one.
    t->setRowHeight(0, 25);
    t->setColumnWidth(0, 70);
    t->setText(1, 1, QString::fromUtf8("丁"));
    auto* tc = control<CanvasTable>(copyComponentTemplate(K::Table));
    ASSERT_NE(tc, nullptr);
    EXPECT_EQ(tc->rowCount(), 3);
    EXPECT_EQ(tc->columnCount(), 2);
    EXPECT_EQ(tc->rowHeight(0), 25);
    EXPECT_EQ(tc->rowHeight(1), 20);  // the template's default
    EXPECT_EQ(tc->columnWidth(0), 70);
    EXPECT_EQ(tc->text(1, 1), QString::fromUtf8("丁"));
    // No table of Qt's is made for a copy: it is drawn from its cells.
    EXPECT_EQ(tc->tableIfMade(), nullptr);
    // A copy of a table whose cells were edited takes them from that table.
    tc->table().item(1, 1)->setText(QString::fromUtf8("戊"));
    tc->setRowHeight(2, 33);
    auto* again = canvasTableOf(copyControl(tc));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->text(1, 1), QString::fromUtf8("戊"));
    EXPECT_EQ(again->rowHeight(2), 33);
    EXPECT_EQ(again->tableIfMade(), nullptr);

    auto* c = static_cast<QComboBox*>(designer->templateOf(K::ComboBox));
    c->addItems({QString::fromUtf8("甲"), QString::fromUtf8("乙")});
    // A combo box selects index 0 by itself when it gets its first items, so only another index
    // shows that the current one was copied.
    c->setCurrentIndex(1);
    auto* cc = control<QComboBox>(copyComponentTemplate(K::ComboBox));
    ASSERT_NE(cc, nullptr);
    EXPECT_EQ(cc->count(), 2);
    EXPECT_EQ(cc->currentText(), QString::fromUtf8("乙"));
}

// A batch reuses the first copy's findings for the next copies of the same
// template: they must come out as a copy made alone does.
TEST_F(DesignerFixture, CopiesInABatchEqualACopyMadeAlone) {
    designer->onDesignerWindowCreated();
    for (const KindInfo& k : kindTable()) {
        SCOPED_TRACE(k.templateName);
        QWidget* tmpl = designer->templateOf(k.kind);
        // Tool tip, enabled state and font are set here so that a property dropped in the batch
        // shows up as a difference.
        tmpl->setToolTip(QString::fromUtf8("提示"));
        tmpl->setEnabled(false);
        QFont bold = tmpl->font();
        bold.setBold(true);
        tmpl->setFont(bold);
        // Made before the batch exists, so it cannot use any findings of the batch and can serve
        // as the reference.
        std::unique_ptr<QWidget> alone(copyControl(tmpl));
        std::unique_ptr<QWidget> first, second;
        {
            // The batch lasts as long as this object: both copies are made inside the braces, and
            // it has ended before any property is read.
            const CopyBatch batch;
            first.reset(copyControl(tmpl));
            second.reset(copyControl(tmpl));
        }
        ASSERT_TRUE(alone && first && second);
        const QMetaObject* meta = tmpl->metaObject();
        for (int i = 0; i < meta->propertyCount(); ++i) {
            const QMetaProperty p = meta->property(i);
            const QVariant expected = p.read(alone.get());
            // The same property is read twice from the same widget; if the two values differ, the
            // type cannot be compared and the property is skipped.
            if (!p.isStored() || expected != p.read(alone.get())) continue;  // no equality for the type
            EXPECT_EQ(p.read(first.get()), expected) << p.name();
            EXPECT_EQ(p.read(second.get()), expected) << p.name();
        }
        EXPECT_FALSE(second->isEnabled());
        EXPECT_TRUE(second->font().bold());
        // A font inherited from a parent can read the same, but only this attribute marks it as
        // set on the widget itself.
        EXPECT_TRUE(second->testAttribute(Qt::WA_SetFont));
        EXPECT_EQ(second->toolTip(), QString::fromUtf8("提示"));
    }
}

ControlRef addLabel(const std::string& number, const QRect& r, const QString& caption) {
    const ControlRef ref = copyComponentTemplate(K::Label);
    QWidget* w = controlWidget(ref);
    w->setGeometry(r);
    w->show();
    setTag(w, number);
    // A line feed in the caption becomes CR LF, which the line test then finds escaped as %0D%0A.
    setControlText(w, lfToCrlf(toGb(caption)));
    // The line builder finds the label through this list; the tag set above supplies the number in
    // its name, as in 标签12.
    globals().kind(K::Label).controls.push_back(ref);
    return ref;
}

TEST_F(DesignerFixture, LiveLabelLinesUseWholeNameRecords) {
    designer->onDesignerWindowCreated();  // the designer stays hidden: visibility is the control's own
    const ControlRef twelve = addLabel("12", {40, 50, 120, 24}, QString::fromUtf8("甲"));
    const ControlRef one = addLabel("1", {1, 2, 3, 4}, QString::fromUtf8("第一\n第二"));
    auto& records = globals().kind(K::Label).records;
    // The record of 标签12 comes first, so a search by prefix for 标签1 would take 名十二. Name and web
    // address come from the record; the caption x and the 真 of the second one give way to the live
    // text and the hidden state.
    records = {gb("标签12|9|名十二|40|50|120|24|甲|真|http://12"), gb("标签1|8|名一|1|2|3|4|x|真|http://1")};
    controlWidget(one)->hide();
    const DesignLines got = buildLabelDesignLines();
    ASSERT_EQ(got.lines.size(), 2u);
    const int h12 = handleOf(controlWidget(twelve));
    const int h1 = handleOf(controlWidget(one));
    EXPECT_EQ(gbToUtf8(got.lines[0]), "标签12|qarnvet名称|$qarnvet& 句柄=" + std::to_string(h12) +
                                          "$qarnvet& 名称=名十二$qarnvet& 左边=40$qarnvet& 上边=50$qarnvet& 宽度=120"
                                          "$qarnvet& 高度=24$qarnvet& 值=甲$qarnvet& 可视=真$qarnvet& 网页地址=http://12");
    EXPECT_EQ(gbToUtf8(got.lines[1]), "标签1|qarnvet名称|$qarnvet& 句柄=" + std::to_string(h1) +
                                          "$qarnvet& 名称=名一$qarnvet& 左边=1$qarnvet& 上边=2$qarnvet& 宽度=3"
                                          "$qarnvet& 高度=4$qarnvet& 值=%qarnvet%第一%0D%0A第二$qarnvet& 可视=假"
                                          "$qarnvet& 网页地址=http://1")
        << "a line break in a one-line field is escaped";
    EXPECT_EQ(globals().kind(K::Label).designLines, got.lines);

    // Nothing here takes the reference out of the list, so the builder has to pass over a control
    // that is gone.
    delete controlWidget(twelve);
    EXPECT_EQ(buildLabelDesignLines().lines.size(), 1u);
}

TEST_F(DesignerFixture, LiveTableLineReadsTheGrid) {
    const ControlRef ref = copyComponentTemplate(K::Table);
    auto* t = control<CanvasTable>(ref);
    t->setRowCount(2);
    t->setColumnCount(2);
    t->setRowHeight(0, 21);
    t->setColumnWidth(0, 61);
    t->setText(0, 0, QString::fromUtf8("甲"));
    t->setText(1, 1, QString::fromUtf8("丁"));
    setTag(t, "1");
    globals().kind(K::Table).controls.push_back(ref);
    const DesignLines got = buildTableDesignLines();
    ASSERT_EQ(got.blocks.size(), 1u);
    // Each cell is followed by a dash and each row by CR LF: 甲 and an empty cell give 甲--, an
    // empty cell and 丁 give -丁-.
    EXPECT_EQ(gbToUtf8(got.blocks[0]), "表格1qarnvet开始#￥%*甲--\r\n-丁-\r\n表格1qarnvet结束#￥%*");
    const auto fields = splitDesignLine(got.lines[0]);
    // 21 is the height of row 0 and, below, 61 the width of column 0; the test sets no other
    // sizes.
    EXPECT_EQ(gbToUtf8(fields[6]), " 行高=21");
    EXPECT_EQ(gbToUtf8(fields[7]), " 列宽=61");
    EXPECT_EQ(gbToUtf8(fields[10]), " 边框=1");  // the kind's default record: this table has none
}

}  // namespace
}  // namespace tarvel::test
