// Pinyin initials of single characters.
#include "platform/pinyin.h"

#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

TEST(Pinyin, Initials) {
    struct Case { const char* utf8; std::string initial; };
    const Case cases[] = {
        {"表", "b"}, {"格", "g"}, {"中", "zh"}, {"程", "ch"}, {"是", "sh"}, {"字", "z"},
        {"词", "c"}, {"四", "s"}, {"爱", "a"}, {"一", "y"}, {"文", "w"}, {"按", "a"},
        {"钮", "n"}, {"标签", "b"}, {"绿", "l"}, {"颜", "y"}, {"色", "s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(pinyinInitial(gb(c.utf8)), c.initial);
        // Asked again, the table gives the same.
        EXPECT_EQ(pinyinInitial(gb(c.utf8)), c.initial);
    }
}

TEST(Pinyin, NonChineseGivesNothing) {
    const std::string cases[] = {"", "a", "Z", gb("＜"), gb("，"), gb("Ａ"), std::string("\xB1", 1)};
    for (const std::string& c : cases) {
        SCOPED_TRACE(c);
        EXPECT_EQ(pinyinInitial(c), "");
    }
}

}  // namespace
}  // namespace tarvel
