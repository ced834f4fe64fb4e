// The per-kind geometry table.
#include "codegen/geometry_table.h"

#include "platform/text.h"

#include <array>

namespace tarvel {
namespace {

using K = ComponentKind;

std::array<GeometryKind, kKindCount> buildTable() {
    std::array<GeometryKind, kKindCount> t{};
    auto set = [&t](K k, SizePlace p, std::vector<const char*> cn, std::vector<std::string> en) {
        GeometryKind& g = t[static_cast<size_t>(k)];
        g.size = p;
        for (const char* c : cn) g.chineseOpeners.push_back(gb(c));
        g.englishOpeners = std::move(en);
    };
    set(K::Label, SizePlace::Rule, {}, {});
    set(K::RadioButton, SizePlace::Rule, {}, {});
    set(K::CheckBox, SizePlace::Rule, {}, {});
    set(K::TextBlock, SizePlace::Rule, {}, {});
    set(K::RectBar, SizePlace::Rule, {}, {});
    set(K::Button, SizePlace::InlineStyle, {"<输入域 "}, {"<INPUT "});
    set(K::EditBox, SizePlace::InlineStyle, {"<输入域 ", "<文字区块 "}, {"<INPUT ", "<TEXTAREA "});
    set(K::ComboBox, SizePlace::InlineStyle, {"<组合框 "}, {"<SELECT "});
    set(K::PictureBox, SizePlace::Attributes, {"<图片 "}, {"<IMG "});
    set(K::Player, SizePlace::Attributes, {"<多媒体 "}, {"<EMBED "});
    set(K::Table, SizePlace::Attributes, {"<表格 "}, {"<TABLE "});
    return t;
}

}  // namespace

const GeometryKind& geometryKind(ComponentKind kind) {
    static const std::array<GeometryKind, kKindCount> table = buildTable();
    return table[static_cast<size_t>(kind)];
}

std::vector<std::string> tagOpeners(ComponentKind kind, CodeMode mode) {
    const GeometryKind& g = geometryKind(kind);
    std::vector<std::string> out = g.englishOpeners;
    if (mode == CodeMode::Chinese) out.insert(out.begin(), g.chineseOpeners.begin(), g.chineseOpeners.end());
    return out;
}

}  // namespace tarvel
