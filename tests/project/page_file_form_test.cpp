// What a plain file reads as, and the bytes it is written back as.
#include "project/page_file_form.h"

#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

// For refused bytes form and lineEnds are left empty in the table and are not compared.
struct Case {
    const char* name;
    std::string bytes;
    bool text;
    FileForm form;
    LineEnds lineEnds;
};

// Plain ASCII is valid in both encodings and is reported as PlainGb, and so is an empty file. One
// CRLF is enough to make a mixed file CRLF. The NUL row passes its length, since the string would
// otherwise end after "a".
const Case kCases[] = {
    {"empty", "", true, FileForm::PlainGb, LineEnds::Crlf},
    {"ascii with tab and crlf", "a\tb\r\nc\r\n", true, FileForm::PlainGb, LineEnds::Crlf},
    {"lf only", "a\nb\n", true, FileForm::PlainGb, LineEnds::Lf},
    {"cr only", "a\rb\r", true, FileForm::PlainGb, LineEnds::Cr},
    {"mixed keeps crlf", "a\r\nb\nc", true, FileForm::PlainGb, LineEnds::Crlf},
    {"gb18030", gb("左边: 1px;\n中文\n"), true, FileForm::PlainGb, LineEnds::Lf},
    {"utf-8", "a { content: \"中文 ☃\"; }\n", true, FileForm::PlainUtf8, LineEnds::Lf},
    {"nul", std::string("a\0b", 3), false, {}, {}},
    {"escape", "a\x1b[0m", false, {}, {}},
    {"delete", "a\x7f", false, {}, {}},
    {"form feed", "a\x0c", false, {}, {}},
    {"neither utf-8 nor gb18030", "abc \x80 def \xff", false, {}, {}},
    {"cut gb character", "abc\xd6", false, {}, {}},
};

TEST(PlainText, TextIsReadWithItsFormAndLineEndsAndAnythingElseIsRefused) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::optional<PlainText> plain = readPlainText(c.bytes);
        // Has to hold before the value is used, so a mismatch ends the test here.
        ASSERT_EQ(plain.has_value(), c.text);
        if (!plain) continue;
        EXPECT_EQ(plain->form, c.form);
        EXPECT_EQ(plain->lineEnds, c.lineEnds);
        // Shown with CRLF as the editor holds it, written back as it came
        // (the mixed file alone becomes CRLF throughout).
        const std::string written = plainBytes(withCrlfLineEnds(plain->utf8), plain->form, plain->lineEnds);
        // The LF row shows the round trip: "a\nb\n" is held as "a\r\nb\r\n" and written as
        // "a\nb\n" again.
        EXPECT_EQ(written, std::string(c.name) == "mixed keeps crlf" ? "a\r\nb\r\nc" : c.bytes);
    }
}

TEST(PlainText, RandomBytesAreNoText) {
    // The fixed seed makes the bytes the same on each run; the first step gives 3554416254, of
    // which bits 16 to 23 are the byte 0xDC.
    uint32_t seed = 12345;
    std::string bytes;
    for (int i = 0; i < 300; ++i) {
        seed = seed * 1103515245u + 12345u;
        bytes += static_cast<char>(seed >> 16);
    }
    EXPECT_FALSE(readPlainText(bytes));
}

}  // namespace
}  // namespace tarvel
