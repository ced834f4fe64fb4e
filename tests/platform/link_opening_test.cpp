// What becomes of a shown page's way to a web address: the user's own click
// on a link opens it, other addresses in the click are asked about, and
// nothing opens without a click.
#include "platform/link_opening.h"

#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

TEST(LinkVerdict, OnlyTheLinkTheUserClickedOpensAtOnce) {
    const QUrl link("http://example.com/a?q=1"), other("http://evil.example/?d=secret");
    const UserClick none;
    const UserClick clicked{1000, link};
    const UserClick offLink{1000, QUrl()};
    UserClick opened = clicked;
    opened.opened = true;
    UserClick asked = clicked;
    asked.asked = true;
    const struct {
        const char* name;
        UserClick click;
        QUrl url;
        qint64 now;
        LinkVerdict verdict;
    } cases[] = {
        {"no click: a script's click, a timer, a location change", none, link, 5000, LinkVerdict::Refuse},
        {"the clicked link", clicked, link, 1100, LinkVerdict::Open},
        {"the clicked link at the end of the wait", clicked, link, 1000 + kUserClickMs, LinkVerdict::Open},
        {"long after the click", clicked, link, 1001 + kUserClickMs, LinkVerdict::Refuse},
        {"another address in the click", clicked, other, 1100, LinkVerdict::Ask},
        {"a click off any link, or a key", offLink, link, 1100, LinkVerdict::Ask},
        {"the clicked link a second time", opened, link, 1200, LinkVerdict::Ask},
        {"asked once already", asked, other, 1200, LinkVerdict::Refuse},
        {"asked about another, the clicked link still opens", asked, link, 1200, LinkVerdict::Open},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(linkVerdict(c.click, c.url, c.now), c.verdict);
    }
}

TEST(LinkVerdict, TheQuestionNamesTheAddressAndShortensALongOne) {
    const std::string question = linkQuestion(QUrl("https://example.org/b?x=1"));
    EXPECT_NE(question.find("https://example.org/b?x=1"), std::string::npos) << gbToUtf8(question);
    const std::string longQuestion = linkQuestion(QUrl("https://example.org/?d=" + QString(5000, 'a')));
    EXPECT_LT(longQuestion.size(), 500u);
    EXPECT_NE(longQuestion.find("https://example.org/?d=aaa"), std::string::npos);
    EXPECT_NE(longQuestion.find("5023"), std::string::npos) << gbToUtf8(longQuestion);
}

}  // namespace
}  // namespace tarvel
