// Component records: one "|"-joined text per component. Field order per kind
// (N the number, H the handle, geometry = left, top, width, height):
//   Label       name H nameCell geometry caption visible hyperlink("XXX")
//   Button      name H nameCell geometry caption visible buttonType("普通按钮")
//   EditBox     name H geometry visible inputMode rows("1") cols("10")
//   PictureBox  name H geometry visible description path hyperlink (all "XXX")
//   Table       name H geometry rowHeight colWidth rowCount colCount border("1")
//               cellSpacing("1") framePadding("1") borderColour lightBorderColour
//               darkBorderColour (all "#000000") background("#FFFFFF")   (no visible)
//   RadioButton name H geometry caption visible
//   CheckBox    name H geometry caption visible
//   ComboBox    name H geometry visible title("无标题")
//   Player      name H geometry visible path("媒体地址") startTime("1") volume("20")
//               style("正常面板") autoPlay("真") loop("假") hideVideo("假")
//   TextBlock   name H geometry visible colour("#000000") font("默认") size("默认")
//   RectBar     name H geometry visible colour("#FFFFFF")
#pragma once

#include "core/component_kind.h"
#include "core/component_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarvel {

// Splits at every "|" and unescapes each field; an empty text gives one
// empty field.
std::vector<std::string> recordFields(std::string_view record);
// The one record writer: the fields joined by "|", a field holding "|"
// escaped (core/field_escape.h), every other field as it is.
std::string joinRecordFields(const std::vector<std::string>& fields);

// The record a new component receives: nameCell is the property grid's name
// cell after the kind's loader ran (labels and buttons), inputMode the text of
// 输入方式组合框 (edit boxes).
std::string buildNewRecord(ComponentKind kind, const ComponentState& state, std::string_view nameCell,
                           std::string_view inputMode);
// The record of a component that has none: the new-record values, with the
// kind word as name cell and "单行输入" as input mode.
std::string defaultRecord(ComponentKind kind, const ComponentState& state);

// The first record whose name field is exactly the name (标签1 never finds
// 标签12's record); -1 when there is none.
int findRecordIndex(const std::vector<std::string>& records, std::string_view name);
const std::string* findRecord(const std::vector<std::string>& records, std::string_view name);
// The record of a pasted component: the fresh record's fields that its own
// control gives (name, handle, name cell, geometry, caption, visibility, a
// table's shape), the source's values for the rest (a trailing "|" kept);
// the fresh record when the source has another field count.
std::string pastedRecord(ComponentKind kind, std::string_view fresh, std::string_view source);

// The record of one component: the first carrying its window handle (a
// record read from a project file can be named by a caption), else the
// first named by its name; -1 when there is none.
int findComponentRecordIndex(const std::vector<std::string>& records, std::string_view name, int32_t handle);

// One kind's records indexed once, for a walk over many components: find
// gives what findComponentRecordIndex gives, while the records stay as they were.
class ComponentRecordIndex {
public:
    explicit ComponentRecordIndex(const std::vector<std::string>& records);
    int find(std::string_view name, int32_t handle) const;

private:
    std::unordered_map<std::string, int> byHandle_;
    std::unordered_map<std::string, int> byName_;
};

// The items of the combo box's item list ("组合框N|items"), found by exact key.
std::optional<std::string> findComboItems(const std::vector<std::string>& itemLists, std::string_view name);
// Every item list's items by its key, the first list of a key as findComboItems finds it.
std::unordered_map<std::string, std::string> comboItemsByName(const std::vector<std::string>& itemLists);

// Records or item lists indexed once by their name field, for many look-ups
// in one pass: find gives what findRecord (or, for item lists, the entry
// findComboItems reads) gives. The entries must outlive the index.
class RecordsByName {
public:
    enum class Entries { Records, ItemLists };
    RecordsByName(const std::vector<std::string>& entries, Entries kind);
    const std::string* find(std::string_view name) const;

private:
    std::unordered_map<std::string_view, const std::string*> byName_;
};

}  // namespace tarvel
