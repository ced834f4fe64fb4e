// Design lines as one table of fields per kind.
#include "core/design_line.h"

#include "core/component_record.h"
#include "core/field_escape.h"
#include "platform/text.h"

namespace tarvel {
namespace {

// Writes components as design lines and content blocks, and takes lines apart again. specs lists
// the fields of a kind in order, fields turns them into ready key texts once, and buildDesignLine
// walks that list, taking each value from the live state or the stored record. Values that hold a
// separator are escaped on the way out, so readers can split the raw text first and unescape each
// piece afterwards. The field numbers other code asks for are derived from the same lists, so the
// order of a list is part of the text format.
enum class Src { Handle, Left, Top, Width, Height, Visible, Caption, Record, RowHeight, ColWidth, RowCount, ColCount };

// One field as the lists below write it. recordField counts from 1 and matters for Record and
// Visible; the other sources leave it 0.
struct FieldSpec {
    const char* keyCn;
    const char* keyEn;  // nullptr: the Chinese key in both modes
    Src src;
    int recordField = 0;
};

// A FieldSpec made ready for writing: both keys are complete texts with separator and "=", so
// building a line just appends them.
struct Field {
    std::string keyCn;
    std::string keyEn;
    Src src;
    int recordField;
    bool oneLine;  // the edit box's content alone keeps its line breaks
};

// The position in the returned list decides the field number: element 0 is field 2, because the
// name is field 1. Inserting or moving an entry renumbers the fields behind it for every reader.
std::vector<FieldSpec> specs(ComponentKind kind) {
    using K = ComponentKind;
    using S = Src;
    const std::vector<FieldSpec> geo{{"左边", "left", S::Left}, {"上边", "top", S::Top},
                                     {"宽度", "width", S::Width}, {"高度", "height", S::Height}};
    std::vector<FieldSpec> f{{"句柄", nullptr, S::Handle}};
    auto add = [&f](std::initializer_list<FieldSpec> more) { f.insert(f.end(), more); };
    // The record's 可视 field (labels and buttons keep it after the caption).
    const FieldSpec visible{"可视", nullptr, S::Visible, kind == K::Label || kind == K::Button ? 9 : 7};
    switch (kind) {
    case K::Label:
    case K::Button:
        // The record's name field stands before the geometry here, which moves left, top, width
        // and height to fields 4-7 instead of 3-6.
        add({{"名称", nullptr, S::Record, 3}});
        f.insert(f.end(), geo.begin(), geo.end());
        add({{"值", nullptr, S::Caption}, visible});
        add({kind == K::Label ? FieldSpec{"网页地址", nullptr, S::Record, 10} : FieldSpec{"按钮类型", nullptr, S::Record, 10}});
        // Returning now keeps the shared geometry insert below from adding the four fields a
        // second time.
        return f;
    default: break;
    }
    f.insert(f.end(), geo.begin(), geo.end());
    switch (kind) {
    case K::EditBox:
        add({visible, {"输入方式", nullptr, S::Record, 8}, {"行数", "rows", S::Record, 9}, {"列数", "cols", S::Record, 10},
             {"内容", nullptr, S::Caption}});
        break;
    case K::PictureBox:
        add({visible, {"说明", "alt", S::Record, 8}, {"路径", "src", S::Record, 9}, {"网页地址", nullptr, S::Record, 10}});
        break;
    case K::Table:
        add({{"行高", nullptr, S::RowHeight}, {"列宽", nullptr, S::ColWidth}, {"行数", nullptr, S::RowCount},
             {"列数", nullptr, S::ColCount}, {"边框", "border", S::Record, 11}, {"间距", "cellspacing", S::Record, 12},
             {"距离", "framespacing", S::Record, 13}, {"边框颜色", "bordercolor", S::Record, 14},
             {"左上颜色", "bordercolorlight", S::Record, 15}, {"右下颜色", "bordercolordark", S::Record, 16},
             {"背景颜色", "bgcolor", S::Record, 17}});
        break;
    case K::RadioButton:
    // Caption comes before visibility for these two kinds, so visibility is field 8, not 7 as in
    // the other kinds that have geometry at 3-6.
    case K::CheckBox: add({{"值", nullptr, S::Caption}, visible}); break;
    case K::ComboBox: add({visible, {"值", "value", S::Record, 8}}); break;
    case K::Player:
        add({visible, {"路径", "src", S::Record, 8}, {"开始时间", "starttime", S::Record, 9},
             {"音量", "volume", S::Record, 10}, {"风格", "controls", S::Record, 11},
             {"自动播放", "autostart", S::Record, 12}, {"循环播放", "loop", S::Record, 13},
             {"隐藏画面", "hidden", S::Record, 14}});
        break;
    case K::TextBlock:
        add({visible, {"颜色", "color", S::Record, 8}, {"字体", "face", S::Record, 9}, {"大小", "size", S::Record, 10}});
        break;
    case K::RectBar: add({visible, {"背景颜色", "background-color", S::Record, 8}}); break;
    default: break;
    }
    return f;
}

// The keys converted once; each field carries its "$qarnvet& key=" prefix.
const std::vector<Field>& fields(ComponentKind kind) {
    // Built on the first call and kept until the program ends, so the returned references stay
    // valid.
    static const auto table = [] {
        std::array<std::vector<Field>, kKindCount> t;
        for (const KindInfo& k : kindTable())
            for (const FieldSpec& s : specs(k.kind)) {
                const std::string cn = "$qarnvet& " + gb(s.keyCn) + "=";
                // A field without an English key gets the Chinese text in both slots, so callers
                // can pick by mode without a null test.
                const std::string en = s.keyEn ? "$qarnvet& " + std::string(s.keyEn) + "=" : cn;
                const bool oneLine = !(k.kind == ComponentKind::EditBox && s.src == Src::Caption);
                t[kindIndex(k.kind)].push_back({cn, en, s.src, s.recordField, oneLine});
            }
        return t;
    }();
    return table[kindIndex(kind)];
}

std::string fieldValue(const Field& f, const ComponentState& s, const std::vector<std::string>& record) {
    switch (f.src) {
    case Src::Handle: return std::to_string(s.handle);
    case Src::Left: return std::to_string(s.left);
    case Src::Top: return std::to_string(s.top);
    case Src::Width: return std::to_string(s.width);
    case Src::Height: return std::to_string(s.height);
    // The record can hide a component but not show it: a missing record field, or a text other
    // than the false word, leaves the decision to the live flag.
    case Src::Visible:
        // Every component shows on the canvas; a stored 可视=假 is the record's.
        if (f.recordField <= static_cast<int>(record.size()) && record[f.recordField - 1] == truthText(false))
            return truthText(false);
        return truthText(s.visible);
    case Src::Caption: return s.caption;
    case Src::Record:
        // A record that is too short yields an empty value. The key is still written, so the
        // fields after it keep their numbers.
        return f.recordField <= static_cast<int>(record.size()) ? record[f.recordField - 1] : std::string();
    case Src::RowHeight: return std::to_string(s.rowHeight);
    case Src::ColWidth: return std::to_string(s.colWidth);
    case Src::RowCount: return std::to_string(s.rowCount);
    case Src::ColCount: return std::to_string(s.colCount);
    }
    return {};
}

// These two kinds have no Record fields in their lists. With an empty record, their visibility
// comes from the live state alone.
bool readsRecord(ComponentKind kind) {
    return kind != ComponentKind::RadioButton && kind != ComponentKind::CheckBox;
}

// Looks up by kind word and number, not by componentName. A component without a record gets the
// defaults of its kind, built from its state.
std::vector<std::string> recordOf(ComponentKind kind, const ComponentState& s, const RecordsByName& records) {
    if (!readsRecord(kind)) return {};
    const std::string* r = records.find(numberedName(kind, s));
    return recordFields(r ? *r : defaultRecord(kind, s));
}

std::string blockContent(ComponentKind kind, const ComponentState& s, const RecordsByName& itemLists) {
    if (kind == ComponentKind::Table) return tableContent(s);
    if (kind == ComponentKind::ComboBox) {
        const std::string* list = itemLists.find(numberedName(kind, s));
        // The items follow the first "|" of the entry. If there is none, npos + 1 wraps to 0 and
        // the whole entry is taken. A combo box without an entry has empty content.
        return list ? list->substr(list->find('|') + 1) : std::string();
    }
    return s.caption;
}

}  // namespace

const std::string& designFieldSeparator() {
    static const std::string s = "$qarnvet&";
    return s;
}

const std::string& designNameMarker() {
    static const std::string s = gb("|qarnvet名称|");
    return s;
}

std::string escapeDesignValue(std::string_view value, bool oneLine) {
    // A line break in a one-line field would cut the design line in two for anyone reading line by
    // line, so it counts as a separator there.
    if (oneLine) return escapeFieldHolding(value, {designFieldSeparator(), designNameMarker(), "\r\n"});
    return escapeFieldHolding(value, {designFieldSeparator(), designNameMarker()});
}

// Expects a piece already split at the separator. An escaped name has its "|" encoded, so the
// first marker found is the real end of the name. For later fields the first "=" ends the key, and
// further "=" signs belong to the value.
std::string unescapeDesignField(std::string_view field, bool first) {
    if (first) {
        const size_t at = field.find(designNameMarker());
        if (at == std::string_view::npos || !isEscapedField(field)) return std::string(field);
        return unescapeField(field.substr(0, at)) + std::string(field.substr(at));
    }
    const size_t eq = field.find('=');
    if (eq == std::string_view::npos || !isEscapedField(field.substr(eq + 1))) return std::string(field);
    return std::string(field.substr(0, eq + 1)) + unescapeField(field.substr(eq + 1));
}

// A line with n separators gives n + 1 fields, so an empty line gives one empty field. Splitting
// comes before unescaping; the other way round, a separator inside a value would split it.
std::vector<std::string> splitDesignLine(std::string_view line) {
    const std::string& sep = designFieldSeparator();
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t at = line.find(sep, start);
        const std::string_view raw = line.substr(start, at == std::string_view::npos ? at : at - start);
        out.push_back(unescapeDesignField(raw, out.empty()));
        if (at == std::string_view::npos) return out;
        start = at + sep.size();
    }
}

std::string_view designFieldValue(std::string_view field) {
    const size_t eq = field.find('=');
    return eq == std::string_view::npos ? std::string_view() : field.substr(eq + 1);
}

std::string designLineName(std::string_view line) {
    const size_t at = line.find(designNameMarker());
    return at == std::string_view::npos ? std::string() : unescapeField(line.substr(0, at));
}

bool hasContentBlock(ComponentKind kind) {
    using K = ComponentKind;
    return kind == K::EditBox || kind == K::ComboBox || kind == K::TextBlock || kind == K::Table;
}

// The field list fixes the order and the mode picks the key. Missing values are written empty
// rather than left out, so a field number means the same in every line of a kind.
std::string buildDesignLine(ComponentKind kind, const ComponentState& state, const std::vector<std::string>& record,
                            CodeMode mode) {
    const std::string name = componentName(kind, state);
    std::string line = escapeDesignValue(name, true) + designNameMarker();
    for (const Field& f : fields(kind)) {
        line += mode == CodeMode::Chinese ? f.keyCn : f.keyEn;
        line += escapeDesignValue(fieldValue(f, state, record), f.oneLine);
    }
    // A radio button or check box goes by its caption; once that is not its
    // code name, a last field names it, so the reader knows kind and number.
    const std::string codeName = numberedName(kind, state);
    // For kinds not named by caption both names are equal and nothing is added. The extra field
    // comes last, so the numbers before it do not shift; designFieldCount does not include it.
    if (name != codeName) line += codeNameKey() + codeName;
    return line;
}

const std::string& contentStartMarker() {
    static const std::string s = gb("qarnvet开始#￥%*");
    return s;
}

const std::string& contentEndMarker() {
    static const std::string s = gb("qarnvet结束#￥%*");
    return s;
}

// The added 1 is the name, which has no entry in the list.
int designFieldCount(ComponentKind kind) { return static_cast<int>(fields(kind).size()) + 1; }

// Recognises the path by its full English key, prefix included: 9 for a picture box, 8 for a
// player. A change to the key text in fields must be made here too.
int chosenPathRecordField(ComponentKind kind) {
    for (const Field& f : fields(kind))
        if (f.src == Src::Record && f.keyEn == "$qarnvet& src=") return f.recordField;
    return 0;
}

int designGeometryField(ComponentKind kind) {
    const std::vector<Field>& f = fields(kind);
    // Index 0 is field 2, hence the 2 added: a label has Left at index 2 and gives 4, an edit box
    // has it at index 1 and gives 3.
    for (size_t i = 0; i < f.size(); ++i)
        if (f[i].src == Src::Left) return static_cast<int>(i) + 2;
    return 0;
}

// Content must not contain the markers that bound its block. Edit box and text block may keep
// their line breaks, while combo items may not.
std::string escapeBlockContent(ComponentKind kind, std::string_view content) {
    const std::string& start = contentStartMarker();
    const std::string& end = contentEndMarker();
    switch (kind) {
    case ComponentKind::Table: return std::string(content);  // its cells are escaped one by one
    case ComponentKind::ComboBox: return escapeFieldHolding(content, {start, end, "\r", "\n"});  // read line by line
    default: return escapeFieldHolding(content, {start, end});
    }
}

std::string buildContentBlock(ComponentKind kind, std::string_view name, std::string_view content) {
    const std::string& start = contentStartMarker();
    const std::string& end = contentEndMarker();
    std::string block(name);
    block += start;
    block += escapeBlockContent(kind, content);
    // The closing name and end marker swap places for a combo box, so a reader has to know the
    // kind to find the end of a block.
    if (kind == ComponentKind::ComboBox) return block + end + std::string(name);
    return block + std::string(name) + end;
}

// "-" closes a cell within a row, so "a-b" is stored as "%qarnvet%a%2Db".
std::string escapeTableCell(std::string_view cell) {
    return escapeFieldHolding(cell, {"-", "\r", "\n", contentStartMarker(), contentEndMarker()});
}

// The declared counts set the shape, not the stored cells. Two rows by two columns holding a, b
// and then just c give "a-b-" and "c--", each followed by CRLF.
std::string tableContent(const ComponentState& state) {
    std::string out;
    // Without columns each row would come out as a bare CRLF; the content is empty instead.
    if (state.colCount <= 0) return out;
    for (int r = 0; r < state.rowCount; ++r) {
        for (int c = 0; c < state.colCount; ++c) {
            // cells may have fewer rows or columns than the counts say; a missing cell is written
            // as empty, with its "-".
            if (r < static_cast<int>(state.cells.size()) && c < static_cast<int>(state.cells[r].size()))
                out += escapeTableCell(state.cells[r][c]);
            out += '-';
        }
        out += "\r\n";
    }
    return out;
}

// Starts with the separator, so splitDesignLine sees the code name as a field of its own.
const std::string& codeNameKey() {
    static const std::string key = designFieldSeparator() + gb(" 名称=");
    return key;
}

// Both lookups are built once and serve all components. For a kind with content blocks, blocks[i]
// belongs to lines[i]; for other kinds blocks stays empty.
DesignLines buildDesignLines(ComponentKind kind, const std::vector<ComponentState>& components,
                             const std::vector<std::string>& records, const std::vector<std::string>& comboItemLists,
                             CodeMode mode) {
    DesignLines out;
    const RecordsByName byName(records, RecordsByName::Entries::Records);
    const RecordsByName itemLists(comboItemLists, RecordsByName::Entries::ItemLists);
    for (const ComponentState& s : components) {
        out.lines.push_back(buildDesignLine(kind, s, recordOf(kind, s, byName), mode));
        if (hasContentBlock(kind))
            out.blocks.push_back(buildContentBlock(kind, componentName(kind, s), blockContent(kind, s, itemLists)));
    }
    return out;
}

}  // namespace tarvel
