// New-component records per kind and the whole-name record lookup.
#include "component_states.h"
#include "core/component_record.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

using K = ComponentKind;

// The caption is given in UTF-8 and converted by componentAt; visibility stays at its default of
// true.
ComponentState at(std::string number, int handle, int l, int t, int w, int h, std::string caption = "") {
    return test::componentAt(number, handle, l, t, w, h, caption);
}

// The field count is stated apart from the text, so a bar lost or added in a record shows up as a
// wrong count too.
struct Case {
    ComponentKind kind;
    ComponentState state;
    std::string expected;  // UTF-8
    size_t fieldCount;
};

// Records start with name and handle, then the place and size. Labels and buttons have a name cell
// between handle and place, which shifts their later fields by one; code that reads fields by
// number has to allow for that.
TEST(ComponentRecords, NewRecordPerKind) {
    // A table's record also needs row height, column width, row count and column count, in this
    // order, which the common helper does not set.
    ComponentState grid = at("2", 77, 560, 80, 128, 96);
    grid.rowHeight = 20;
    grid.colWidth = 64;
    grid.rowCount = 3;
    grid.colCount = 4;
    const Case cases[] = {
        {K::Label, at("3", 5042, 40, 50, 120, 24, "标签3"), "标签3|5042|标签|40|50|120|24|标签3|真|XXX", 10},
        {K::Button, at("1", 9, 1, 2, 3, 4, "按钮1"), "按钮1|9|按钮|1|2|3|4|按钮1|真|普通按钮", 10},
        {K::EditBox, at("1", 9, 1, 2, 3, 4), "编辑框1|9|1|2|3|4|真|单行输入|1|10", 10},
        {K::PictureBox, at("1", 9, 1, 2, 3, 4), "图片框1|9|1|2|3|4|真|XXX|XXX|XXX", 10},
        {K::Table, grid, "表格2|77|560|80|128|96|20|64|3|4|1|1|1|#000000|#000000|#000000|#FFFFFF", 17},
        {K::RadioButton, at("1", 9, 1, 2, 3, 4, "单选框1"), "单选框1|9|1|2|3|4|单选框1|真", 8},
        {K::CheckBox, at("1", 9, 1, 2, 3, 4, "选择框1"), "选择框1|9|1|2|3|4|选择框1|真", 8},
        {K::ComboBox, at("1", 9, 1, 2, 3, 4), "组合框1|9|1|2|3|4|真|无标题", 8},
        {K::Player, at("1", 9, 1, 2, 3, 4), "播放器1|9|1|2|3|4|真|媒体地址|1|20|正常面板|真|假|假", 14},
        {K::TextBlock, at("1", 9, 1, 2, 3, 4), "文本框1|9|1|2|3|4|真|#000000|默认|默认", 10},
        {K::RectBar, at("1", 9, 1, 2, 3, 4), "矩形条1|9|1|2|3|4|真|#FFFFFF", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // The name cell and the input mode are parameters. The kind's own word and 单行输入 are passed
        // here because defaultRecord is expected to give the same result.
        const std::string record = buildNewRecord(c.kind, c.state, kindWord(c.kind), gb("单行输入"));
        EXPECT_EQ(gbToUtf8(record), c.expected);
        EXPECT_EQ(recordFields(record).size(), c.fieldCount);
        EXPECT_EQ(record, defaultRecord(c.kind, c.state));
    }
}

TEST(ComponentRecords, NameCellAndInputModeComeFromTheCaller) {
    // A label writes the caller's name cell as its third field and has no place for the input
    // mode, so the empty string leaves no trace.
    EXPECT_EQ(gbToUtf8(buildNewRecord(K::Label, at("1", 1, 0, 0, 1, 1, "标签1"), gb("名"), "")),
              "标签1|1|名|0|0|1|1|标签1|真|XXX");
    // An edit box is the reverse: it has no name cell, and the input mode lands right after the
    // visibility.
    EXPECT_EQ(gbToUtf8(buildNewRecord(K::EditBox, at("1", 1, 0, 0, 1, 1), "", gb("多行输入"))),
              "编辑框1|1|0|0|1|1|真|多行输入|1|10");
}

TEST(ComponentRecords, LookupByWholeName) {
    // 标签12 stands first on purpose: a lookup by prefix would answer 0 for 标签1.
    const std::vector<std::string> records{gb("标签12|2|标签|0|0|1|1|标签12|真|XXX"),
                                           gb("标签1|1|标签|0|0|1|1|标签1|真|XXX")};
    EXPECT_EQ(findRecordIndex(records, gb("标签1")), 1);
    EXPECT_EQ(findRecordIndex(records, gb("标签12")), 0);
    // A name that is the start of both records matches neither.
    EXPECT_EQ(findRecordIndex(records, gb("标签")), -1);
    EXPECT_EQ(findRecordIndex(records, gb("标签2")), -1);
    // The result points at the element inside the vector passed in, so it must not outlive that
    // vector.
    EXPECT_EQ(findRecord(records, gb("标签1")), &records[1]);
    EXPECT_EQ(findRecord({gb("标签12|2")}, gb("标签1")), nullptr);
}

// The index answers every name as the linear look-ups do, duplicates and
// entries without a "|" included.
TEST(ComponentRecords, IndexByNameFindsWhatTheLinearLookUpsFind) {
    // 标签1 and 组合框1 occur twice, and some entries have no "|", because these are the inputs where
    // an index and a linear search could part ways.
    const std::vector<std::string> entries{gb("标签12|2|甲"), gb("标签1|1|乙"), gb("标签1|3|丙"), gb("标签3"),
                                           gb("组合框1"), gb("组合框1|项目"), gb("组合框12|甲|")};
    // Two indexes are built over the same entries, because record and item-list lookups have
    // different rules; an entry without "|", for instance, is no item list.
    const RecordsByName records(entries, RecordsByName::Entries::Records);
    const RecordsByName lists(entries, RecordsByName::Entries::ItemLists);
    for (const char* name : {"标签1", "标签12", "标签3", "标签", "标签2", "组合框1", "组合框12", "组合框2", ""}) {
        SCOPED_TRACE(name);
        // Comparing pointers, not text, shows that the index picks the very same entry among
        // duplicates; both are null for an unknown name.
        EXPECT_EQ(records.find(gb(name)), findRecord(entries, gb(name)));
        const std::string* list = lists.find(gb(name));
        const std::optional<std::string> items = findComboItems(entries, gb(name));
        // This must stop the test on a mismatch, since the lines below read both results.
        ASSERT_EQ(list != nullptr, items.has_value());
        if (list) {
            // The index returns the whole entry, findComboItems just the text behind its first
            // "|", so the name is cut off before comparing.
            EXPECT_EQ(list->substr(list->find('|') + 1), *items);
        }
    }
}

TEST(ComponentRecords, ComboItemsByExactKey) {
    const std::vector<std::string> lists{gb("组合框12|甲|"), gb("组合框1|项目"), gb("组合框3")};
    EXPECT_EQ(findComboItems(lists, gb("组合框1")), gb("项目"));
    // Only the first bar separates name and items; the one that ends the list belongs to the
    // items.
    EXPECT_EQ(findComboItems(lists, gb("组合框12")), gb("甲|"));
    // An entry without a bar counts as no list, which differs from a list that is there but empty.
    EXPECT_EQ(findComboItems(lists, gb("组合框3")), std::nullopt);
    EXPECT_EQ(findComboItems(lists, gb("组合框2")), std::nullopt);
}

// Empty fields keep their place, so field numbers stay right, and an empty record has one empty
// field, not none.
TEST(ComponentRecords, FieldsSplitAtEveryBar) {
    EXPECT_EQ(recordFields("a||b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(recordFields(""), (std::vector<std::string>{""}));
}

// The index answers as the searches do: by handle first, then by whole name,
// the first record of either.
TEST(ComponentRecords, TheIndexFindsWhatTheSearchFinds) {
    // Handle 8 and the name 标签1 each occur twice, and one record has no bar at all.
    const std::vector<std::string> records{gb("标签12|7|a"), gb("标签1|8|b"), gb("标签1|9|c"), gb("单字段"),
                                           gb("标签3|8|d"), gb("标签5|")};
    const ComponentRecordIndex index(records);
    const std::pair<const char*, int32_t> queries[] = {{"标签1", 8},  {"标签1", 99}, {"标签12", 99}, {"标签3", 9},
                                                       {"单字段", 0}, {"标签5", 1},  {"标签4", 4},   {"标签", 7}};
    for (const auto& [name, handle] : queries)
        EXPECT_EQ(index.find(gb(name), handle), findComponentRecordIndex(records, gb(name), handle)) << name << handle;
    // No record has handle 99, so the name decides, and the first 标签1 is at 1.
    EXPECT_EQ(index.find(gb("标签1"), 99), 1);
    // Handle 9 belongs to the second 标签1 at 2, and it wins over the name's own record at 4.
    EXPECT_EQ(index.find(gb("标签3"), 9), 2);

    const std::vector<std::string> lists{gb("组合框12|甲|"), gb("组合框1|项目"), gb("组合框3"), gb("组合框1|乙")};
    // 组合框1 has two lists here, so the map and the search must agree on which one counts.
    const auto items = comboItemsByName(lists);
    for (const char* name : {"组合框1", "组合框12", "组合框3", "组合框2"}) {
        const auto it = items.find(gb(name));
        EXPECT_EQ(it == items.end() ? std::nullopt : std::optional<std::string>(it->second),
                  findComboItems(lists, gb(name))) << name;
    }
}

// A pasted record: the copy's own identity, place and size, the source's
// values; a source the property updaters ended with "|" keeps its values.
TEST(ComponentRecords, PastedRecordTakesTheSourcesValues) {
    // fresh is the record made for the new copy and source the one copied from. Which fields pass
    // over depends on the kind: a text block takes its last three, a label just its link, a table
    // the seven after its column count. If the source has another number of values, as in the last
    // case, the fresh record stays as it is.
    struct PasteCase {
        const char* name;
        ComponentKind kind;
        const char* fresh;
        const char* source;
        const char* expected;
    } const cases[] = {
        {"text block", K::TextBlock, "文本框2|9|5|6|7|8|真|#000000|默认|默认",
         "文本框1|3|1|2|3|4|真|#112233|楷体|5", "文本框2|9|5|6|7|8|真|#112233|楷体|5"},
        {"text block ending with a bar", K::TextBlock, "文本框2|9|5|6|7|8|真|#000000|默认|默认",
         "文本框1|3|1|2|3|4|真|#1122333359889|楷体|5|", "文本框2|9|5|6|7|8|真|#1122333359889|楷体|5|"},
        {"label keeps its own caption field", K::Label, "标签2|9|标签|5|6|7|8|你好|真|XXX",
         "标签1|3|标签1|1|2|3|4|别的|假|http://a", "标签2|9|标签|5|6|7|8|你好|真|http://a"},
        {"table keeps its own shape", K::Table, "表格2|9|5|6|7|8|25|70|3|4|1|1|1|#000000|#000000|#000000|#FFFFFF",
         "表格1|3|1|2|3|4|20|60|4|2|2|1|1|#000000|#000000|#000000|#00FF00",
         "表格2|9|5|6|7|8|25|70|3|4|2|1|1|#000000|#000000|#000000|#00FF00"},
        {"another layout", K::RectBar, "矩形条2|9|5|6|7|8|真|#FFFFFF", "矩形条1|3|1|2|3|4|真|#00FF00|x|y",
         "矩形条2|9|5|6|7|8|真|#FFFFFF"},
    };
    for (const PasteCase& c : cases)
        EXPECT_EQ(gbToUtf8(pastedRecord(c.kind, gb(c.fresh), gb(c.source))), c.expected) << c.name;
}

}  // namespace
}  // namespace tarvel
