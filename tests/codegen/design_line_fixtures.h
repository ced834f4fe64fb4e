// Chinese-mode design lines written by hand in the builders' field order,
// for the code-writer tests.
#pragma once

#include "core/page_design.h"
#include "platform/text.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace tarvel::test {

using Field = std::pair<const char*, const char*>;  // key, value (UTF-8)

// name "|qarnvet名称|" then " 句柄=handle" and every field as "$qarnvet& key=value".
inline std::string designLine(const char* name, std::initializer_list<Field> fields, const char* handle = "100") {
    std::string line = gb(name) + gb("|qarnvet名称|") + gb("$qarnvet& 句柄=") + handle;
    for (const Field& f : fields) line += "$qarnvet& " + gb(f.first) + "=" + gb(f.second);
    return line;
}

// A page text written in UTF-8 with LF line ends, as the generator writes it in GB2312 with CRLF.
inline std::string pageText(const char* utf8) { return gb(lfToCrlf(utf8)); }

inline std::string editBoxLine(const char* name, const char* mode, const char* content, const char* w = "100",
                               const char* h = "20") {
    return designLine(name, {{"左边", "8"}, {"上边", "16"}, {"宽度", w}, {"高度", h}, {"可视", "真"},
                             {"输入方式", mode}, {"行数", "3"}, {"列数", "10"}, {"内容", content}});
}

inline std::string labelLine(const char* name, const char* caption, const char* link) {
    return designLine(name, {{"名称", "标签"}, {"左边", "40"}, {"上边", "50"}, {"宽度", "120"}, {"高度", "24"},
                             {"值", caption}, {"可视", "真"}, {"网页地址", link}});
}

inline std::string buttonLine(const char* name, const char* caption, const char* type) {
    return designLine(name, {{"名称", "按钮"}, {"左边", "10"}, {"上边", "80"}, {"宽度", "80"}, {"高度", "30"},
                             {"值", caption}, {"可视", "真"}, {"按钮类型", type}});
}

inline std::string checkLine(const char* caption, const char* left = "20") {
    return designLine(caption, {{"左边", left}, {"上边", "120"}, {"宽度", "59"}, {"高度", "24"}, {"值", caption},
                                {"可视", "真"}});
}

inline std::string comboLine(const char* name, const char* title) {
    return designLine(name, {{"左边", "30"}, {"上边", "150"}, {"宽度", "100"}, {"高度", "20"}, {"可视", "真"},
                             {"值", title}});
}

inline std::string comboBlock(const char* name, const char* items) {
    return gb(name) + gb("qarnvet开始#￥%*") + gb(items) + gb("qarnvet结束#￥%*") + gb(name);
}

inline std::string textBlockLine(const char* name, const char* colour = "#000000", const char* face = "默认") {
    return designLine(name, {{"左边", "200"}, {"上边", "10"}, {"宽度", "45"}, {"高度", "48"}, {"可视", "真"},
                             {"颜色", colour}, {"字体", face}, {"大小", "默认"}});
}

inline std::string pictureLine(const char* name, const char* link) {
    return designLine(name, {{"左边", "250"}, {"上边", "60"}, {"宽度", "120"}, {"高度", "80"}, {"可视", "真"},
                             {"说明", "XXX"}, {"路径", "XXX"}, {"网页地址", link}});
}

inline std::string playerLine(const char* name, const char* style = "正常面板") {
    return designLine(name, {{"左边", "300"}, {"上边", "200"}, {"宽度", "200"}, {"高度", "50"}, {"可视", "真"},
                             {"路径", "媒体地址"}, {"开始时间", "1"}, {"音量", "20"}, {"风格", style},
                             {"自动播放", "真"}, {"循环播放", "假"}, {"隐藏画面", "假"}});
}

inline std::string tableLine(const char* name, const char* borderColour = "#000000") {
    return designLine(name, {{"左边", "5"}, {"上边", "260"}, {"宽度", "300"}, {"高度", "100"}, {"行高", "20"},
                             {"列宽", "60"}, {"行数", "2"}, {"列数", "2"}, {"边框", "1"}, {"间距", "1"},
                             {"距离", "1"}, {"边框颜色", borderColour}, {"左上颜色", "#000000"},
                             {"右下颜色", "#000000"}, {"背景颜色", "#FFFFFF"}});
}

inline std::string rectBarLine(const char* name, const char* colour) {
    return designLine(name, {{"左边", "400"}, {"上边", "10"}, {"宽度", "40"}, {"高度", "40"}, {"可视", "真"},
                             {"背景颜色", colour}});
}

inline ComponentDesign component(std::string line) {
    ComponentDesign c;
    c.designLine = std::move(line);
    return c;
}

inline std::vector<std::vector<std::string>> cells(std::initializer_list<std::initializer_list<const char*>> rows) {
    std::vector<std::vector<std::string>> out;
    for (const auto& row : rows) {
        out.emplace_back();
        for (const char* cell : row) out.back().push_back(gb(cell));
    }
    return out;
}

}  // namespace tarvel::test
