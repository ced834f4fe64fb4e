// The property grid's row layout per component kind, with the panel editors
// each kind shows and the record each kind's updater builds: one table row
// per kind feeds the loaders, the updaters and the read-only warning.
#pragma once

#include "core/component_kind.h"
#include "properties/panel_editors.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

// Where a grid row's value (column 1) comes from when a loader fills it.
enum class RowValue { Fixed, Empty, Visible, Caption, RowHeight, ColWidth, RowCount, ColCount };

struct PropertyRow {
    const char* nameUtf8;
    RowValue value = RowValue::Fixed;
    const char* fixedUtf8 = "";
};

struct EditorStart {
    PanelEditor editor;
    const char* textUtf8 = "";  // combo boxes
    uint32_t colour = 0;        // colour pickers
};

// Where a record field comes from when an updater builds it.
enum class FieldSource {
    Name, Handle, NameCell, Left, Top, Width, Height, Caption, Visible,
    Row,        // grid row, column 1, unchanged
    RowOrXXX,   // grid row; "XXX" written there first when it is empty
    Combo,      // a panel combo box's text
    ColourRow,  // grid row's colour text and the picker's decimal value
    LiveRowCount, LiveColCount,
};

struct RecordField {
    FieldSource source;
    int row = 0;
    PanelEditor editor = PanelEditor::ComboItemsLabel;
};

struct KindLayout {
    ComponentKind kind;
    bool bareNameCell;               // name cell is the kind word alone
    std::vector<PropertyRow> rows;   // rows 6 on
    std::vector<int> warnedRows;     // rows the read-only warning beeps on
    std::vector<EditorStart> editors;
    std::vector<RecordField> record;
    bool recordEndsWithBar = false;
};

const KindLayout& kindLayout(ComponentKind kind);
// The grid row of the kind's 可视 row; 0 when the kind has none.
int visibleRow(const KindLayout& layout);

// The object a grid shows, told from its name cell: the kind whose word equals
// the cell's first six bytes (four for 表格).
std::optional<ComponentKind> kindOfNameCell(std::string_view nameCell);

// Page rows 6 to 10 and the page's two editors.
const std::vector<const char*>& pageRowNames();  // "标题" ... "窗口类名"
const std::vector<PanelEditor>& pageEditors();
const std::vector<int>& pageWarnedRows();

// Rows 0 to 5, shared by every object.
const std::vector<const char*>& commonRowNames();  // "属性", "名称", "左边" ...

}  // namespace tarvel
