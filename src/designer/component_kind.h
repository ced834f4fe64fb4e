// The eleven designer component kinds and the page, with the words their
// component names begin with.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tarvel {

enum class ComponentKind {
    Label,
    Button,
    EditBox,
    PictureBox,
    Table,
    RadioButton,
    CheckBox,
    ComboBox,
    Player,
    TextBlock,
    RectBar,
};
constexpr int kKindCount = 11;

struct KindInfo {
    ComponentKind kind;
    const char* wordUtf8;  // kind word, UTF-8 as written; kindWord() gives GB2312
    const char* name;      // lowerCamel name used in the globals' names ("editBox")
};

const std::array<KindInfo, kKindCount>& kindTable();
const KindInfo& kindInfo(ComponentKind kind);
// GB2312 kind word: "标签", "按钮", "编辑框" ...
const std::string& kindWord(ComponentKind kind);
inline int kindIndex(ComponentKind kind) { return static_cast<int>(kind); }

// The kind whose word the GB2312 name begins with.
std::optional<ComponentKind> kindOfName(std::string_view gbName);

// The page as current component and in the design text.
const std::string& pageComponentName();  // "开发窗口"
const std::string& pageDesignName();     // "窗口1"

}  // namespace tarvel
