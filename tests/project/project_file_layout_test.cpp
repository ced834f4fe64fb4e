// Project, side and dialect file bytes and the names they are written under.
#include "project/project_file_layout.h"

#include "platform/crypto.h"
#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarvel {
namespace {

TEST(ProjectFileLayout, ProjectTextEndsWithTheMarkerAndTheCode) {
    const std::string design = gb("窗口1$qarnvet& 左边=0\r\nqarnvet|英文模式\r\n");
    // Counted in GB bytes: the five ASCII signs take one byte each and the five wide characters
    // two, 5 + 10 = 15.
    EXPECT_EQ(codeMarker().size(), 15u);
    // The marker has a line end of its own, so a project without code still ends with CRLF.
    EXPECT_EQ(projectFileText(design, ""), design + gb("@#￥代码开始%&*") + "\r\n");
    // A failed encryption becomes an empty string, which the comparison below then rejects.
    const std::string bytes = projectFileBytes(design, gb("<换行>")).value_or("");
    EXPECT_EQ(decryptData(bytes, "qarnvet"), design + codeMarker() + "\r\n" + gb("<换行>"));
    EXPECT_EQ(dialectFileBytes(""), "");  // an empty editor saves an empty file
    EXPECT_EQ(decryptData(dialectFileBytes(gb("左边: 1;")).value_or(""), "qarnvet"), gb("左边: 1;"));
}

TEST(ProjectFileLayout, SideFileSharesTheProjectsStem) {
    // Only one .ZivHTML at the very end is replaced, so a doubled extension keeps the first. The
    // match is case-sensitive: a.zivhtml counts as any other name.
    const std::pair<const char*, const char*> rows[] = {
        {"无标题.ZivHTML", "无标题.JM"},
        {"a.ZivHTML.ZivHTML", "a.ZivHTML.JM"},
        {".ZivHTML", ".JM"},
        // Any other name keeps all of itself: no two files share a side file.
        {"index.html", "index.html.JM"},
        {"x.ZivHTML.bak", "x.ZivHTML.bak.JM"},
        {"noextension", "noextension.JM"},
        {"a.zivhtml", "a.zivhtml.JM"},
    };
    for (const auto& [name, side] : rows) EXPECT_EQ(sideFileName(gb(name)), gb(side)) << name;
}

TEST(ProjectFileLayout, PlainPagesProposeTheirStemAsProject) {
    // The last extension is replaced whatever its case, so a.b.HTML keeps "a.b". The leading dot
    // of .profile starts no extension, and the whole name is kept as the stem.
    const std::pair<const char*, const char*> rows[] = {
        {"index.html", "index.ZivHTML"},   {"a.b.HTML", "a.b.ZivHTML"}, {"page", "page.ZivHTML"},
        {".profile", ".profile.ZivHTML"}, {"p.ZivHTML", "p.ZivHTML"},
    };
    for (const auto& [name, proposed] : rows) EXPECT_EQ(proposedProjectName(gb(name)), gb(proposed)) << name;
    // Dialect, current name, proposed name. Another dialect's project extension is replaced like a
    // plain one: a.ZivCSS saved from JS becomes a.ZivJS.
    const char* dialectRows[][3] = {
        {"CSS", "style.css", "style.ZivCSS"}, {"CSS", "a.ZivCSS", "a.ZivCSS"},  {"JS", "a.ZivCSS", "a.ZivJS"},
        {"JS", "app.js", "app.ZivJS"},        {"ASP", "p.asp", "p.ZivASP"},      {"VS", "m.ZivVS", "m.ZivVS"},
        {"PHP", "x.zivphp", "x.ZivPHP"},      {"HTML", "的网页.html", "的网页.ZivHTML"},
    };
    for (const auto& r : dialectRows) EXPECT_EQ(proposedProjectName(gb(r[1]), r[0]), gb(r[2])) << r[0] << " " << r[1];
    EXPECT_TRUE(isProjectFileName(gb("的网页.ZivHTML")));
    EXPECT_FALSE(isProjectFileName(gb("x.ZivHTML.bak")));
    EXPECT_FALSE(isProjectFileName(gb("x.zivhtml")));
}

TEST(ProjectFileLayout, BaseNames) {
    // Dots are refused only where the whole name is "." or "..", which are directories. An empty
    // name passes, so callers have to deal with it themselves. The last row passes its length to
    // keep the NUL inside.
    const std::pair<std::string, bool> rows[] = {
        {gb("在这里输入"), true}, {"", true}, {"a..b", true}, {"...", true},
        {"..", false}, {".", false}, {"a/b", false}, {"../a", false}, {"a\\b", false}, {std::string("a\0b", 3), false},
    };
    for (const auto& [name, ok] : rows) EXPECT_EQ(isBaseName(name), ok) << gbToUtf8(name);
}

TEST(ProjectFileLayout, DialectFoldersAndExtensions) {
    // Folder names differ from the dialect's for JS and VS. An unknown dialect gives empty
    // strings, and "html" counts as unknown because the case has to match.
    const char* rows[][3] = {{"HTML", "/HTML/", ".ZivHTML"}, {"CSS", "/CSS/", ".ZivCSS"}, {"JS", "/Javascript/", ".ZivJS"},
                             {"ASP", "/ASP/", ".ZivASP"},    {"VS", "/VBscript/", ".ZivVS"}, {"PHP", "/PHP/", ".ZivPHP"},
                             {"", "", ""},                   {"html", "", ""}};
    for (const auto& r : rows) {
        EXPECT_EQ(dialectFolder(r[0]), r[1]) << r[0];
        EXPECT_EQ(dialectExtension(r[0]), r[2]) << r[0];
    }
}

}  // namespace
}  // namespace tarvel
