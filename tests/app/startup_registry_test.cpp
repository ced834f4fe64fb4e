// Start-up on the registry stand-in: file types, user choices and the
// embedded browser's emulation value.
#include "app/main_window.h"
#include "app/startup_files.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "settings/file_association.h"
#include "support/main_window_fixture.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <sys/stat.h>

namespace tarvel {
namespace {

using R = RegistryRoot;
using StartupRegistry = test::MainWindowTest;

// Starts the main window over a temporary registry and data folder, then reads back what start-up
// wrote there. One group of tests follows the file types through class keys, MIME packages,
// desktop entries and icons, including the types that a "qozfile" entry makes start-up skip.
// Another follows the emulation number, which exists only while the window does. Registry values
// that should influence a start have to be written before start() is called. The FileAssociation
// tests call the registration directly, each in its own TemporaryWorld and without a window.
const char* const kAllTypes[] = {"ZivHTML", "ZivCSS", "ZivJS", "ZivVS", "ZivASP", "ZivPHP"};
// Ends in the dot of the extension, so a type name is appended directly: "ZivCSS" gives a key
// ending in "\.ZivCSS".
const std::string kUserExts = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.";

std::string classesDefault(const std::string& key) {
    return readRegistryText(R::ClassesRoot, key, "").value_or("<none>");
}

bool registered(const std::string& type) { return registryKeyExists(R::ClassesRoot, type + "file"); }

TEST_F(StartupRegistry, RegistersAllSixTypesAndClearsTheUsersChoices) {
    for (const char* t : kAllTypes) {
        // Both entries are subkeys, so clearing has to remove a type's key together with what lies
        // below it.
        writeRegistryText(R::CurrentUser, kUserExts + t + "\\OpenWithList", "a", "other.exe");
        writeRegistryText(R::CurrentUser, kUserExts + t + "\\OpenWithProgids", "x", "");
    }
    start();
    // The fixture's TARVEL_HOME names a run folder without a program in it:
    // the types must still open with the program that runs.
    const std::string program = toGb(QCoreApplication::applicationFilePath());
    // If both folders were the same, the command check below could not tell which of them the
    // program path came from.
    ASSERT_NE(runDirectory(), toGb(QCoreApplication::applicationDirPath()));
    const std::string icons = systemFolder();
    for (const char* t : kAllTypes) {
        SCOPED_TRACE(t);
        const std::string type = t;
        // The keys form a chain: ".ZivCSS" names "ZivCSSfile", and the command below that key
        // names the program to open.
        EXPECT_EQ(classesDefault("." + type), type + "file");
        EXPECT_EQ(classesDefault(type + "file"), type);
        EXPECT_EQ(classesDefault(type + "file\\shell\\open\\command"), "\"" + program + "\" \"%1\"");
        EXPECT_FALSE(registryKeyExists(R::CurrentUser, kUserExts + type));
        // File names use the type in lower case, so ZivHTML is looked for as tarvel-zivhtml.xml.
        EXPECT_TRUE(fileExists(world->dataHome() + "/mime/packages/tarvel-" + toGb(QString::fromStdString(type).toLower()) + ".xml"));
        const std::string entry = world->dataHome() + "/applications/tarvel-" + toGb(QString::fromStdString(type).toLower()) + ".desktop";
        // The registry text is compared in GB, but the desktop entry holds UTF-8, so the path is
        // converted before the search. A missing entry reads as empty text and fails the check.
        EXPECT_NE(readFileBytes(entry).value_or("").find("Exec=\"" + gbToUtf8(program) + "\" %f"), std::string::npos);
    }
    EXPECT_EQ(classesDefault("ZivHTMLfile\\DefaultIcon"), icons + gb("ZivHTML图标.ico,0"));
    EXPECT_EQ(classesDefault("ZivJSfile\\DefaultIcon"), icons + gb("ZivJS图标.ico,0"));
    for (const char* t : {"ZivVS", "ZivASP", "ZivPHP"})
        EXPECT_EQ(classesDefault(std::string(t) + "file\\DefaultIcon"), icons + gb("Tarvel图标.ico,0")) << t;
}

// What the registry file and the desktop entry hold as a type's icon, in the
// bytes a program reading them would take for a file name.
std::string storedDefaultIcon(const std::string& type) {
    // Reads the raw file instead of asking the registry functions, so that no conversion hides the
    // encoding of the stored path.
    const std::string file = readFileBytes(registryFilePath()).value_or("");
    // Matches only if the default value comes directly below the section header; otherwise the
    // result is empty.
    const std::string section = "[HKEY_CLASSES_ROOT\\" + type + "file\\DefaultIcon]\r\n@=sz:";
    const size_t at = file.find(section);
    if (at == std::string::npos) return {};
    const size_t from = at + section.size();
    return file.substr(from, file.find("\r\n", from) - from);
}
std::string entryIcon(const std::string& entry) {
    // The leading line break ties the key to the start of a line and counts among the six
    // characters skipped. In "a\nIcon=/x\nb" the match is at 1, the value starts at 7, the next
    // break is at 9, and 9 - 1 - 6 gives the two characters "/x".
    const size_t at = entry.find("\nIcon=");
    return at == std::string::npos ? std::string() : entry.substr(at + 6, entry.find('\n', at + 6) - at - 6);
}
// The bytes are decoded as UTF-8, so a Chinese path left in GB would not find its file. Empty text
// is refused first.
bool namesAFile(const std::string& bytes) { return !bytes.empty() && QFileInfo::exists(QString::fromUtf8(bytes)); }

TEST_F(StartupRegistry, EveryTypeNamesAnIconThatExists) {
    start();
    for (const char* t : kAllTypes) {
        SCOPED_TRACE(t);
        const std::string stored = storedDefaultIcon(t);
        // Guarantees that a path remains in front of the ",0" and that the subtraction below
        // cannot wrap round.
        ASSERT_GT(stored.size(), 2u);
        ASSERT_EQ(stored.substr(stored.size() - 2), ",0");
        EXPECT_TRUE(namesAFile(stored.substr(0, stored.size() - 2))) << stored;
        const std::string entry =
            readFileBytes(world->dataHome() + "/applications/tarvel-" + toGb(QString::fromUtf8(t).toLower()) + ".desktop")
                .value_or("");
        EXPECT_TRUE(namesAFile(entryIcon(entry))) << entryIcon(entry);
    }
}

TEST_F(StartupRegistry, QozfileUnderZivHtmlSkipsOnlyTheHtmlType) {
    writeRegistryText(R::ClassesRoot, ".ZivHTML", "", "qozfile");
    writeRegistryText(R::CurrentUser, kUserExts + "ZivHTML\\OpenWithList", "a", "mine");
    start();
    EXPECT_EQ(classesDefault(".ZivHTML"), "qozfile");
    EXPECT_FALSE(registered("ZivHTML"));
    // A skipped type also keeps the user's choices, which a registration at start-up would have
    // cleared.
    EXPECT_TRUE(registryKeyExists(R::CurrentUser, kUserExts + "ZivHTML\\OpenWithList"));
    for (const char* t : {"ZivCSS", "ZivJS", "ZivVS", "ZivASP", "ZivPHP"}) EXPECT_TRUE(registered(t)) << t;
}

TEST_F(StartupRegistry, QozfileUnderZivVsSkipsVbscriptAspAndPhp) {
    writeRegistryText(R::ClassesRoot, ".ZivVS", "", "qozfile");
    // The marker stands only under .ZivVS. This other value shows that ASP is skipped because of
    // it and that its own entry is not overwritten.
    writeRegistryText(R::ClassesRoot, ".ZivASP", "", "something");
    start();
    for (const char* t : {"ZivVS", "ZivASP", "ZivPHP"}) EXPECT_FALSE(registered(t)) << t;
    EXPECT_EQ(classesDefault(".ZivASP"), "something");
    for (const char* t : {"ZivHTML", "ZivCSS", "ZivJS"}) EXPECT_TRUE(registered(t)) << t;
}

TEST_F(StartupRegistry, AnotherStartRegistersAgain) {
    start();
    writeRegistryText(R::ClassesRoot, "ZivCSSfile", "", "changed");
    // Destroys the old window before the new one is built; assignment alone would construct the
    // new one while the old still existed.
    window_.reset();
    window_ = std::make_unique<MainWindow>();
    start();
    EXPECT_EQ(classesDefault("ZivCSSfile"), "ZivCSS");
}

const std::string kIeKey = "SOFTWARE\\Microsoft\\Internet Explorer";

struct BuildCase {
    const char* build;  // nullptr: no value
    // Empty means that start-up must write no emulation value at all.
    std::optional<uint32_t> emulation;
};

TEST_F(StartupRegistry, EmulationValueLivesUntilTheWindowIsDestroyed) {
    // Only a build whose leading number is above zero gives a value: "9.11.1" gives 9, while "0",
    // "abc" and "-5" give none.
    const BuildCase cases[] = {{"11001", 11001u}, {"9.11.1", 9u}, {"0", std::nullopt}, {"", std::nullopt},
                               {"abc", std::nullopt}, {"-5", std::nullopt}, {nullptr, std::nullopt}};
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(c.build ? c.build : "(missing)");
        // Removes what the previous case wrote, so that the last case really runs without a value.
        deleteRegistryValue(R::LocalMachine, kIeKey, "Build");
        if (c.build) writeRegistryText(R::LocalMachine, kIeKey, "Build", c.build);
        window_ = std::make_unique<MainWindow>();
        start();
        // The value is named after the running executable and has to be checked while the window
        // is alive.
        EXPECT_EQ(readRegistryNumber(R::LocalMachine, kBrowserEmulationKey, executableFileName()), c.emulation);
        window_.reset();
        EXPECT_FALSE(readRegistryNumber(R::LocalMachine, kBrowserEmulationKey, executableFileName()).has_value());
    }
}

TEST(FileAssociation, WithoutClearingTheUsersChoicesStay) {
    test::TemporaryWorld world;
    writeRegistryText(R::CurrentUser, kUserExts + "ZivHTML\\OpenWithList", "a", "mine");
    // The last argument decides whether the user's choices are cleared. The same call with true,
    // further down, removes the key that survives here.
    EXPECT_TRUE(registerFileAssociation("/opt/my tools/tarvel", "ZivHTML", "/icons/x.ico", false));
    EXPECT_TRUE(registryKeyExists(R::CurrentUser, kUserExts + "ZivHTML\\OpenWithList"));
    EXPECT_EQ(classesDefault("ZivHTMLfile\\shell\\open\\command"), "\"/opt/my tools/tarvel\" \"%1\"");
    EXPECT_EQ(classesDefault("ZivHTMLfile\\DefaultIcon"), "/icons/x.ico,0");
    EXPECT_TRUE(registerFileAssociation("/opt/my tools/tarvel", "ZivHTML", "/icons/x.ico", true));
    EXPECT_FALSE(registryKeyExists(R::CurrentUser, kUserExts + "ZivHTML"));
}

// Every start registers again: a file that holds its text already is kept
// (the same file, not rewritten), one that differs is written anew.
TEST(FileAssociation, ASecondRegistrationKeepsFilesThatHoldTheirText) {
    test::TemporaryWorld world;
    const std::string entry = world.dataHome() + "/applications/tarvel-zivhtml.desktop";
    const std::string mime = world.dataHome() + "/mime/packages/tarvel-zivhtml.xml";
    // The inode number serves as the file's identity, with 0 for a file that stat cannot find. The
    // two asserts against 0 keep a pair of missing files from passing as unchanged.
    const auto inode = [](const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    ASSERT_TRUE(registerFileAssociation("/opt/tarvel", "ZivHTML", "/icons/x.ico", true));
    const ino_t entryFile = inode(entry), mimeFile = inode(mime);
    ASSERT_NE(entryFile, ino_t(0));
    ASSERT_NE(mimeFile, ino_t(0));
    ASSERT_TRUE(registerFileAssociation("/opt/tarvel", "ZivHTML", "/icons/x.ico", true));
    EXPECT_EQ(inode(entry), entryFile);
    EXPECT_EQ(inode(mime), mimeFile);
    ASSERT_TRUE(writeFileBytes(entry, "changed"));
    ASSERT_TRUE(registerFileAssociation("/opt/tarvel", "ZivHTML", "/icons/x.ico", true));
    EXPECT_EQ(readFileBytes(entry), desktopEntryText("/opt/tarvel", "ZivHTML", "/icons/x.ico"));
    // Here the text differs because the program moved, whereas above the file had been changed
    // from outside.
    ASSERT_TRUE(registerFileAssociation("/opt/other", "ZivHTML", "/icons/x.ico", true));
    EXPECT_EQ(readFileBytes(entry), desktopEntryText("/opt/other", "ZivHTML", "/icons/x.ico"));
}

TEST(FileAssociation, DesktopEntryQuotesTheProgram) {
    EXPECT_EQ(quotedExecArgument("/opt/my tools/tarvel"), "\"/opt/my tools/tarvel\"");
    // Dollar sign, backquote and double quote each get a backslash. The percent sign is doubled,
    // because a single one starts a field code such as %f in an Exec line.
    EXPECT_EQ(quotedExecArgument("/a$b/`c`/\"d\"/50%"), "\"/a\\$b/\\`c\\`/\\\"d\\\"/50%%\"");
    const std::string entry = desktopEntryText("/opt/a b/tarvel", "ZivCSS", "/i/c.ico");
    EXPECT_NE(entry.find("Exec=\"/opt/a b/tarvel\" %f\n"), std::string::npos);
    EXPECT_NE(entry.find("MimeType=application/x-zivcss;\n"), std::string::npos);
    // A backslash is escaped for the Exec quoting and once more for the file.
    EXPECT_NE(desktopEntryText("/a\\b", "ZivJS", "").find("Exec=\"/a\\\\\\\\b\" %f"), std::string::npos);
    // The pattern keeps the type's own spelling and is case-sensitive, although the MIME type name
    // is in lower case.
    EXPECT_NE(mimePackageText("ZivCSS").find("<glob pattern=\"*.ZivCSS\" case-sensitive=\"true\"/>"), std::string::npos);
}

TEST(StartupNumbers, LeadingNumber) {
    // Leading blanks are skipped and reading stops at the first character that is no digit. Text
    // without a leading number gives 0, and 4294967297, which is 2^32 + 1, wraps to 1.
    const std::pair<const char*, long long> cases[] = {
        {"11001", 11001}, {"  42x", 42}, {"", 0}, {"x1", 0}, {"-7", -7}, {"4294967297", 1}};
    for (const auto& [text, value] : cases) EXPECT_EQ(leadingNumberWrapped(text), value) << text;
}

}  // namespace
}  // namespace tarvel
