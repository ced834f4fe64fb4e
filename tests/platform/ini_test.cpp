// The GB2312 ini reader and writer.
#include "platform/ini.h"

#include "platform/files.h"
#include "platform/text.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

const std::string kText = gb("[界面颜色]\r\n是否配置=真\r\n  背景 = 16777215 \r\n\r\n[Other]\r\nkey=\"quoted\"\r\n");

TEST(Ini, ReadsValuesAndDefaults) {
    struct Case { const char* name; std::string section, key; std::optional<std::string> value; };
    const Case cases[] = {
        {"plain", gb("界面颜色"), gb("是否配置"), gb("真")},
        {"blanks trimmed", gb("界面颜色"), gb("背景"), "16777215"},
        {"quotes removed", "Other", "key", "quoted"},
        {"section case", "OTHER", "KEY", "quoted"},
        {"missing key", gb("界面颜色"), "key", std::nullopt},
        {"missing section", "None", "key", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(iniValueIn(kText, c.section, c.key), c.value);
    }
}

TEST(Ini, ALoneCrAtTheEndIsTheLastLinesBreak) {
    const std::pair<std::string, std::string> cases[] = {
        {gb("[S]\r\nk=真\r"), gb("真")},
        {gb("[S]\nk=真\r"), gb("真")},
        {gb("[S]\r\nk= 真 \r"), gb("真")},
        {gb("[S]\r\nk=\r"), ""},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(iniValueIn(text, "S", "k"), value);
    }
}

TEST(Ini, KeptBlanksGiveTheValueAsStored) {
    EXPECT_EQ(iniValueIn(kText, gb("界面颜色"), gb("背景"), IniValueBlanks::Kept), " 16777215 ");
    EXPECT_EQ(iniValueIn(kText, "Other", "key", IniValueBlanks::Kept), "\"quoted\"");
    EXPECT_EQ(iniValueIn(gb("[a]\r\nb=真 \r\n"), "a", "b", IniValueBlanks::Kept), gb("真 "));
    EXPECT_EQ(iniValueIn(gb("[a]\r\nb=真 \r\n"), "a", "b"), gb("真"));
}

TEST(Ini, FileDefaults) {
    QTemporaryDir dir;
    const std::string path = toGb(dir.path()) + "/" + gb("界面颜色.ini");
    EXPECT_EQ(readIniValue(path, "a", "b"), "");
    EXPECT_EQ(readIniValue(path, "a", "b", "dflt"), "dflt");
    ASSERT_TRUE(writeFileBytes(path, kText));
    EXPECT_EQ(readIniValue(path, "nope", gb("是否配置"), "d"), "d");
    EXPECT_EQ(readIniValue(path, gb("界面颜色"), "nope", "d"), "d");
    EXPECT_EQ(readIniValue(path, gb("界面颜色"), gb("是否配置"), "d"), gb("真"));
}

TEST(Ini, WritesInPlace) {
    struct Case { const char* name; std::string before, section, key, value, after; };
    const Case cases[] = {
        {"new file", "", "S", "k", "v", "[S]\r\nk=v\r\n"},
        {"replace", "; c\r\n[S]\r\nk=old\r\nj=1\r\n", "s", "K", "v", "; c\r\n[S]\r\nk=v\r\nj=1\r\n"},
        {"new key before blank", "[S]\r\na=1\r\n\r\n[T]\r\n", "S", "b", "2", "[S]\r\na=1\r\nb=2\r\n\r\n[T]\r\n"},
        {"new section", "[S]\r\na=1", "T", "b", "2", "[S]\r\na=1\r\n[T]\r\nb=2\r\n"},
        {"LF file stays LF", "[S]\na=1\n", "S", "b", "2", "[S]\na=1\nb=2\n"},
        {"same key in other section", "[A]\nk=1\n[B]\nk=2\n", "B", "k", "3", "[A]\nk=1\n[B]\nk=3\n"},
        {"lone CR at the end, new key", "[S]\r\na=1\r", "S", "b", "2", "[S]\r\na=1\r\nb=2\r\n"},
        {"lone CR at the end, new section", "[S]\r\na=1\r", "T", "b", "2", "[S]\r\na=1\r\n[T]\r\nb=2\r\n"},
        {"lone CR at the end, replaced", "[S]\r\na=1\r", "S", "a", "2", "[S]\r\na=2\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(withIniValue(c.before, c.section, c.key, c.value), c.after);
    }
}

TEST(Ini, WriteThenReadFile) {
    QTemporaryDir dir;
    const std::string path = toGb(dir.path()) + "/s.ini";
    ASSERT_TRUE(writeIniValue(path, gb("界面颜色"), gb("是否配置"), gb("真")));
    ASSERT_TRUE(writeIniValue(path, gb("界面颜色"), "x", "1"));
    ASSERT_TRUE(writeIniValue(path, gb("界面颜色"), gb("是否配置"), gb("假")));
    EXPECT_EQ(readFileBytes(path), gb("[界面颜色]\r\n是否配置=假\r\nx=1\r\n"));
    EXPECT_FALSE(writeIniValue(toGb(dir.path()) + "/missing/dir/s.ini", "a", "b", "c"));
}

}  // namespace
}  // namespace tarvel
