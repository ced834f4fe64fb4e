// The finders behind a reference tree selection and the dispatch that runs them in order.
#include "reference/reference_finders.h"

#include "platform/text.h"
#include "reference/js_reference.h"
#include "reference/reference_data.h"

#include <functional>
#include <utility>
#include <vector>

namespace tarvel {

namespace {

const std::string kCrlf = "\r\n";

// A list by family prefix and key; nothing when the family has no such key.
InfoText entryFrom(const std::string& prefix, const std::string& key, const std::string& itemText) {
    const std::string& list = referenceList(prefix + key);
    if (list.empty()) return std::nullopt;
    return referenceEntryText(list, itemText);
}

// The category each category-and-tag list belongs to.
std::string categoryTagList(const std::string& category, const std::string& tag) {
    static const std::vector<std::pair<std::string, std::string>> headings = [] {
        std::vector<std::pair<std::string, std::string>> out;
        for (const char* h : {"一号", "二号", "三号", "四号", "五号", "六号"}) out.push_back({gb(h), gb("heading")});
        for (const auto& [t, c] : std::vector<std::pair<const char*, const char*>>{
                 {"图片", "图形标记"}, {"链接", "链接标记"}, {"基准", "链接标记"}, {"设置文字", "字体标记"}})
            out.push_back({gb(t), gb(c)});
        return out;
    }();
    static const std::string fontCategory = gb("字体标记");
    for (const auto& [t, c] : headings) {
        if (t != tag) continue;
        if (c == gb("heading")) return category == fontCategory ? c : std::string();
        return category == c ? tag : std::string();
    }
    return {};
}

struct ValueKey {
    std::string tag, attribute, list;
};

const std::vector<ValueKey>& valueKeys() {
    static const std::vector<ValueKey> keys = [] {
        const std::vector<std::tuple<const char*, const char*, const char*>> rows = {
            {"输入域", "类型", "input types"},        {"表格", "水平位置", "horizontal positions"},
            {"表格", "垂直位置", "vertical positions"}, {"表格列", "水平位置", "horizontal positions"},
            {"表格列", "垂直位置", "vertical positions"}, {"表格行", "水平位置", "horizontal positions"},
            {"表格行", "垂直位置", "vertical positions"}, {"表格标题", "水平位置", "horizontal positions"},
            {"表格标题", "垂直位置", "vertical positions"}, {"多媒体", "循环播放", "repeat play"},
            {"多媒体", "隐藏画面", "hidden panel"},     {"多媒体", "风格", "player style"},
            {"多媒体", "水平位置", "horizontal positions"}, {"背景声音", "播放", "automatic start"},
            {"背景声音", "循环播放", "repeat play"},    {"框架设定", "显示边框", "frame border"},
            {"框窗设定", "显示滚动条", "scrolling"},    {"页内框架", "显示边框", "frame border"},
            {"页内框架", "显示滚动条", "scrolling"},    {"水平线", "水平位置", "horizontal positions"},
            {"一号", "水平位置", "horizontal positions"}, {"二号", "水平位置", "horizontal positions"},
            {"三号", "水平位置", "horizontal positions"}, {"四号", "水平位置", "horizontal positions"},
            {"五号", "水平位置", "horizontal positions"}, {"六号", "水平位置", "horizontal positions"},
            {"定义元素", "水平位置", "horizontal positions"}, {"图片", "水平位置", "horizontal positions"},
        };
        std::vector<ValueKey> out;
        for (const auto& [t, a, l] : rows) out.push_back({gb(t), gb(a), l});
        return out;
    }();
    return keys;
}

}  // namespace

std::string framedReferenceLine(const std::string& line) {
    return gb("系统核心库：") + kCrlf + kCrlf + line + kCrlf + kCrlf + "   " + referenceCredit();
}

std::string referenceEntryText(const std::string& list, const std::string& itemText) {
    for (const std::string& line : splitLines(list))
        if (line.compare(0, itemText.size(), itemText) == 0 && line.size() >= itemText.size())
            return framedReferenceLine(line);
    return framedReferenceLine({});
}

InfoText htmlTagHelp(const ReferenceSelection& s) { return entryFrom("H:", s.parent, s.text); }

InfoText treeListHelp(const ReferenceSelection& s) { return entryFrom("K:", s.parent, s.text); }

InfoText cssPropertyGroupHelp(const ReferenceSelection& s) { return entryFrom("S:", s.parent, s.text); }

InfoText cssSelectorHelp(const ReferenceSelection& s) {
    const std::string& text = referenceList("T:" + s.text);
    if (text.empty()) return std::nullopt;
    return text;
}

InfoText htmlAttributeHelp(const ReferenceSelection& s) {
    if (s.parent == gb("无序列表")) return referenceList(gb("无序列表"));
    if (InfoText t = entryFrom("A:", s.parent, s.text)) return t;
    for (const ReferencePairEntry& e : referencePairEntries())
        if (e.tag == s.parent && e.attribute == s.text) return framedReferenceLine(e.line);
    const std::string list = categoryTagList(s.grandparent, s.parent);
    if (list.empty()) return std::nullopt;
    return entryFrom("C:", list, s.text);
}

InfoText componentPropertyHelp(const ReferenceSelection& s) { return entryFrom("P:", s.parent, s.text); }

InfoText cssValueHelp(const ReferenceSelection& s) { return entryFrom("W:", s.parent, s.text); }

InfoText htmlAttributeValueHelp(const ReferenceSelection& s) {
    for (const ValueKey& k : valueKeys())
        if (k.tag == s.grandparent && k.attribute == s.parent) return entryFrom("V:", k.list, s.text);
    return std::nullopt;
}

InfoText referenceHelpFor(const ReferenceSelection& s) {
    static const std::string js = "Javascript";
    if (s.parent == js || s.grandparent == js) return jsReferenceHelp(s.text, s.parent);
    using Finder = InfoText (*)(const ReferenceSelection&);
    std::vector<Finder> finders;
    if (s.grandparent == "HTML") finders.push_back(htmlTagHelp);
    finders.push_back(treeListHelp);
    if (s.level == 3) finders.insert(finders.end(), {cssPropertyGroupHelp, cssSelectorHelp});
    if (s.level == 4) finders.insert(finders.end(), {htmlAttributeHelp, componentPropertyHelp, cssValueHelp});
    if (s.level == 5) finders.push_back(htmlAttributeValueHelp);
    InfoText shown;
    for (Finder f : finders)
        if (InfoText t = f(s)) shown = std::move(t);  // a later write replaces an earlier one
    return shown;
}

}  // namespace tarvel
