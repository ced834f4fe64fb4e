// Kind table; kind words converted to GB2312 once.
#include "core/component_kind.h"

#include "platform/text.h"

namespace tarvel {

// Gives each component kind its fixed data and turns GB2312 text back into a kind. kindInfo and
// kindWord index by the enum's number, so the table's rows must stand in enum order, while the
// look-ups by text walk the table and compare with the converted words. The tables and texts are
// function statics, built on first use, so the returned references stay good for the rest of the
// run.
const std::array<KindInfo, kKindCount>& kindTable() {
    static const std::array<KindInfo, kKindCount> table{{
        {ComponentKind::Label, "标签", "label", "系统标签", {696, 24, 32, 32}, 1},
        {ComponentKind::Button, "按钮", "button", "系统按钮", {696, 64, 32, 32}, 2},
        {ComponentKind::EditBox, "编辑框", "editBox", "系统编辑框", {696, 112, 32, 32}, 3},
        {ComponentKind::PictureBox, "图片框", "pictureBox", "系统图片框", {696, 152, 32, 24}, 4},
        {ComponentKind::Table, "表格", "table", "系统高级表格", {560, 80, 128, 96}, 5},
        {ComponentKind::RadioButton, "单选框", "radioButton", "系统单选框", {680, 184, 59, 24}, 6},
        {ComponentKind::CheckBox, "选择框", "checkBox", "系统选择框", {680, 216, 56, 24}, 7},
        {ComponentKind::ComboBox, "组合框", "comboBox", "系统组合框", {688, 240, 56, 20}, 8},
        {ComponentKind::Player, "播放器", "player", "系统播放器画板", {696, 272, 32, 24}, 9},
        {ComponentKind::TextBlock, "文本框", "textBlock", "系统文本框", {592, 216, 45, 48}, 10},
        {ComponentKind::RectBar, "矩形条", "rectBar", "系统矩形条", {568, 24, 40, 40}, 11},
    }};
    return table;
}

const KindInfo& kindInfo(ComponentKind kind) { return kindTable()[kindIndex(kind)]; }

const std::string& kindWord(ComponentKind kind) {
    static const auto words = [] {
        std::array<std::string, kKindCount> w;
        // Each word is stored under its row's own kind, and gb runs once per kind here, not at
        // every look-up.
        for (const auto& k : kindTable()) w[kindIndex(k.kind)] = gb(k.wordUtf8);
        return w;
    }();
    return words[kindIndex(kind)];
}

const std::array<ComponentKind, kKindCount>& boxOrder() {
    static const std::array<ComponentKind, kKindCount> order = [] {
        std::array<ComponentKind, kKindCount> o{};
        for (int i = 0; i < kKindCount; ++i) o[i] = static_cast<ComponentKind>(i);
        return o;
    }();
    return order;
}

const std::array<ComponentKind, kKindCount>& listOrder() {
    using K = ComponentKind;
    // A position in this list is not a kindIndex: Table has index 4 but stands at position 9.
    static const std::array<ComponentKind, kKindCount> order{
        K::Label,    K::Button, K::EditBox,   K::PictureBox, K::RadioButton, K::CheckBox,
        K::ComboBox, K::Player, K::TextBlock, K::Table,      K::RectBar};
    return order;
}

std::optional<ComponentKind> kindOfName(std::string_view gbName) {
    // No kind word begins another, so at most one row matches. The rest of the name is not looked
    // at: "标签12" gives Label, and a name shorter than the word fails the comparison.
    for (const auto& k : kindTable()) {
        const std::string& w = kindWord(k.kind);
        if (gbName.substr(0, w.size()) == w) return k.kind;
    }
    return std::nullopt;
}

std::optional<ComponentKind> kindOfWord(std::string_view gbWord) {
    // The whole text must match here, so "标签12" gives no kind.
    for (const auto& k : kindTable())
        if (gbWord == kindWord(k.kind)) return k.kind;
    return std::nullopt;
}

const std::string& pageComponentName() {
    static const std::string s = gb("开发窗口");
    return s;
}

const std::string& pageDesignName() {
    static const std::string s = gb("窗口1");
    return s;
}

}  // namespace tarvel
