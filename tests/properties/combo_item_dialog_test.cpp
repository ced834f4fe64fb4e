// The combo-box item dialog on a started main window: its buttons edit the
// list as the form binds them, "确定" stores the entry, shows the items on
// the canvas combo box and rewrites exactly that combo box's option lines.
#include "properties/combo_item_dialog.h"

#include "core/globals.h"
#include "designer/component_creation.h"
#include "designer/component_factory.h"
#include "designer/live_component.h"
#include "live_code_fixture.h"
#include "livecode/preview.h"
#include "platform/code_editor.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "properties/add_label.h"
#include "properties/property_loaders.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tarvel {
namespace {

using K = ComponentKind;

class ComboItems : public test::LiveCodeTest {
protected:
    // A combo box numbered tag with its new item list, made current as a press leaves it.
    QComboBox* combo(const char* tag) {
        KindModel& model = globals().kind(K::ComboBox);
        const ControlRef ref = copyComponentTemplate(K::ComboBox);
        model.controls.push_back(ref);
        QWidget* w = controlWidget(ref);
        setTag(w, tag);
        w->setGeometry(10, 20 + 30 * static_cast<int>(model.controls.size()), 80, 24);
        w->show();
        globals().comboBoxItemLists.push_back(gb("组合框") + tag + gb("|项目"));
        current(ref);
        return qobject_cast<QComboBox*>(w);
    }
    void current(ControlRef ref) {
        globals().kind(K::ComboBox).current = ref;
        globals().currentComponentName = gb("组合框") + tagOf(controlWidget(ref));
        loadComboBoxProperties();
    }
    // Presses 添加组合框项目标签 and lets drive work the modal dialog.
    void openDialog(const std::function<void(ComboItemDialog&)>& drive) {
        bool driven = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<ComboItemDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            driven = true;
            drive(*dialog);
            if (dialog->isVisible()) dialog->reject();
        });
        emit window().添加组合框项目标签->leftPressed();
        EXPECT_TRUE(driven) << "no modal item dialog";
    }
    static std::vector<std::string> items(const QListWidget& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.count(); ++i) out.push_back(list.item(i)->text().toStdString());
        return out;
    }
    static void type(ComboItemDialog& d, const char* text, QPushButton* button) {
        d.编辑框1->setText(QString::fromUtf8(text));
        button->click();
    }
    std::vector<std::string> lists() const {
        std::vector<std::string> out;
        for (const std::string& l : globals().comboBoxItemLists) out.push_back(gbToUtf8(l));
        return out;
    }
    void generate(bool chinese) {
        window().中文模式_选择框->setChecked(chinese);
        window().英文模式_选择框->setChecked(!chinese);
        dynamic(true);
        editor->clear();
        regeneratePageAndPreview();
        ASSERT_FALSE(code().empty());
    }
    // The lines between the combo box's select opening and closing lines.
    std::vector<std::string> optionLines(const std::string& name, bool chinese) const {
        const std::vector<std::string> lines = splitLines(code());
        const std::string id = (chinese ? "身份=" : "id=") + name + ">";
        const std::string open = chinese ? "<组合框 " : "<SELECT ";
        const std::string close = chinese ? "</组合框>" : "</SELECT>";
        size_t i = 0;
        while (i < lines.size() && lines[i].find(id) == std::string::npos) ++i;
        while (i < lines.size() && lines[i].find(open) == std::string::npos) ++i;
        std::vector<std::string> out;
        for (++i; i < lines.size() && lines[i].find(close) == std::string::npos; ++i) out.push_back(lines[i]);
        return out;
    }
};

TEST_F(ComboItems, InsertDeleteAndConfirmReachListCanvasAndCode) {
    QComboBox* box = combo("1");
    generate(true);
    openDialog([&](ComboItemDialog& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "项目管理对话框");
        EXPECT_EQ(d.组合框名称_标签->text().toStdString(), "组合框1");
        EXPECT_EQ(items(*d.列表框1), std::vector<std::string>{"项目"});
        EXPECT_EQ(d.列表框1->currentRow(), 0);
        type(d, "红", d.向后插入_按钮);
        EXPECT_EQ(items(*d.列表框1), (std::vector<std::string>{"项目", "红"}));
        EXPECT_EQ(d.列表框1->currentRow(), 1);
        EXPECT_TRUE(d.编辑框1->text().isEmpty());
        type(d, "绿", d.向前插入_按钮);
        EXPECT_EQ(items(*d.列表框1), (std::vector<std::string>{"项目", "绿", "红"}));
        EXPECT_EQ(d.列表框1->currentRow(), 1);
        d.列表框1->setCurrentRow(0);
        d.删除项目_按钮->click();
        EXPECT_EQ(items(*d.列表框1), (std::vector<std::string>{"绿", "红"}));
        EXPECT_TRUE(d.列表框1->selectedItems().isEmpty()) << "the count before the last insertion is past the end";
        d.确定_按钮->click();
    });
    EXPECT_EQ(lists(), std::vector<std::string>{"组合框1|绿|红|"});
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0).toStdString(), "绿");
    EXPECT_EQ(box->itemText(1).toStdString(), "红");
    EXPECT_EQ(optionLines("组合框1", true),
              (std::vector<std::string>{"<选项  标题=无标题 >", "绿", "<选项  标题=无标题 >", "红"}));
    EXPECT_TRUE(previewWritten());
}

TEST_F(ComboItems, OnlyTheExactComboBoxChangesInBothModes) {
    for (const bool chinese : {true, false}) {
        SCOPED_TRACE(chinese ? "chinese" : "english");
        initGlobals();
        QComboBox* one = combo("1");
        combo("12");
        const ControlRef oneRef = globals().kind(K::ComboBox).controls[0];
        generate(chinese);
        const std::vector<std::string> twelveBefore = optionLines("组合框12", chinese);
        const std::string ruleOfTwelve = code().substr(code().find("#组合框12"), 60);
        current(oneRef);
        openDialog([&](ComboItemDialog& d) {
            type(d, "新", d.向后插入_按钮);
            d.确定_按钮->click();
        });
        const std::string option = chinese ? "<选项  标题=无标题 >" : "<OPTION value=无标题 >";
        EXPECT_EQ(optionLines("组合框1", chinese), (std::vector<std::string>{option, "项目", option, "新"}));
        EXPECT_EQ(optionLines("组合框12", chinese), twelveBefore);
        EXPECT_NE(code().find(ruleOfTwelve), std::string::npos);
        EXPECT_EQ(lists(), (std::vector<std::string>{"组合框12|项目", "组合框1|项目|新|"}));
        EXPECT_EQ(one->count(), 2);
        for (const ControlRef r : globals().kind(K::ComboBox).controls) delete controlWidget(r);
    }
}

TEST_F(ComboItems, ClosingWithoutConfirmKeepsEverything) {
    combo("3");
    generate(true);
    const std::string before = code();
    openDialog([&](ComboItemDialog& d) {
        type(d, "x", d.向后插入_按钮);
        d.close();
    });
    EXPECT_EQ(lists(), std::vector<std::string>{"组合框3|项目"});
    EXPECT_EQ(code(), before);
}

TEST_F(ComboItems, StaticGenerationStoresTheEntryOnly) {
    combo("3");
    generate(true);
    dynamic(false);
    const std::string before = code();
    openDialog([&](ComboItemDialog& d) { d.确定_按钮->click(); });
    EXPECT_EQ(lists(), std::vector<std::string>{"组合框3|项目|"});
    EXPECT_EQ(code(), before);
}

TEST_F(ComboItems, EmptyEditorIsRegenerated) {
    combo("3");
    dynamic(true);
    editor->clear();
    openDialog([&](ComboItemDialog& d) {
        type(d, "甲", d.向后插入_按钮);
        d.确定_按钮->click();
    });
    EXPECT_NE(code().find("甲"), std::string::npos) << code();
}

TEST_F(ComboItems, ADrawnComboBoxListsItsOneItem) {
    window().show();
    createComponent(K::ComboBox, QPoint(20, 20), QPoint(120, 44));
    auto* box = qobject_cast<QComboBox*>(controlWidget(globals().kind(K::ComboBox).current));
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->count(), 1);
    EXPECT_EQ(box->currentText().toStdString(), "项目");
    EXPECT_EQ(lists(), std::vector<std::string>{"组合框1|项目"});
}

// The list's own rules, on a dialog made without a window around it.
TEST_F(ComboItems, ListEdgeCases) {
    combo("3");
    globals().comboBoxItemLists = {gb("组合框3|a||b|"), gb("组合框30|z")};
    ComboItemDialog d(nullptr);
    d.onComboItemDialogCreated();
    EXPECT_EQ(items(*d.列表框1), (std::vector<std::string>{"a", "", "b"}));
    d.列表框1->setCurrentRow(-1);
    d.列表框1->clearSelection();
    type(d, "first", d.向后插入_按钮);
    EXPECT_EQ(items(*d.列表框1), (std::vector<std::string>{"first", "a", "", "b"}));
    EXPECT_EQ(d.列表框1->currentRow(), 0);
    d.列表框1->setCurrentRow(-1);
    d.列表框1->clearSelection();
    type(d, "last", d.向前插入_按钮);
    EXPECT_EQ(items(*d.列表框1).back(), "last");
    EXPECT_TRUE(d.列表框1->selectedItems().isEmpty());
    EXPECT_EQ(d.joinComboItems(), gb("first|a||b|last|"));
}

TEST_F(ComboItems, DeletingTheOnlyItemLeavesTheKeyAndABar) {
    combo("3");
    generate(true);
    openDialog([&](ComboItemDialog& d) {
        d.删除项目_按钮->click();
        EXPECT_EQ(d.列表框1->count(), 0);
        EXPECT_FALSE(d.向前插入_按钮->isEnabled());
        d.确定_按钮->click();
    });
    EXPECT_EQ(lists(), std::vector<std::string>{"组合框3|"});
    EXPECT_TRUE(optionLines("组合框3", true).empty()) << code();
}

// An item is data: a bar stays inside it, and markup shows as typed
// without ending the list, through the dialog, the canvas and the code.
TEST_F(ComboItems, AnItemHoldingABarOrAClosingTagStaysOneItem) {
    for (const bool chinese : {true, false}) {
        SCOPED_TRACE(chinese ? "chinese" : "english");
        globals().kind(K::ComboBox) = {};
        globals().comboBoxItemLists.clear();
        QComboBox* box = combo("3");
        generate(chinese);
        const char* closing = chinese ? "</组合框>" : "</SELECT>";
        openDialog([&](ComboItemDialog& d) {
            d.删除项目_按钮->click();
            type(d, "c|d", d.向后插入_按钮);
            type(d, closing, d.向后插入_按钮);
            d.确定_按钮->click();
        });
        EXPECT_EQ(lists(), std::vector<std::string>{std::string("组合框3|%qarnvet%c%7Cd|") + closing + "|"});
        ASSERT_EQ(box->count(), 2);
        EXPECT_EQ(box->itemText(0).toStdString(), "c|d");
        const std::string option = chinese ? "<选项  标题=无标题 >" : "<OPTION value=无标题 >";
        const std::string shown = chinese ? "&lt;/组合框&gt;" : "&lt;/SELECT&gt;";
        EXPECT_EQ(optionLines("组合框3", chinese), (std::vector<std::string>{option, "c|d", option, shown}));
        openDialog([&](ComboItemDialog& d) {
            EXPECT_EQ(items(*d.列表框1), (std::vector<std::string>{"c|d", closing}));
            d.确定_按钮->click();
        });
        const std::string rewritten = code();
        EXPECT_EQ(rewritten.find(std::string(closing) + "\r\n" + closing), std::string::npos) << rewritten;
        generate(chinese);
        const std::string generatedOption = chinese ? "<选项  值=无标题 >" : "<OPTION  value=无标题 >";
        EXPECT_EQ(optionLines("组合框3", chinese),
                  (std::vector<std::string>{generatedOption, "c|d", generatedOption, shown}));
    }
}

}  // namespace
}  // namespace tarvel
