// The eleven designer component kinds and the page: one row per kind with
// its word, globals name, template and component-box entry.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tarvel {

// Declared in box order: the order of the component-box entries and of the
// creation test.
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

// A rectangle in canvas client coordinates.
struct CanvasRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct KindInfo {
    ComponentKind kind;
    const char* wordUtf8;          // kind word, UTF-8 as written; kindWord() gives GB2312
    const char* name;              // lowerCamel name used in the globals' names ("editBox")
    const char* templateName;      // the hidden template control on the canvas ("系统标签")
    CanvasRect templateGeometry;   // what a clicked (not dragged) component keeps
    int boxEntry;                  // 系统伪标签N
};

const std::array<KindInfo, kKindCount>& kindTable();
const KindInfo& kindInfo(ComponentKind kind);
// GB2312 kind word: "标签", "按钮", "编辑框" ...
const std::string& kindWord(ComponentKind kind);
inline int kindIndex(ComponentKind kind) { return static_cast<int>(kind); }

// Box order (the enum's) and list order (Table after TextBlock: the
// component list, the group selection and the design text).
const std::array<ComponentKind, kKindCount>& boxOrder();
const std::array<ComponentKind, kKindCount>& listOrder();

// The kind whose word the GB2312 name begins with.
std::optional<ComponentKind> kindOfName(std::string_view gbName);
// The kind whose word is exactly the text (a component-list item).
std::optional<ComponentKind> kindOfWord(std::string_view gbWord);

// The page as current component and in the design text.
const std::string& pageComponentName();  // "开发窗口"
const std::string& pageDesignName();     // "窗口1"

}  // namespace tarvel
