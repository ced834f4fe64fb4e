// The English page: frame, page events and the kind sections, one loop over
// a table of kinds.
#include "codegen/page_english.h"

#include "codegen/element_markup_english.h"
#include "codegen/event_code.h"
#include "core/style_rule.h"
#include "platform/text.h"

#include <array>

namespace tarvel {
namespace {

using ElementWriter = std::string (*)(const DesignFields&, const ComponentDesign&, std::string_view);

std::string textBlockElement(const DesignFields& f, const ComponentDesign& c, std::string_view attributes) {
    return textBlockElementEnglish(f, c, attributes);
}

struct EnglishSection {
    ComponentKind kind;
    ElementWriter element;
    bool hasEvents;       // labels and rectangle bars never carry event code
    bool stubsAfterLast;  // stubs follow the kind's last block instead of each block
};

// The sections in the order they are written.
constexpr std::array<EnglishSection, kKindCount> kSections{{
    {ComponentKind::EditBox, editBoxElementEnglish, true, false},
    {ComponentKind::Label, labelElementEnglish, false, false},
    {ComponentKind::Button, buttonElementEnglish, true, false},
    {ComponentKind::RadioButton, radioButtonElementEnglish, true, false},
    {ComponentKind::CheckBox, checkBoxElementEnglish, true, false},
    {ComponentKind::ComboBox, comboBoxElementEnglish, true, false},
    {ComponentKind::TextBlock, textBlockElement, true, true},
    {ComponentKind::PictureBox, pictureBoxElementEnglish, true, false},
    {ComponentKind::Player, playerElementEnglish, true, false},
    {ComponentKind::Table, tableElementEnglish, true, true},
    {ComponentKind::RectBar, rectBarElementEnglish, false, false},
}};

// The kind's key names one of its components and an event after "_".
bool takesEventBranch(ComponentKind kind, const std::string& eventKey) {
    const std::string& word = kindWord(kind);
    return eventKey.compare(0, word.size(), word) == 0 && eventKey.size() > word.size() + 2;
}

struct PageParts {
    std::string style;
    std::string pageAttributes;
    std::string body;
};

void writePageEvents(const PageDesign& design, PageParts& out) {
    static const std::string page = pageComponentName();
    static const std::string createdOnly = page + "_" + gb("项目创建完毕");
    static const std::string createdLabel = gb("√ 项目创建完毕");
    const std::string key = withoutEventMark(design.pageEventKey);
    if (key.compare(0, page.size(), page) != 0 || key.find('_') == std::string::npos || key == createdOnly) return;
    const auto& keys = design.eventKeys;
    const auto& labels = design.eventLabels;
    for (size_t j = 0; j < keys.size() && j < labels.size(); ++j) {
        // Whole owner names: a component captioned 开发窗口1 keeps its events.
        if (eventKeyOwner(keys[j]) != page || labels[j] == createdLabel) continue;
        // A page event HTML has no name for keeps its Chinese attribute.
        const std::string attribute = englishEventAttribute(labels[j], design.title);
        out.pageAttributes += attribute.empty() ? chineseEventAttribute(labels[j], design.title) : attribute;
        out.body += handlerStub(design.title, CodeMode::English);
    }
}

void writeSection(const EnglishSection& s, const KindDesign& kind, const EventIndex& events, PageParts& out) {
    const bool withEvents = s.hasEvents && takesEventBranch(s.kind, withoutEventMark(kind.eventKey));
    std::vector<std::string> owners;
    for (const ComponentDesign& c : kind.components) {
        const DesignFields f(c.designLine);
        const std::string_view owner = eventOwnerOf(c, f.ownerName());
        const std::string attributes = withEvents ? buildEventAttributesEnglish(events, owner) : std::string();
        out.body += s.element(f, c, attributes);
        out.style += styleRuleOfDesignLine(s.kind, c.designLine, CodeMode::English);
        if (!withEvents) continue;
        if (s.stubsAfterLast)
            owners.emplace_back(owner);
        else
            appendHandlerStubs(out.body, events, owner, CodeMode::English);
    }
    for (const std::string& owner : owners) appendHandlerStubs(out.body, events, owner, CodeMode::English);
}

// " bgcolor" or " background" and the attribute from its "=" on.
std::string backgroundAttribute(const char* name, const std::string& attr) {
    if (attr.empty()) return {};
    return name + attr.substr(std::min<size_t>(9, attr.size()));
}

}  // namespace

std::string buildPageEnglish(const PageDesign& design) {
    PageParts parts;
    writePageEvents(design, parts);
    const EventIndex events(design.events());
    for (const EnglishSection& s : kSections) {
        const KindDesign& kind = design.kind(s.kind);
        if (!kind.components.empty()) writeSection(s, kind, events, parts);
    }
    std::string page = "<HTML>\r\n<HEAD>\r\n<TITLE>" + design.title + "</TITLE>\r\n" + parts.style;
    page += "</HEAD>\r\n<BODY" + backgroundAttribute(" bgcolor", design.backgroundColourAttr) +
            backgroundAttribute(" background", design.backgroundImageAttr) + parts.pageAttributes + ">\r\n";
    page += parts.body + "</BODY>\r\n</HTML>\r\n";
    return page;
}

}  // namespace tarvel
