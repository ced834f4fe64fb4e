// Kind words in GB2312, converted once.
#include "designer/component_kind.h"

#include "platform/text.h"

namespace tarvel {

const std::array<KindInfo, kKindCount>& kindTable() {
    static const std::array<KindInfo, kKindCount> table{{
        {ComponentKind::Label, "标签", "label"},
        {ComponentKind::Button, "按钮", "button"},
        {ComponentKind::EditBox, "编辑框", "editBox"},
        {ComponentKind::PictureBox, "图片框", "pictureBox"},
        {ComponentKind::Table, "表格", "table"},
        {ComponentKind::RadioButton, "单选框", "radioButton"},
        {ComponentKind::CheckBox, "选择框", "checkBox"},
        {ComponentKind::ComboBox, "组合框", "comboBox"},
        {ComponentKind::Player, "播放器", "player"},
        {ComponentKind::TextBlock, "文本框", "textBlock"},
        {ComponentKind::RectBar, "矩形条", "rectBar"},
    }};
    return table;
}

const KindInfo& kindInfo(ComponentKind kind) { return kindTable()[kindIndex(kind)]; }

const std::string& kindWord(ComponentKind kind) {
    static const auto words = [] {
        std::array<std::string, kKindCount> w;
        for (const auto& k : kindTable()) w[kindIndex(k.kind)] = gb(k.wordUtf8);
        return w;
    }();
    return words[kindIndex(kind)];
}

std::optional<ComponentKind> kindOfName(std::string_view gbName) {
    for (const auto& k : kindTable()) {
        const std::string& w = kindWord(k.kind);
        if (gbName.substr(0, w.size()) == w) return k.kind;
    }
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
