// Plain working copies of a hint list and a colour palette: the hint logic
// edits these, the controller mirrors them onto the widgets.
#pragma once

#include <QPoint>

#include <string>
#include <vector>

namespace tarvel {

struct HintItem {
    std::string text;  // GB2312
    int picture = 1;
    bool operator==(const HintItem&) const = default;
};

struct HintListModel {
    std::vector<HintItem> items;
    bool visible = false;
    QPoint pos;

    void clear() { items.clear(); }
    // A list shows itself whenever it gets an item.
    void append(std::string text, int picture) {
        items.push_back({std::move(text), picture});
        visible = true;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const HintItem& i : items) out.push_back(i.text);
        return out;
    }
};

struct PaletteModel {
    bool visible = false;
    QPoint pos;
};

}  // namespace tarvel
