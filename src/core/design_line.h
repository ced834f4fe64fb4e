// Design lines and content blocks: the text form of every component that the
// page generators, the new-component emitters and the project file read.
//
// A line is the name, "|qarnvet名称|", then per field "$qarnvet&", a blank,
// the key, "=" and the value. Split at "$qarnvet&", field 1 is the name part
// and field 2 " 句柄=" handle; fields 3 on, per kind (Chinese key / English
// key where it differs; rN = record field N; geometry = 左边 上边 宽度 高度 /
// left top width height):
//   Label       3 名称 r3, 4-7 geometry, 8 值 caption, 9 可视, 10 网页地址 r10
//   Button      3 名称 r3, 4-7 geometry, 8 值 caption, 9 可视, 10 按钮类型 r10
//   EditBox     3-6 geometry, 7 可视, 8 输入方式 r8, 9 行数/rows r9, 10 列数/cols r10,
//               11 内容 the text (may hold CRLF)
//   PictureBox  3-6 geometry, 7 可视, 8 说明/alt r8, 9 路径/src r9, 10 网页地址 r10
//   Table       3-6 geometry, 7 行高, 8 列宽, 9 行数, 10 列数 (the grid's own),
//               11 边框/border r11, 12 间距/cellspacing r12, 13 距离/framespacing r13,
//               14 边框颜色/bordercolor r14, 15 左上颜色/bordercolorlight r15,
//               16 右下颜色/bordercolordark r16, 17 背景颜色/bgcolor r17 (no 可视)
//   RadioButton 3-6 geometry, 7 值 caption, 8 可视      (named by caption)
//   CheckBox    3-6 geometry, 7 值 caption, 8 可视      (named by caption)
//   ComboBox    3-6 geometry, 7 可视, 8 值/value r8
//   Player      3-6 geometry, 7 可视, 8 路径/src r8, 9 开始时间/starttime r9,
//               10 音量/volume r10, 11 风格/controls r11, 12 自动播放/autostart r12,
//               13 循环播放/loop r13, 14 隐藏画面/hidden r14
//   TextBlock   3-6 geometry, 7 可视, 8 颜色/color r8, 9 字体/face r9, 10 大小/size r10
//   RectBar     3-6 geometry, 7 可视, 8 背景颜色/background-color r8
// Content blocks (edit box, combo box, text block, table):
//   name "qarnvet开始#￥%*" content name "qarnvet结束#￥%*"   (combo box: the second
//   name after the end marker).
#pragma once

#include "core/code_mode.h"
#include "core/component_kind.h"
#include "core/component_state.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarvel {

struct DesignLines {
    std::vector<std::string> lines;   // one per control, in control-list order
    std::vector<std::string> blocks;  // the content blocks of the four block kinds
};

const std::string& designFieldSeparator();  // "$qarnvet&"
const std::string& designNameMarker();      // "|qarnvet名称|"
const std::string& contentStartMarker();    // "qarnvet开始#￥%*"
const std::string& contentEndMarker();      // "qarnvet结束#￥%*"

// A kind's line has this many fields (field 1, the name, counted); the
// geometry fields start at designGeometryField (left, top, width, height).
int designFieldCount(ComponentKind kind);
int designGeometryField(ComponentKind kind);
// The record field (counted from 1) holding the file the user chose for the
// component (a picture box's picture, a player's media), or 0 for kinds without one.
int chosenPathRecordField(ComponentKind kind);

// A name or value as the line holds it (core/field_escape.h): escaped when it
// holds "$qarnvet&" or "|qarnvet名称|", or, in a one-line field, CRLF.
std::string escapeDesignValue(std::string_view value, bool oneLine);
// One raw field as its readers see it: field 1's name, or the value after
// the first "=", unescaped.
std::string unescapeDesignField(std::string_view field, bool first);

// Fields numbered from 1 are the elements 0, 1, ... of the split, unescaped.
std::vector<std::string> splitDesignLine(std::string_view line);
// A field's value: everything after its first "=" (empty when it has none).
std::string_view designFieldValue(std::string_view field);
// The name before the first "|qarnvet名称|", unescaped; empty when there is none.
std::string designLineName(std::string_view line);

bool hasContentBlock(ComponentKind kind);

// One line from plain data. record: the component's record fields (ignored
// by radio buttons and check boxes).
std::string buildDesignLine(ComponentKind kind, const ComponentState& state, const std::vector<std::string>& record,
                            CodeMode mode);
// The last field of a radio button's or check box's line whose caption is not
// its code name: "$qarnvet& 名称=" and the code name follows.
const std::string& codeNameKey();
// A block's content as the side file holds it: escaped when it holds a
// marker (a combo box's items also when they hold a line break; a table's
// content is escaped cell by cell).
std::string escapeBlockContent(ComponentKind kind, std::string_view content);
// A table cell as its row holds it: escaped when it holds "-", a line break
// or a marker.
std::string escapeTableCell(std::string_view cell);
// content: the text, the combo items or tableContent().
std::string buildContentBlock(ComponentKind kind, std::string_view name, std::string_view content);
// Each cell followed by "-", every row's last by "-" and CRLF.
std::string tableContent(const ComponentState& state);

// A whole kind from plain data: records found by whole name (a component with
// none takes its kind's default record), combo items by exact key.
DesignLines buildDesignLines(ComponentKind kind, const std::vector<ComponentState>& components,
                             const std::vector<std::string>& records, const std::vector<std::string>& comboItemLists,
                             CodeMode mode);

}  // namespace tarvel
