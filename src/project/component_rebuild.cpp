// Components rebuilt from design lines: the line's values as plain data, then
// a copy of the kind's template with the saved place, caption and content.
#include "project/component_rebuild.h"

#include "core/component_record.h"
#include "core/design_line.h"
#include "core/field_escape.h"
#include "core/globals.h"
#include "properties/colour_text.h"
#include "properties/panel_edit.h"
#include "designer/canvas_table.h"
#include "designer/component_factory.h"
#include "designer/live_component.h"
#include "platform/text.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tarvel {
namespace {

using K = ComponentKind;

const std::string& nameSeparator() { return designNameMarker(); }

// An edit box's text comes from the side file, so its last field is not read.
int fieldsRead(K kind) { return designFieldCount(kind) - (kind == K::EditBox ? 1 : 0); }

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

int valueNumber(const std::vector<std::string>& values, int k) {
    return k >= 1 && k <= static_cast<int>(values.size()) ? leadingNumberClamped(values[static_cast<size_t>(k - 1)]) : 0;
}

using N = DesignNumber;

// Value k (numbered from 1) kept within what the designer takes; a value in
// range stays as read.
void clampValue(std::vector<std::string>& values, int k, DesignNumber range) {
    if (k < 1 || k > static_cast<int>(values.size())) return;
    std::string& value = values[static_cast<size_t>(k - 1)];
    const int number = leadingNumberClamped(value);
    if (const int taken = clampedDesignNumber(range, number); taken != number) value = std::to_string(taken);
}

}  // namespace

std::vector<std::string> clampedDesignValues(ComponentKind kind, std::vector<std::string> values) {
    const int g = designGeometryField(kind);
    for (const auto& [k, range] : {std::pair{g, N::Place}, {g + 1, N::Place}, {g + 2, N::Size}, {g + 3, N::Size}})
        clampValue(values, k, range);
    if (kind == K::Table)
        for (const auto& [k, range] : {std::pair{7, N::Size}, {8, N::Size}, {9, N::TableCount}, {10, N::TableCount}})
            clampValue(values, k, range);
    return values;
}

namespace {

// Where `key` last starts in `line`: its last byte found first, where a
// reverse search compares the whole key at every place of a long line.
size_t lastPlaceOf(std::string_view line, std::string_view key) {
    if (key.empty()) return line.rfind(key);
    for (size_t end = line.size(); end >= key.size();) {
        const auto* last = static_cast<const char*>(
            memrchr(line.data() + key.size() - 1, key.back(), end - (key.size() - 1)));
        if (!last) break;
        const size_t start = static_cast<size_t>(last - line.data()) + 1 - key.size();
        if (line.compare(start, key.size(), key) == 0) return start;
        end = start + key.size() - 1;
    }
    return std::string_view::npos;
}

// The code name a radio button's or check box's last field carries, when the
// line has one ("$qarnvet& 名称=单选框3" with a number after the kind word).
std::optional<std::pair<K, std::string>> trailingCodeName(std::string_view line) {
    const size_t at = lastPlaceOf(line, codeNameKey());
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view name = line.substr(at + codeNameKey().size());
    for (const K kind : {K::RadioButton, K::CheckBox}) {
        if (!startsWith(name, kindWord(kind))) continue;
        const std::string_view number = name.substr(kindWord(kind).size());
        if (number.empty() || number.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
        return std::pair{kind, std::string(number)};
    }
    return std::nullopt;
}

}  // namespace

std::optional<ComponentKind> designLineKind(std::string_view line) {
    // Every component line holds the name separator; a line without it is
    // some other text (an edit box's content, say) that starts with a kind word.
    if (line.find(nameSeparator()) == std::string_view::npos) return std::nullopt;
    if (const auto named = trailingCodeName(line)) return named->first;
    for (const K kind : listOrder())
        if (startsWith(line, kindWord(kind))) return kind;
    return std::nullopt;
}

std::string designLineNumberText(ComponentKind kind, std::string_view line, const std::string& field1) {
    if (const auto named = trailingCodeName(line); named && named->first == kind) return named->second;
    return componentNumberText(kind, field1);
}

int editBoxContinuationLines(const std::vector<std::string>& fields, const SideText& side,
                             const std::string& tag) {
    const int contentField = designFieldCount(K::EditBox);
    if (static_cast<int>(fields.size()) < contentField) return 0;
    const std::string& field = fields[static_cast<size_t>(contentField - 1)];
    const size_t eq = field.find('=');
    if (eq == std::string::npos || isEscapedField(std::string_view(field).substr(eq + 1))) return 0;
    const std::string content = side.blockContent(K::EditBox, tag);
    const std::string firstLine = content.substr(0, content.find("\r\n"));
    if (field.compare(eq + 1, std::string::npos, firstLine) != 0) return 0;
    int lines = 0;
    for (size_t at = content.find("\r\n"); at != std::string::npos; at = content.find("\r\n", at + 2)) ++lines;
    return lines;
}

std::vector<std::string> designLineValues(const std::vector<std::string>& fields, int count) {
    std::vector<std::string> values;
    for (int k = 1; k <= count; ++k) {
        const std::string field = k <= static_cast<int>(fields.size()) ? fields[static_cast<size_t>(k - 1)] : "";
        if (k == 1) {
            values.push_back(designLineName(field));
            continue;
        }
        const size_t eq = field.find('=');
        values.push_back(eq == std::string::npos ? field : unescapeField(field.substr(eq + 1)));
    }
    return values;
}

std::string componentNumberText(ComponentKind kind, const std::string& field1) {
    const std::string& word = kindWord(kind);
    const size_t at = field1.find(nameSeparator());
    const std::string name = at == std::string::npos ? field1 : field1.substr(0, at);
    return startsWith(name, word) ? name.substr(word.size()) : std::string();
}

std::string rebuiltRecord(const std::vector<std::string>& values, std::string_view codeName, int handle) {
    std::vector<std::string> fields = values;
    if (!fields.empty()) fields[0] = std::string(codeName);
    if (fields.size() > 1) fields[1] = std::to_string(handle);
    return joinRecordFields(fields);
}

namespace {

void shapeTable(CanvasTable& grid, const std::vector<std::string>& values, const SideText& side,
                const std::string& tag) {
    const int rowHeight = valueNumber(values, 7);
    const int colWidth = valueNumber(values, 8);
    grid.setRowCount(std::max(0, valueNumber(values, 9)));
    grid.setColumnCount(std::max(0, valueNumber(values, 10)));
    grid.setDefaultRowHeight(rowHeight);
    grid.setDefaultColumnWidth(colWidth);
    for (int r = 0; r < grid.rowCount(); ++r) grid.setRowHeight(r, rowHeight);
    for (int c = 0; c < grid.columnCount(); ++c) grid.setColumnWidth(c, colWidth);
    const auto rows = side.tableCells(tag);
    if (!rows) return;
    for (size_t r = 0; r < rows->size() && static_cast<int>(r) < grid.rowCount(); ++r)
        for (size_t c = 0; c < (*rows)[r].size() && static_cast<int>(c) < grid.columnCount(); ++c)
            grid.setText(static_cast<int>(r), static_cast<int>(c), fromGb((*rows)[r][c]));
}

// Caption, content, cells or colour: what the kind keeps on the control.
void writeContent(K kind, QWidget* w, const std::vector<std::string>& values, const SideText& side,
                  const std::string& tag) {
    switch (kind) {
    case K::Label:
    case K::Button: setControlText(w, values[7]); break;
    case K::RadioButton:
    case K::CheckBox: setControlText(w, values[0]); break;
    case K::EditBox: setControlText(w, side.blockContent(kind, tag)); break;
    // The text block's text comes back as it was saved: a line break added
    // here would grow the text at every save and open.
    case K::TextBlock: setControlText(w, side.blockContent(kind, tag)); break;
    case K::Table:
        if (CanvasTable* grid = canvasTableOf(w)) shapeTable(*grid, values, side, tag);
        break;
    case K::PictureBox: showPictureBoxPicture(w, values[8]); break;
    case K::RectBar: paintRectBar(w, colourOfColourText(values[7])); break;
    default: break;
    }
}

}  // namespace

void rebuildComponentFromDesignLine(const std::string& line, const std::vector<std::string>& fields,
                                    const SideText& side, LoadedComponentNumbers& numbers) {
    const std::optional<K> kind = designLineKind(line);
    if (!kind) return;
    const int count = fieldsRead(*kind);
    // A line that starts like a component but lacks the kind's fields is no
    // component line (an edit box's content, say).
    if (static_cast<int>(fields.size()) < designFieldCount(*kind)) return;
    const ControlRef ref = copyComponentTemplate(*kind);
    QWidget* w = controlWidget(ref);
    if (!w) return;
    KindModel& m = globals().kind(*kind);
    m.current = ref;
    m.controls.push_back(ref);
    const std::vector<std::string> values = clampedDesignValues(*kind, designLineValues(fields, count));
    const std::string tag = designLineNumberText(*kind, line, fields[0]);
    numbers[static_cast<size_t>(kindIndex(*kind))].push_back(leadingNumberClamped(tag));
    const int g = designGeometryField(*kind);
    w->setGeometry(valueNumber(values, g), valueNumber(values, g + 1), std::max(0, valueNumber(values, g + 2)),
                   std::max(0, valueNumber(values, g + 3)));
    setTag(w, tag);
    writeContent(*kind, w, values, side, tag);
    // Polished now, even on a hidden canvas, so the polish requests its
    // widgets queued can be swept off (see requeuePolishRequests).
    w->ensurePolished();
    w->show();
    if (*kind == K::ComboBox) {
        const std::string items = side.comboItems(tag);
        globals().comboBoxItemLists.push_back(kindWord(*kind) + tag + "|" + items);
        showComboItems(w, items);
    }
    m.records.push_back(rebuiltRecord(values, kindWord(*kind) + tag, handleOf(w)));
}

}  // namespace tarvel
