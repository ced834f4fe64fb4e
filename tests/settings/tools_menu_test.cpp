// The tools menu's entries and the program menu's file association.
#include "settings/tools_menu.h"

#include "app/main_window.h"
#include "app/startup_files.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "settings/file_association.h"
#include "support/main_window_fixture.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include <cstdlib>

namespace tarvel {
namespace {

// Catches the file URLs that would otherwise go to a desktop viewer. The handler is registered for
// the whole process and called by slot name, so open must stay a slot, and the destructor must
// unregister it before the object is gone.
class OpenedFiles : public QObject {
    Q_OBJECT
public:
    OpenedFiles() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler("file"); }
    std::vector<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.push_back(url); }
};

class ToolsMenu : public test::MainWindowTest {
protected:
    void SetUp() override {
        test::MainWindowTest::SetUp();
        setDesktopRefreshEnabled(false);
    }
    void trigger(const char* caption) { window().menuItem(QString::fromUtf8(caption))->trigger(); }
};

TEST_F(ToolsMenu, JsManualOpensBesideTheProgramAndMissingSaysNothing) {
    start();
    // Created before the first trigger, so a wrongly opened URL is recorded in both the missing
    // and the present case.
    OpenedFiles opened;
    test::DialogScope dialogs;
    trigger("js手册");
    EXPECT_TRUE(opened.urls.empty());
    EXPECT_TRUE(dialogs->messages.empty());
    ASSERT_TRUE(writeFileBytes(runDirectory() + "/3c_js.chm", "manual"));
    trigger("js手册");
    ASSERT_EQ(opened.urls.size(), 1u);
    EXPECT_EQ(toGb(opened.urls[0].toLocalFile()), runDirectory() + "/3c_js.chm");
}

TEST_F(ToolsMenu, ProgramsThatAreMissingReportNothing) {
    start();
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The folder is not created, so a search along PATH finds no program. PATH belongs to the
    // whole process and is put back before the expectation.
    setenv("PATH", (world->root() + "/nothing").c_str(), 1);
    test::DialogScope dialogs;
    for (const char* item : {"计算器", "画板", "记事本"}) trigger(item);
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_TRUE(dialogs->messages.empty());
}

// The icon it names is the one installed in the run directory, else the
// program's own that start-up writes: a file either way.
TEST_F(ToolsMenu, AssociateFilesRegistersTheProjectTypeTwice) {
    start();
    const std::string userKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.ZivHTML";
    const std::string installed = runDirectory() + gb("/图标/Tarvel图标.ico");
    // Indexed by round: round 0 expects the program's own icon, round 1 the installed one.
    const std::string icons[] = {iconFolder() + gb("Tarvel图标.ico"), installed};
    // With the start-up icon deleted, the fileExists check in round 0 passes only if the menu item
    // brings the file back.
    ASSERT_TRUE(removeFile(icons[0]));
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            // The program's own icon still exists from round 0, so this round shows that the
            // installed one takes precedence.
            ASSERT_TRUE(createDirectory(folderOf(installed)));
            ASSERT_TRUE(writeFileBytes(installed, "icon"));
        }
        // Seeded anew in each round, since the previous round removed the key. Writing to the
        // subkey makes userKey exist, so its absence afterwards proves that the whole branch was
        // deleted.
        writeRegistryText(RegistryRoot::CurrentUser, userKey + "\\OpenWithList", "a", "other");
        test::DialogScope dialogs;
        dialogs->expectMessage(DialogAnswer::Ok);
        trigger("关联文件");
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(gbToUtf8(dialogs->messages[0].text), "关联文件成功！");
        EXPECT_TRUE(dialogs->messages[0].title.empty());
        EXPECT_FALSE(registryKeyExists(RegistryRoot::CurrentUser, userKey));
        EXPECT_EQ(readRegistryText(RegistryRoot::ClassesRoot, "ZivHTMLfile\\DefaultIcon", "").value_or(""),
                  icons[round] + ",0");
        EXPECT_TRUE(fileExists(icons[round]));
        // Program path and %1 are quoted separately, so blanks in either do not split the command.
        EXPECT_EQ(readRegistryText(RegistryRoot::ClassesRoot, "ZivHTMLfile\\shell\\open\\command", "").value_or(""),
                  "\"" + toGb(QCoreApplication::applicationFilePath()) + "\" \"%1\"");
    }
}

// Calls registerFileAssociation directly, without start(): the registry file set up by the fixture
// is enough. The last argument, false, keeps the user's key.
TEST_F(ToolsMenu, WithoutClearingTheUsersChoicesStayAndBlanksAreQuoted) {
    const std::string userKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts\\.ZivCSS\\OpenWithList";
    writeRegistryText(RegistryRoot::CurrentUser, userKey, "a", "mine");
    ASSERT_TRUE(registerFileAssociation("/opt/my tools/tarvel", "ZivCSS", "/i.ico", false));
    EXPECT_TRUE(registryKeyExists(RegistryRoot::CurrentUser, userKey));
    EXPECT_EQ(readRegistryText(RegistryRoot::ClassesRoot, "ZivCSSfile\\shell\\open\\command", "").value_or(""),
              "\"/opt/my tools/tarvel\" \"%1\"");
    // The extension leads to the class name, under which the command is stored: .ZivCSS gives
    // ZivCSSfile.
    EXPECT_EQ(readRegistryText(RegistryRoot::ClassesRoot, ".ZivCSS", "").value_or(""), "ZivCSSfile");
    EXPECT_EQ(readRegistryText(RegistryRoot::ClassesRoot, "ZivCSSfile", "").value_or(""), "ZivCSS");
}

}  // namespace
}  // namespace tarvel

#include "tools_menu_test.moc"
