// The per-kind, per-mode rewrite table: one spec per kind and mode.
#include "codegen/property_rewrite_table.h"

#include "platform/text.h"

#include <array>
#include <initializer_list>

namespace tarvel {
namespace {

using Words = std::vector<std::string>;
using Change = RewriteChange;
constexpr RewriteRange kRule = RewriteRange::Rule;
constexpr RewriteRange kElement = RewriteRange::Element;

// Tries written as "test|key" or, when both are the same, "key".
std::vector<KeyTry> tries(std::initializer_list<const char*> utf8) {
    std::vector<KeyTry> out;
    for (const char* t : utf8) {
        const std::string s = gb(t);
        const size_t bar = s.find('|');
        out.push_back(bar == std::string::npos ? KeyTry{s, s} : KeyTry{s.substr(0, bar), s.substr(bar + 1)});
    }
    return out;
}

RewriteRow rule(const char* key, std::initializer_list<const char*> t, Change c = Change::Declaration) {
    return {gb(key), false, kRule, {}, tries(t), c};
}

RewriteRow element(const char* key, Words markers, std::initializer_list<const char*> t, Change c) {
    return {gb(key), false, kElement, std::move(markers), tries(t), c};
}

RewriteRow bare(const char* word, Change c) { return {gb(word), true, kElement, {}, {}, c}; }

// The position keys of the rule, and width and height where the rule holds them.
std::vector<RewriteRow> position(CodeMode mode) {
    if (mode == CodeMode::Chinese) return {rule("左边", {"左边:", "left:"}), rule("上边", {"上边:", "top:"})};
    return {rule("left", {"left:"}), rule("top", {"top:"})};
}

std::vector<RewriteRow> geometry(CodeMode mode) {
    std::vector<RewriteRow> rows = position(mode);
    if (mode == CodeMode::Chinese) {
        rows.push_back(rule("宽度", {"宽度:", "width:"}));
        rows.push_back(rule("高度", {"高度:", "height:"}));
    } else {
        rows.push_back(rule("width", {"width:"}));
        rows.push_back(rule("height", {"height:"}));
    }
    return rows;
}

std::vector<RewriteRow> operator+(std::vector<RewriteRow> a, const std::vector<RewriteRow>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

RewriterSpec geometryOnly(CodeMode mode) {
    RewriterSpec s;
    s.rows = geometry(mode);
    return s;
}

RewriterSpec label(CodeMode mode) {
    RewriterSpec s;
    const bool cn = mode == CodeMode::Chinese;
    s.findsElement = true;
    s.elementEnd = cn ? gbAll({"</定义元素>", "</DIV>"}) : gbAll({"</DIV>"});
    s.recordMarkers = cn ? gbAll({"<链接 ", "<A "}) : gbAll({"<A "});
    s.words.linkStart = s.recordMarkers;
    s.words.linkEnd = cn ? gbAll({"</链接>", "</A>"}) : gbAll({"</A>"});
    s.words.linkAttribute = cn ? tries({"超链接=", "href="}) : tries({"href="});
    s.words.linkOpen = gb(cn ? "<链接 超链接=" : "<A href=");
    s.words.linkClose = gb(cn ? "</链接>" : "</A>");
    s.rows = geometry(mode);
    s.rows.push_back({gb(cn ? "超链接" : "href"), false, kElement, {}, {}, Change::LabelLink});
    s.rows.push_back({gb("标题="), false, kElement, {}, {}, Change::LabelCaption});
    return s;
}

RewriterSpec button(CodeMode mode) {
    RewriterSpec s;
    const bool cn = mode == CodeMode::Chinese;
    s.findsElement = true;
    s.elementEnd = cn ? gbAll({"</定义元素>", "</DIV>"}) : gbAll({"</DIV>"});
    s.recordMarkers = cn ? gbAll({"<表单 ", "<FORM "}) : gbAll({"<FORM "});
    s.words.formDrop = gb(cn ? "<表单 " : "<FORM ");
    s.words.submitWord = gb(cn ? "提交按钮" : "Submit");
    s.words.formLine = gb(cn ? "<表单 名称=xxx 提交地址=xxx 方式=post > " : "<FORM name=xxx action=xxx method=post > ");
    s.words.inputLine = cn ? gbAll({"<输入域 ", "<INPUT "}) : gbAll({"<INPUT "});
    s.words.inputHead = gb(cn ? "<输入域 类型=" : "<INPUT type=");
    s.words.valueWord = gb(cn ? " 值=" : " value=");
    s.words.tailWord = gb(cn ? "样式=" : "style=");
    const Words input = s.words.inputLine;
    if (cn) {
        s.rows = position(mode) + std::vector<RewriteRow>{
            element("宽度", input, {"宽度:", "width:"}, Change::Declaration),
            element("高度", input, {"高度:", "height:"}, Change::Declaration),
            element("值", input, {"值=", "value="}, Change::Attribute),
            bare("普通按钮", Change::ButtonType), bare("提交按钮", Change::ButtonType),
            bare("撤销按钮", Change::ButtonType)};
    } else {
        s.rows = position(mode) + std::vector<RewriteRow>{
            element("width", input, {"width:"}, Change::Declaration),
            element("height", gbAll({"<输入域 ", "<INPUT "}), {"height:"}, Change::Declaration),
            element("value", input, {"value="}, Change::Attribute),
            bare("Button", Change::ButtonType), bare("Submit", Change::ButtonType),
            bare("Reset", Change::ButtonType)};
    }
    return s;
}

RewriterSpec editBox(CodeMode mode) {
    RewriterSpec s;
    const bool cn = mode == CodeMode::Chinese;
    s.findsElement = true;
    s.elementEnd = cn ? gbAll({"</定义元素>", "</DIV"}) : gbAll({"</DIV"});
    s.elementNeedsRule = true;
    RewriteWords& w = s.words;
    w.inputLine = cn ? gbAll({"<输入域 ", "<INPUT "}) : gbAll({"<INPUT "});
    w.inputHead = gb(cn ? "<输入域 类型=" : "<INPUT type=");
    w.tailWord = gb(cn ? "样式=" : "style=");
    w.textAreaOpen = cn ? gbAll({"<文字区块 ", "<TEXTAREA "}) : gbAll({"<TEXTAREA "});
    w.textAreaClose = cn ? gbAll({"</文字区块>", "</TEXTAREA>"}) : gbAll({"</TEXTAREA>"});
    w.textAreaDrop = gb(cn ? "</文字区块>" : "</TEXTAREA>");
    w.textAreaFrom = gb(cn ? "<输入域 " : "<INPUT ");
    w.textAreaHead = gb(cn ? "<文字区块 行数=" : "<TEXTAREA rows=");
    w.colsWord = gb(cn ? " 列数=" : " cols=");
    w.textAreaCloseLine = gb(cn ? "</文字区块>" : "</TEXTAREA>");
    if (cn) {
        s.rows = position(mode) + std::vector<RewriteRow>{
            element("宽度", {}, {"宽度:", "width:"}, Change::EditBoxSize).openingOnly(),
            element("高度", {}, {"高度:", "height:"}, Change::EditBoxSize),
            bare("单行输入", Change::EditBoxInput), bare("密码方式", Change::EditBoxInput),
            bare("多行输入", Change::EditBoxTextArea),
            element("行数", gbAll({"<文字区块 "}), {"行数="}, Change::EditBoxRowsCols),
            element("列数", gbAll({"<文字区块 "}), {"列数="}, Change::EditBoxRowsCols)};
    } else {
        s.rows = position(mode) + std::vector<RewriteRow>{
            element("width", {}, {"width:"}, Change::EditBoxSize).openingOnly(),
            element("height", {}, {"height:"}, Change::EditBoxSize),
            bare("Text", Change::EditBoxInput), bare("Password", Change::EditBoxInput),
            bare("TEXTAREA", Change::EditBoxTextArea),
            element("rows", gbAll({"<TEXTAREA "}), {"rows="}, Change::EditBoxRowsCols),
            element("cols", gbAll({"<TEXTAREA "}), {"cols="}, Change::EditBoxRowsCols)};
    }
    return s;
}

RewriterSpec pictureBox(CodeMode mode) {
    RewriterSpec s;
    const bool cn = mode == CodeMode::Chinese;
    s.findsElement = true;
    s.elementEnd = cn ? gbAll({"</定义元素>", "</DIV"}) : gbAll({"</DIV"});
    s.elementNeedsRule = true;
    RewriteWords& w = s.words;
    w.linkTest = cn ? gbAll({"<链接 "}) : gbAll({"<A "});
    w.linkStart = cn ? gbAll({"<链接 ", "<A "}) : gbAll({"<A "});
    w.linkEnd = cn ? gbAll({"</链接>", "</A>"}) : gbAll({"</A>"});
    w.linkAttribute = cn ? tries({"超链接=", "href="}) : tries({"href="});
    w.linkOpen = gb(cn ? "<链接 " : "<A ");
    w.linkClose = gb(cn ? "</链接>" : "</A>");
    w.linkOpenAfter = cn ? gbAll({"<定义元素 ", "<DIV "}) : gbAll({"<DIV "});
    w.linkCloseAfter = cn ? gbAll({"</图片>", "</IMG>"}) : gbAll({"</IMG>"});
    const Words image = cn ? gbAll({"<图片 ", "<IMG "}) : gbAll({"<IMG "});
    if (cn) {
        s.rows = position(mode) + std::vector<RewriteRow>{
            element("宽度", image, {"宽度=", "width="}, Change::Attribute),
            element("高度", image, {"高度=", "height="}, Change::Attribute),
            element("说明", image, {"说明=", "alt="}, Change::Attribute),
            element("路径", image, {"路径=", "src="}, Change::QuotedAttribute),
            element("超链接", {}, {}, Change::PictureLink)};
    } else {
        s.rows = position(mode) + std::vector<RewriteRow>{
            element("width", image, {"width="}, Change::Attribute),
            element("height", image, {"height="}, Change::Attribute),
            element("alt", image, {"alt="}, Change::Attribute),
            element("src", image, {"src="}, Change::QuotedAttribute),
            element("href", {}, {}, Change::PictureLink)};
    }
    return s;
}

// A Chinese title edit reaches option lines written with "标题=", "value=" or,
// as the Chinese generators write them, " 值=", which keeps its own key.
RewriteRow comboTitle() {
    RewriteRow row = element("标题", gbAll({"<选项 ", "<OPTION "}), {"标题=", "value="}, Change::Attribute);
    row.tries.push_back({gb(" 值="), gb("值="), gb("值=")});
    return row;
}

RewriterSpec comboBox(CodeMode mode) {
    const bool cn = mode == CodeMode::Chinese;
    RewriterSpec s;
    s.findsElement = true;
    s.elementEnd = cn ? gbAll({"</定义元素>", "</DIV"}) : gbAll({"</DIV>"});
    s.elementNeedsRule = cn;
    if (cn) {
        const Words list = gbAll({"<组合框 ", "<SELECT "});
        s.rows = position(mode) + std::vector<RewriteRow>{
            element("宽度", list, {"宽度:", "width:"}, Change::Declaration),
            element("高度", list, {"高度:", "height:"}, Change::Declaration),
            comboTitle()};
    } else {
        const Words list = gbAll({"<SELECT "});
        s.rows = position(mode) + std::vector<RewriteRow>{
            element("width", list, {"width:"}, Change::Declaration),
            element("height", list, {"height:"}, Change::Declaration),
            element("value", gbAll({"<OPTION "}), {"value="}, Change::Attribute)};
    }
    return s;
}

RewriterSpec rectBar(CodeMode mode) {
    RewriterSpec s;
    if (mode == CodeMode::Chinese) {
        s.rows = {rule("左边", {"左边|左边:", "left|left:"}), rule("上边", {"上边|上边:", "top|top:"}),
                  rule("宽度", {"宽度|宽度:", "width|width:"}), rule("高度", {"高度|高度:", "height|height:"}),
                  rule("背景颜色", {"背景颜色|背景颜色:", "background-color:"}, Change::DeclarationToSemicolon)};
    } else {
        s.rows = geometry(mode);
        s.rows.push_back(rule("background-color", {"background-color:"}, Change::DeclarationToSemicolon));
    }
    return s;
}

RewriterSpec textBlock(CodeMode mode) {
    const bool cn = mode == CodeMode::Chinese;
    RewriterSpec s;
    s.findsElement = true;
    s.elementEnd = cn ? gbAll({"</定义元素>", "</DIV"}) : gbAll({"</DIV>"});
    s.elementNeedsRule = true;
    if (cn) {
        const Words font = gbAll({"<设置文字 ", "<FONT "});
        s.rows = geometry(mode) + std::vector<RewriteRow>{
            element("颜色", font, {"颜色=", "color="}, Change::Attribute).onTagLineOnly(),
            element("字体", font, {"字体=", "face="}, Change::Attribute).onTagLineOnly(),
            element("大小", font, {"大小=", "size="}, Change::Attribute).onTagLineOnly()};
    } else {
        const Words font = gbAll({"<FONT "});
        s.rows = geometry(mode) + std::vector<RewriteRow>{
            element("color", font, {"color="}, Change::Attribute).onTagLineOnly(),
            element("face", font, {"face="}, Change::Attribute).onTagLineOnly(),
            element("size", font, {"size="}, Change::Attribute).onTagLineOnly()};
    }
    return s;
}

RewriterSpec table(CodeMode mode) {
    const bool cn = mode == CodeMode::Chinese;
    RewriterSpec s;
    s.findsElement = true;
    s.elementEnd = cn ? gbAll({"</定义元素>", "</DIV"}) : gbAll({"</DIV>"});
    s.elementNeedsRule = true;
    const Words tag = cn ? gbAll({"<表格 ", "<TABLE "}) : gbAll({"<TABLE "});
    const auto attr = [&](const char* key, std::initializer_list<const char*> t) {
        return element(key, tag, t, Change::Attribute).onTagLineOnly();
    };
    if (cn) {
        s.rows = {rule("左边", {"左边|左边:", "left:"}), rule("上边", {"上边|上边:", "top|top:"}),
                  attr("宽度", {"宽度=", "width="}), attr("高度", {"高度=", "height="}),
                  attr("边框=", {"边框=", "border="}), attr("间距=", {"间距=", "cellspacing="}),
                  attr("距离=", {"距离=", "framespacing="}), attr("边框颜色=", {"边框颜色=", "bordercolor="}),
                  attr("左上颜色=", {"左上颜色=", "bordercolorlight="}),
                  attr("右下颜色=", {"右下颜色=", "bordercolordark="}), attr("背景颜色=", {"背景颜色=", "bgcolor="})};
    } else {
        s.rows = position(mode) + std::vector<RewriteRow>{
            attr("width", {"width="}), attr("height", {"height="}), attr("border=", {"border="}),
            attr("cellspacing=", {"cellspacing="}), attr("framespacing=", {"framespacing="}),
            attr("bordercolor=", {"bordercolor="}), attr("bordercolorlight=", {"bordercolorlight="}),
            attr("bordercolordark=", {"bordercolordark="}), attr("bgcolor=", {"bgcolor="})};
    }
    return s;
}

RewriterSpec player(CodeMode mode) {
    const bool cn = mode == CodeMode::Chinese;
    RewriterSpec s;
    s.findsElement = true;
    s.elementEnd = gbAll({cn ? "</定义元素>" : "</DIV", "</DIV"});
    s.elementNeedsRule = true;
    const Words media = cn ? gbAll({"<多媒体 ", "<EMBED "}) : gbAll({"<EMBED "});
    const auto attr = [&](const char* key, std::initializer_list<const char*> t, Change c = Change::Attribute) {
        return element(key, media, t, c);
    };
    if (cn) {
        s.rows = position(mode) + std::vector<RewriteRow>{
            attr("宽度", {"宽度=", "width="}), attr("高度", {"高度=", "height="}),
            attr("路径", {"路径=", "src="}, Change::QuotedAttribute), attr("开始时间", {"开始时间=", "starttime="}),
            attr("音量", {"音量=", "volume="}), attr("风格", {"风格=", "controls="}),
            attr("自动播放", {"自动播放=", "autostart="}), attr("循环播放", {"循环播放=", "loop="}),
            attr("隐藏画面", {"隐藏画面=", "hidden="})};
    } else {
        s.rows = position(mode) + std::vector<RewriteRow>{
            attr("width", {"width="}), attr("height", {"height="}),
            attr("src", {"src="}, Change::QuotedAttribute), attr("starttime", {"starttime="}),
            attr("volume", {"volume="}), attr("controls", {"controls="}), attr("autostart", {"autostart="}),
            attr("loop", {"loop="}), attr("hidden", {"hidden="})};
    }
    return s;
}

RewriterSpec buildSpec(ComponentKind kind, CodeMode mode) {
    switch (kind) {
    case ComponentKind::Label: return label(mode);
    case ComponentKind::Button: return button(mode);
    case ComponentKind::EditBox: return editBox(mode);
    case ComponentKind::PictureBox: return pictureBox(mode);
    case ComponentKind::ComboBox: return comboBox(mode);
    case ComponentKind::RectBar: return rectBar(mode);
    case ComponentKind::TextBlock: return textBlock(mode);
    case ComponentKind::Table: return table(mode);
    case ComponentKind::Player: return player(mode);
    case ComponentKind::RadioButton:
    case ComponentKind::CheckBox: return geometryOnly(mode);
    }
    return geometryOnly(mode);
}

}  // namespace

const RewriterSpec& rewriterSpec(ComponentKind kind, CodeMode mode) {
    static const auto specs = [] {
        std::array<std::array<RewriterSpec, 2>, kKindCount> all;
        for (const KindInfo& info : kindTable()) {
            all[kindIndex(info.kind)][0] = buildSpec(info.kind, CodeMode::Chinese);
            all[kindIndex(info.kind)][1] = buildSpec(info.kind, CodeMode::English);
        }
        return all;
    }();
    return specs[kindIndex(kind)][mode == CodeMode::Chinese ? 0 : 1];
}

}  // namespace tarvel
