// Chinese page generation: the page frame, the page's events and the kind
// sections, driven by one table of the kinds in generation order.
#include "codegen/page_chinese.h"

#include "codegen/element_markup_chinese.h"
#include "codegen/event_code.h"
#include "core/design_fields.h"
#include "core/style_rule.h"
#include "platform/text.h"

namespace tarvel {
namespace {

// When a kind's last-event key turns its events on.
enum class EventTest { None, HasUnderscore, LongerThan };

struct ChineseSection {
    ComponentKind kind;
    EventTest test;
    size_t minLength;     // LongerThan: the key must be longer than this many bytes
    bool stubsAfterKind;  // text blocks and tables put every stub after their last block
};

constexpr ChineseSection kSections[] = {
    {ComponentKind::EditBox, EventTest::HasUnderscore, 0, false},
    {ComponentKind::Label, EventTest::None, 0, false},
    {ComponentKind::Button, EventTest::HasUnderscore, 0, false},
    {ComponentKind::RadioButton, EventTest::LongerThan, 8, false},
    {ComponentKind::CheckBox, EventTest::LongerThan, 8, false},
    {ComponentKind::ComboBox, EventTest::LongerThan, 8, false},
    {ComponentKind::TextBlock, EventTest::LongerThan, 8, true},
    {ComponentKind::PictureBox, EventTest::LongerThan, 8, false},
    {ComponentKind::Player, EventTest::LongerThan, 8, false},
    {ComponentKind::Table, EventTest::LongerThan, 6, true},
    {ComponentKind::RectBar, EventTest::None, 0, false},
};

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool withEvents(const ChineseSection& s, std::string_view rawKey) {
    if (s.test == EventTest::None) return false;
    const std::string key = withoutEventMark(rawKey);
    if (!startsWith(key, kindWord(s.kind))) return false;
    if (s.test == EventTest::HasUnderscore) return key.find('_') != std::string::npos;
    return key.size() > s.minLength;
}

struct Page {
    std::string style;
    std::string attributes;
    std::string body;
};

void addPageEvents(const PageDesign& design, const EventIndex& index, Page& page) {
    static const std::string projectCreated = gb("项目创建完毕");
    static const std::string projectCreatedLabel = gb("√ 项目创建完毕");
    const std::string& pageName = pageComponentName();
    const std::string key = withoutEventMark(design.pageEventKey);
    if (!startsWith(key, pageName) || key.find('_') == std::string::npos) return;
    if (key == pageName + "_" + projectCreated) return;
    for (std::string_view label : index.labelsOf(pageName)) {
        if (label == projectCreatedLabel) continue;
        page.attributes += chineseEventAttribute(label, design.title);
        page.body += handlerStub(design.title, CodeMode::Chinese);
    }
}

void addKind(const ChineseSection& s, const KindDesign& kind, const EventIndex& index, Page& page) {
    const bool events = withEvents(s, kind.eventKey);
    for (const ComponentDesign& c : kind.components) {
        const DesignFields f(c.designLine);
        const std::string_view owner = eventOwnerOf(c, f.ownerName());
        const std::string attributes = events ? buildEventAttributes(index, owner) : std::string();
        page.body += chineseElement(s.kind, {f, c, attributes});
        page.style += styleRuleOfDesignLine(s.kind, c.designLine, CodeMode::Chinese);
        if (events && !s.stubsAfterKind) appendHandlerStubs(page.body, index, owner, CodeMode::Chinese);
    }
    if (!events || !s.stubsAfterKind) return;
    for (const ComponentDesign& c : kind.components) {
        const std::string_view owner = eventOwnerOf(c, DesignFields(c.designLine).ownerName());
        appendHandlerStubs(page.body, index, owner, CodeMode::Chinese);
    }
}

}  // namespace

std::string buildPageTextChinese(const PageDesign& design) {
    static const std::string head = gb("<文件声明>\r\n<开头>\r\n<标题>");
    static const std::string titleEnd = gb("</标题>\r\n");
    static const std::string bodyLine = gb("</开头>\r\n<内容");
    static const std::string end = gb("</内容>\r\n</文件声明>\r\n");
    const EventIndex index(design.events());
    size_t components = 0;
    for (const KindDesign& k : design.kinds) components += k.components.size();
    Page page;
    page.style.reserve(components * 110);
    page.body.reserve(components * 200);
    addPageEvents(design, index, page);
    for (const ChineseSection& s : kSections) addKind(s, design.kind(s.kind), index, page);
    std::string out;
    out.reserve(page.style.size() + page.body.size() + 200);
    out += head + design.title + titleEnd;
    out += page.style;
    out += bodyLine + design.backgroundColourAttr + design.backgroundImageAttr + page.attributes + ">\r\n";
    out += page.body;
    out += end;
    return out;
}

}  // namespace tarvel
