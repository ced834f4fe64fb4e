// The escape form: separator-free values untouched, every other value back
// byte for byte, damaged escapes read without harm.
#include "core/component_record.h"
#include "core/design_fields.h"
#include "core/design_line.h"
#include "core/field_escape.h"
#include "component_states.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

using K = ComponentKind;

// Checks that a component's value survives storage in a bar-separated record and in a design line,
// even when it holds the separators of those forms. Values go in through joinRecordFields or
// buildDesignLines, which put %qarnvet% in front and write the risky bytes as %XX where needed,
// and come back through recordFields, splitDesignLine or DesignFields. The tests look at the
// written text as well as the value read back, because a value left plain must not gain the
// prefix.
struct FormCase {
    const char* name;
    std::string value;    // GB2312
    std::string written;  // as the record writer puts it
};

TEST(FieldEscape, RecordFieldsRoundTrip) {
    // Once a value is escaped, the bytes % | $ - CR and LF each become %XX, so x|y is written
    // %qarnvet%x%7Cy. A $ or % alone does not call for the form, so "$5 50%" stays plain. A value
    // that itself begins with the prefix has to be escaped, or reading it would decode text that
    // was meant literally.
    const FormCase cases[] = {
        {"plain", gb("标签1 a=b $5 50%"), gb("标签1 a=b $5 50%")},
        {"bar", "x|y", "%qarnvet%x%7Cy"},
        {"every encoded byte", "%|$-\r\n", "%qarnvet%%25%7C%24%2D%0D%0A"},
        {"looks escaped", "%qarnvet%41", "%qarnvet%%25qarnvet%2541"},
        {"chinese around a bar", gb("甲|乙"), "%qarnvet%" + gb("甲") + "%7C" + gb("乙")},
        {"empty", "", ""},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The neighbours a and b expose a value that leaks over a bar, since the fields read back
        // would then differ in number.
        const std::string record = joinRecordFields({"a", c.value, "b"});
        EXPECT_EQ(record, "a|" + c.written + "|b");
        EXPECT_EQ(recordFields(record), (std::vector<std::string>{"a", c.value, "b"}));
    }
}

// Only a % followed by two hex digits, in either case, is decoded: %7c gives a bar, while %zz and
// the cut-off %4 are copied. Without the prefix nothing is decoded.
TEST(FieldEscape, DamagedEscapesStayAsTheyStand) {
    EXPECT_EQ(unescapeField("%qarnvet%a%zz%4"), "a%zz%4");
    EXPECT_EQ(unescapeField("%qarnvet%%7c%"), "|%");
    EXPECT_EQ(unescapeField("%qarnvet%"), "");
    EXPECT_EQ(unescapeField("plain %7C"), "plain %7C");
}

TEST(FieldEscape, EscapedTextHoldsNoSeparator) {
    const std::string value = gb("a$qarnvet&b|qarnvet名称|c-d\r\ne") + contentEndMarker();
    const std::string escaped = escapeField(value);
    for (const std::string& s : {designFieldSeparator(), designNameMarker(), contentStartMarker(),
                                 contentEndMarker(), std::string("|"), std::string("-"), std::string("\r"),
                                 std::string("\n")})
        EXPECT_EQ(escaped.find(s), std::string::npos) << gbToUtf8(s);
    EXPECT_EQ(unescapeField(escaped), value);
}

struct LineCase {
    const char* name;
    ComponentKind kind;
    std::string caption;  // UTF-8
    bool escaped;         // the line holds the escaped form
};

// A caption holding a separator splits no field; every reader sees it whole.
TEST(FieldEscape, DesignLinesKeepCaptionsWhole) {
    // A design line does not split at a bare bar, so a|b stays plain here although a record would
    // escape it. Edit box content may keep raw line breaks, but a field separator in it still
    // forces the escaped form.
    const LineCase cases[] = {
        {"label field separator", K::Label, "a$qarnvet&b", true},
        {"label name marker", K::Label, "a|qarnvet名称|b", true},
        {"label line break", K::Label, "a\r\nb", true},
        {"label bar alone", K::Label, "a|b", false},
        {"radio button named by its caption", K::RadioButton, "r$qarnvet&s", true},
        {"edit box content keeps its line breaks", K::EditBox, "a\r\nb", false},
        {"edit box content with a separator", K::EditBox, "a\r\n$qarnvet&b", true},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ComponentState s = test::componentAt("1", 7, 1, 2, 3, 4, c.caption);
        const std::string line = buildDesignLines(c.kind, {s}, {}, {}, CodeMode::Chinese).lines.at(0);
        EXPECT_EQ(line.find("%qarnvet%") != std::string::npos, c.escaped) << gbToUtf8(line);
        const std::vector<std::string> fields = splitDesignLine(line);
        const DesignFields view(line);
        // A radio button named by its caption also carries its code name in a last field.
        const int count = designFieldCount(c.kind) + (c.kind == K::RadioButton ? 1 : 0);
        // Fatal on a mismatch, so the indexing below cannot run past the end of the fields.
        ASSERT_EQ(static_cast<int>(fields.size()), count);
        ASSERT_EQ(view.count(), count);
        // Field numbers start at 1 for DesignFields, hence the minus one for the vector.
        const int captionField = c.kind == K::Label ? 8 : c.kind == K::EditBox ? 11 : 7;
        EXPECT_EQ(gbToUtf8(designFieldValue(fields[captionField - 1])), c.caption);
        EXPECT_EQ(gbToUtf8(view.value(captionField)), c.caption);
        const std::string name = c.kind == K::RadioButton ? c.caption : gbToUtf8(numberedName(c.kind, s));
        EXPECT_EQ(gbToUtf8(designLineName(line)), name);
        EXPECT_EQ(gbToUtf8(view.elementName()), name);
    }
}

TEST(FieldEscape, RecordValuesReachTheDesignLineWhole) {
    const ComponentState s = test::componentAt("1", 7, 1, 2, 3, 4, "t");
    const std::string record = joinRecordFields({gb("标签1"), "7", gb("标签"), "1", "2", "3", "4", "t", gb("真"),
                                                 gb("a|b$qarnvet&c.html")});
    const std::string line = buildDesignLines(K::Label, {s}, {record}, {}, CodeMode::English).lines.at(0);
    EXPECT_EQ(gbToUtf8(DesignFields(line).value(10)), "a|b$qarnvet&c.html");
}

}  // namespace
}  // namespace tarvel
