// Record layouts as one table of field sources per kind.
#include "core/component_record.h"

#include "core/field_escape.h"
#include "platform/text.h"

#include <optional>
#include <string>

namespace tarvel {
namespace {

// Builds, splits, merges and searches the "|"-joined component records. A new record starts from
// its kind's layout, a list of field sources; fieldText turns each source into text and
// joinRecordFields escapes and joins them. recordFields goes the other way, and pastedRecord uses
// both to merge two records by position. The searches compare the name and handle fields as
// written, without unescaping, and the map-based look-ups keep the first entry of a repeated key,
// as the linear searches do.
enum class Src { Name, Handle, NameCell, Left, Top, Width, Height, Caption, Visible, InputMode,
                 RowHeight, ColWidth, RowCount, ColCount, Fixed };

struct Field {
    Src src;
    std::string fixed;  // GB2312

    // Not explicit, so that a layout row can write a field as {S::NameCell} or {S::Fixed, "1"}.
    Field(Src s, const char* fixedUtf8 = "") : src(s), fixed(gb(fixedUtf8)) {}
};

using Layout = std::vector<Field>;

// The rows stand in enum order because layout() picks them by kindIndex. A field's place in its
// row is its place in the record, so moving or adding one also shifts the counts in pastedRecord.
std::array<Layout, kKindCount> makeLayouts() {
    using S = Src;
    const Field name{S::Name}, h{S::Handle}, l{S::Left}, t{S::Top}, w{S::Width}, ht{S::Height},
        vis{S::Visible}, cap{S::Caption};
    const Field black{S::Fixed, "#000000"}, white{S::Fixed, "#FFFFFF"}, xxx{S::Fixed, "XXX"};
    return {{
        {name, h, {S::NameCell}, l, t, w, ht, cap, vis, xxx},
        {name, h, {S::NameCell}, l, t, w, ht, cap, vis, {S::Fixed, "普通按钮"}},
        {name, h, l, t, w, ht, vis, {S::InputMode}, {S::Fixed, "1"}, {S::Fixed, "10"}},
        {name, h, l, t, w, ht, vis, xxx, xxx, xxx},
        {name, h, l, t, w, ht, {S::RowHeight}, {S::ColWidth}, {S::RowCount}, {S::ColCount}, {S::Fixed, "1"},
         {S::Fixed, "1"}, {S::Fixed, "1"}, black, black, black, white},
        {name, h, l, t, w, ht, cap, vis},
        {name, h, l, t, w, ht, cap, vis},
        {name, h, l, t, w, ht, vis, {S::Fixed, "无标题"}},
        {name, h, l, t, w, ht, vis, {S::Fixed, "媒体地址"}, {S::Fixed, "1"}, {S::Fixed, "20"},
         {S::Fixed, "正常面板"}, {S::Fixed, "真"}, {S::Fixed, "假"}, {S::Fixed, "假"}},
        {name, h, l, t, w, ht, vis, black, {S::Fixed, "默认"}, {S::Fixed, "默认"}},
        {name, h, l, t, w, ht, vis, white},
    }};
}

const Layout& layout(ComponentKind kind) {
    // Built on the first call, so the fixed texts are converted once and not for each record.
    static const std::array<Layout, kKindCount> layouts = makeLayouts();
    return layouts[kindIndex(kind)];
}

// The name cell and the input mode come from the caller, the fixed texts from the layout, the
// other values from the component and its state.
std::string fieldText(const Field& f, ComponentKind kind, const ComponentState& s, std::string_view nameCell,
                      std::string_view inputMode) {
    switch (f.src) {
    case Src::Name: return numberedName(kind, s);
    case Src::Handle: return std::to_string(s.handle);
    case Src::NameCell: return std::string(nameCell);
    case Src::Left: return std::to_string(s.left);
    case Src::Top: return std::to_string(s.top);
    case Src::Width: return std::to_string(s.width);
    case Src::Height: return std::to_string(s.height);
    case Src::Caption: return s.caption;
    case Src::Visible: return truthText(s.visible);
    case Src::InputMode: return std::string(inputMode);
    case Src::RowHeight: return std::to_string(s.rowHeight);
    case Src::ColWidth: return std::to_string(s.colWidth);
    case Src::RowCount: return std::to_string(s.rowCount);
    case Src::ColCount: return std::to_string(s.colCount);
    case Src::Fixed: return f.fixed;
    }
    return {};
}

}  // namespace

std::vector<std::string> recordFields(std::string_view record) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t bar = record.find('|', start);
        // The split comes before the unescaping, so a "|" that an escape stands for cannot cut a
        // field in two. At the last field bar is npos, and substr takes all that is left: "a|b|"
        // gives "a", "b" and an empty field.
        fields.push_back(unescapeField(record.substr(start, bar == std::string_view::npos ? bar : bar - start)));
        if (bar == std::string_view::npos) return fields;
        start = bar + 1;
    }
}

std::string joinRecordFields(const std::vector<std::string>& fields) {
    std::string record;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) record += '|';
        // Escaping each field before the join leaves the bare "|" as separator alone, which
        // recordFields relies on.
        record += escapeFieldHolding(fields[i], {"|"});
    }
    return record;
}

std::string buildNewRecord(ComponentKind kind, const ComponentState& state, std::string_view nameCell,
                           std::string_view inputMode) {
    std::vector<std::string> fields;
    for (const Field& f : layout(kind)) fields.push_back(fieldText(f, kind, state, nameCell, inputMode));
    return joinRecordFields(fields);
}

std::string defaultRecord(ComponentKind kind, const ComponentState& state) {
    static const std::string singleLine = gb("单行输入");
    return buildNewRecord(kind, state, kindWord(kind), singleLine);
}

namespace {

// Without a "|" find gives npos, and the whole record is the name.
std::string_view nameField(std::string_view record) { return record.substr(0, record.find('|')); }

// The second field; none when the record has a single field.
std::optional<std::string_view> handleField(std::string_view record) {
    // "标签1|52|标签" gives "52". A record that ends at its first "|" gives an empty text, which is
    // not the same as none.
    const size_t bar = record.find('|');
    if (bar == std::string_view::npos) return std::nullopt;
    const std::string_view rest = record.substr(bar + 1);
    return rest.substr(0, rest.find('|'));
}

}  // namespace

int findRecordIndex(const std::vector<std::string>& records, std::string_view name) {
    for (size_t i = 0; i < records.size(); ++i)
        if (nameField(records[i]) == name) return static_cast<int>(i);
    return -1;
}

std::string pastedRecord(ComponentKind kind, std::string_view fresh, std::string_view source) {
    using K = ComponentKind;
    // The count of leading fields taken from the fresh record. For a label that is 0 to 8, name to
    // visible, leaving the hyperlink to the source; for a table 0 to 9, up to the column count;
    // for an edit box 0 to 6, leaving input mode, rows and columns.
    const size_t ownFrom = kind == K::Label || kind == K::Button ? 9 : kind == K::Table ? 10 : 7;
    const std::vector<std::string> own = recordFields(fresh);
    std::vector<std::string> fields = recordFields(source);
    // A record the property updaters wrote may end with a "|".
    const bool endsWithBar = fields.size() == own.size() + 1 && fields.back().empty();
    // An edit box has 10 fields: a source with 10, or with 11 and the last empty, is merged; any
    // other count would put values in the wrong places.
    if (fields.size() != own.size() && !endsWithBar) return std::string(fresh);
    // The check above makes fields at least as long as own, so the writes stay in range. An empty
    // last field is left alone, and the join writes its "|" again.
    for (size_t i = 0; i < ownFrom && i < own.size(); ++i) fields[i] = own[i];
    return joinRecordFields(fields);
}

// The handle is tried on all records before the name is tried on any, so a later record with the
// handle wins over an earlier one with the name.
int findComponentRecordIndex(const std::vector<std::string>& records, std::string_view name, int32_t handle) {
    const std::string handleText = std::to_string(handle);
    for (size_t i = 0; i < records.size(); ++i)
        if (handleField(records[i]) == handleText) return static_cast<int>(i);
    return findRecordIndex(records, name);
}

// The maps hold positions, so inserting, removing or reordering records makes the index stale.
ComponentRecordIndex::ComponentRecordIndex(const std::vector<std::string>& records) {
    for (size_t i = 0; i < records.size(); ++i) {
        // The first record of a handle or name is the one the searches find.
        if (const auto handle = handleField(records[i])) byHandle_.try_emplace(std::string(*handle), int(i));
        byName_.try_emplace(std::string(nameField(records[i])), int(i));
    }
}

int ComponentRecordIndex::find(std::string_view name, int32_t handle) const {
    // The same order as findComponentRecordIndex: the name counts only when no record carries the
    // handle.
    if (const auto it = byHandle_.find(std::to_string(handle)); it != byHandle_.end()) return it->second;
    const auto it = byName_.find(std::string(name));
    return it == byName_.end() ? -1 : it->second;
}

// The pointer leads into the caller's vector and lasts only until that vector changes.
const std::string* findRecord(const std::vector<std::string>& records, std::string_view name) {
    const int i = findRecordIndex(records, name);
    return i < 0 ? nullptr : &records[i];
}

std::unordered_map<std::string, std::string> comboItemsByName(const std::vector<std::string>& itemLists) {
    std::unordered_map<std::string, std::string> out;
    // Only the first "|" separates: "组合框1|a|b" gives the items "a|b" under "组合框1". An entry
    // without one is skipped.
    for (const std::string& list : itemLists)
        if (const size_t bar = list.find('|'); bar != std::string::npos)
            out.try_emplace(list.substr(0, bar), list.substr(bar + 1));
    return out;
}

std::optional<std::string> findComboItems(const std::vector<std::string>& itemLists, std::string_view name) {
    for (const std::string& list : itemLists) {
        const size_t bar = list.find('|');
        // A list with nothing after its "|" gives an empty text, while nullopt means that no list
        // has the name.
        if (bar != std::string::npos && std::string_view(list).substr(0, bar) == name) return list.substr(bar + 1);
    }
    return std::nullopt;
}

RecordsByName::RecordsByName(const std::vector<std::string>& entries, Entries kind) {
    byName_.reserve(entries.size());
    for (const std::string& e : entries) {
        const size_t bar = e.find('|');
        // An item list without its "|" names no combo box.
        if (bar == std::string::npos && kind == Entries::ItemLists) continue;
        // Key and value both point into the entries, with no text copied. For a record without "|"
        // bar is npos and the whole text is the key; emplace leaves an earlier entry of the same
        // name in place.
        byName_.emplace(std::string_view(e).substr(0, bar), &e);
    }
}

// Gives the whole entry, its name and "|" included, or nullptr when the name is not there.
const std::string* RecordsByName::find(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

}  // namespace tarvel
