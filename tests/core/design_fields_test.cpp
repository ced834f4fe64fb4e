// Design-line fields and the size declarations made of them.
#include "core/design_fields.h"

#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

// The first field holds the name together with its marker, and the data fields start at 2. A value
// begins behind the field's first "=", so a link may contain more of them.
TEST(DesignFields, FieldsCountFromOne) {
    const std::string line = gb("标签3|qarnvet名称|$qarnvet& 句柄=5042$qarnvet& 名称=标签$qarnvet& 左边=16"
                                "$qarnvet& 网页地址=a.html?x=1");
    const DesignFields f(line);
    EXPECT_EQ(f.count(), 5);
    EXPECT_EQ(f.field(1), gb("标签3|qarnvet名称|"));
    EXPECT_EQ(f.field(2), gb(" 句柄=5042"));
    EXPECT_EQ(f.value(4), "16");
    EXPECT_EQ(f.value(5), "a.html?x=1");
    // Lengths are in GB bytes: " 左边=" is one blank, two characters of two bytes and the "=", 6 in
    // all.
    EXPECT_EQ(f.without(4, 6), "16");
    EXPECT_EQ(f.head(4, 5), gb(" 左边"));
    EXPECT_EQ(f.elementName(), gb("标签3"));
    EXPECT_EQ(f.ownerName(), gb("标签3"));
}

// Field 0, a field past the end and a cut longer than the field read as empty, so callers need no
// range check first.
TEST(DesignFields, MissingFieldsReadEmpty) {
    const std::string line = gb("按钮1|qarnvet名称|");
    const DesignFields f(line);
    EXPECT_EQ(f.count(), 1);
    EXPECT_EQ(f.field(0), "");
    EXPECT_EQ(f.field(9), "");
    EXPECT_EQ(f.value(9), "");
    EXPECT_EQ(f.without(9, 4), "");
    EXPECT_EQ(f.without(1, 100), "");
}

// elementName ends at the whole name marker, ownerName at the first "|", so they differ once a
// caption contains a bar.
TEST(DesignFields, NamesOfACaptionHoldingABar) {
    const std::string line = gb("男|女|qarnvet名称|$qarnvet& 句柄=1");
    const DesignFields f(line);
    EXPECT_EQ(f.elementName(), gb("男|女"));
    EXPECT_EQ(f.ownerName(), gb("男"));
}

// The "=" turns into ":" and "px;" is added. An empty field is not caught and gives a declaration
// without name or number.
TEST(DesignFields, SizeDeclaration) {
    EXPECT_EQ(sizeDeclaration(gb(" 宽度=100")), gb("宽度:100px;"));
    EXPECT_EQ(sizeDeclaration(" height=20"), "height:20px;");
    EXPECT_EQ(sizeDeclaration(""), ":px;");
}

}  // namespace
}  // namespace tarvel
