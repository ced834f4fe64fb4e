// Saves and opens that wait for the keyring's read while the window stays
// usable: what the user does meanwhile is not counted as saved, and a wait
// cut short by the program's quit writes nothing, asks nothing and uses no
// password the run never had.
#include "app/main_window.h"
#include "app/project_pages.h"
#include "platform/code_editor.h"
#include "platform/crypto.h"
#include "platform/file_password.h"
#include "platform/files.h"
#include "platform/keyring.h"
#include "platform/text.h"
#include "project/dialect_files.h"
#include "project/html_project_files.h"
#include "project/project_file_layout.h"
#include "project/project_window_fixture.h"
#include "project/unsaved_work.h"
#include "support/memory_keyring.h"
#include "support/scripted_dialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace tarvel {
namespace {

using K = ComponentKind;
using State = test::MemoryKeyring::State;

class KeyringWait : public test::ProjectWindowTest {
protected:
    // A style page and an HTML page with text, and a password set in an
    // earlier run, with a file saved with it.
    MainWindow& startedWithPages() {
        MainWindow& w = started();
        setKeyring(keys);
        EXPECT_EQ(test::setFilePasswordAndWait("p1"), PasswordKeeping::Keyring);
        EXPECT_TRUE(writeFileBytes(encryptedStyle(), dialectFileBytes(gb("加密的")).value_or("")));
        w.项目_高级选择夹->setTabText(kHtmlPage, QString::fromUtf8("页.ZivHTML"));
        w.项目_高级选择夹->setTabText(kCssPage, QString::fromUtf8("样.ZivCSS"));
        w.HTML_代码编辑框->setGbText(gb("<旧>"));
        w.CSS_代码编辑框->setGbText(gb("旧样式"));
        return w;
    }
    // A new run whose read waits for the keyring's unlock prompt.
    void readWaitsForThePrompt() {
        forgetFilePassword();
        keys->state = State::LockedWithPrompt;
        startFilePasswordRead();
    }
    // Runs `step` in the program's event loop, which the program's quit ends
    // after 30 ms, with every loop running inside it.
    void quitWhile(const std::function<void()>& step) {
        QTimer::singleShot(0, step);
        QTimer::singleShot(30, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
    void trigger(const char* caption) { window().menuItem(QString::fromUtf8(caption))->trigger(); }
    std::string path(int page) {
        const char* name = page == kHtmlPage ? "/HTML/页.ZivHTML" : "/CSS/样.ZivCSS";
        return world->runDir() + gb(name);
    }
    std::string encryptedStyle() { return world->root() + "/enc.ZivCSS"; }
    std::string decrypted(const std::string& file) { return decryptData(readFileBytes(file).value_or(""), "p1"); }

    std::shared_ptr<test::MemoryKeyring> keys = std::make_shared<test::MemoryKeyring>();
};

struct SaveCase {
    const char* name;
    const char* command;
    int page;
};
const SaveCase kSaves[] = {
    {"style page", "保存.ZivCSS", kCssPage},
    {"HTML page", "保存.ZivHTML", kHtmlPage},
};

// The save writes the page as it stood when the user saved; what was typed
// or drawn while it waited for the keyring stays unsaved, so closing asks.
TEST_F(KeyringWait, WorkDoneWhileASaveWaitsStaysUnsaved) {
    const struct {
        const char* name;
        const char* command;
        int page;
        bool draw;
        std::string written;
    } cases[] = {
        {"typed on a style page", "保存.ZivCSS", kCssPage, false, gb("旧样式")},
        {"typed on the HTML page", "保存.ZivHTML", kHtmlPage, false, gb("<旧>")},
        {"drew on the HTML page", "保存.ZivHTML", kHtmlPage, true, gb("<旧>")},
    };
    MainWindow& w = startedWithPages();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        projectEditor(w, c.page)->setGbText(c.written);
        readWaitsForThePrompt();
        QTimer::singleShot(20, [&] {
            if (c.draw) draw(K::Button, 10, 10);
            else projectEditor(w, c.page)->setGbText(c.written + gb("新"));
            keys->answerPrompt(true);
        });
        trigger(c.command);
        const std::string text = decrypted(path(c.page));
        EXPECT_EQ(c.page == kHtmlPage ? projectCodePart(text) : text, c.written);
        EXPECT_EQ(text.find(gb("按钮1")), std::string::npos);
        EXPECT_TRUE(projectUnsaved(w, c.page));
    }
}

TEST_F(KeyringWait, ASaveCutShortByAQuitWritesNothingAndSaysSo) {
    MainWindow& w = startedWithPages();
    for (const SaveCase& c : kSaves) {
        SCOPED_TRACE(c.name);
        readWaitsForThePrompt();
        {
            test::DialogScope dialogs;
            dialogs->expectMessage(DialogAnswer::Ok);
            quitWhile([&] { trigger(c.command); });
            ASSERT_TRUE(dialogs->inputs.empty()) << "the program's box beside the keyring's prompt";
            ASSERT_EQ(dialogs->messages.size(), 1u);
            EXPECT_EQ(dialogs->messages[0].text,
                      gb("保存失败！\r\n") + path(c.page) + gb("\r\n没有等到密钥环回答文件密码，什么也没有做"));
        }
        EXPECT_FALSE(fileExists(path(c.page)));
        EXPECT_FALSE(fileExists(world->runDir() + gb("/HTML/页.JM")));
        EXPECT_TRUE(projectUnsaved(w, c.page));
        // The keyring's answer after the quit finds no wait to end.
        ASSERT_TRUE(keys->promptShowing());
        keys->answerPrompt(true);
        ASSERT_TRUE(test::waitForFilePasswordRead());
        trigger(c.command);
        EXPECT_FALSE(decrypted(path(c.page)).empty());
        EXPECT_FALSE(projectUnsaved(w, c.page));
        removeFile(path(c.page));
    }
}

TEST_F(KeyringWait, AnOpenCutShortByAQuitChangesNothing) {
    MainWindow& w = startedWithPages();
    readWaitsForThePrompt();
    test::DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::Ok);
    quitWhile([&] { loadDialectFile(w, kCssPage, encryptedStyle()); });
    ASSERT_TRUE(dialogs->inputs.empty());
    ASSERT_EQ(dialogs->messages.size(), 1u);
    EXPECT_EQ(dialogs->messages[0].text,
              gb("打开已放弃：没有等到密钥环回答文件密码，什么也没有做\r\n") + encryptedStyle());
    EXPECT_EQ(w.CSS_代码编辑框->gbText(), gb("旧样式"));
    EXPECT_EQ(w.项目_高级选择夹->tabText(kCssPage), QString::fromUtf8("样.ZivCSS"));
    keys->answerPrompt(true);
    ASSERT_TRUE(test::waitForFilePasswordRead());
}

// The user at the program's real boxes: answers the close question Yes, and
// while the password box is up the program's quit comes; any other message
// box that shows is closed with its first button.
class QuitAtThePasswordBox {
public:
    QuitAtThePasswordBox() {
        QObject::connect(&user_, &QTimer::timeout, [this] { look(); });
        user_.start(10);
    }
    bool boxShown = false;

private:
    void look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box->text().contains(QString::fromUtf8("是否保存当前项目"))) return box->button(QMessageBox::Yes)->click();
            return box->buttons().front()->click();
        }
        if (qobject_cast<QInputDialog*>(modal) && !boxShown) {
            boxShown = true;
            QCoreApplication::quit();
        }
    }
    QTimer user_;
};

// The keyring's read failed, so the close question's save asks for the
// password; the quit closes that box before the user answers it. That is no
// answer: the save is given up with a message, never made with the default
// password, and the next save asks again.
TEST_F(KeyringWait, APasswordBoxTheQuitClosedIsNoAnswer) {
    MainWindow& w = started();
    setKeyring(keys);
    ASSERT_EQ(test::setFilePasswordAndWait("p1"), PasswordKeeping::Keyring);
    forgetFilePassword();
    keys->state = State::NoService;
    startFilePasswordRead();
    ASSERT_TRUE(test::waitForFilePasswordRead());
    w.项目_高级选择夹->setTabText(kHtmlPage, QString::fromUtf8("页.ZivHTML"));
    w.HTML_代码编辑框->setGbText(gb("<新>"));
    {
        const std::shared_ptr<DialogResponder> scripted = setDialogResponder(nullptr);
        QuitAtThePasswordBox user;
        QTimer::singleShot(0, [&w] {
            w.close();
            QCoreApplication::exit(0);
        });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
        const int ended = QCoreApplication::exec();
        setDialogResponder(scripted);
        ASSERT_EQ(ended, 0) << "the boxes were not answered in time";
        ASSERT_TRUE(user.boxShown);
    }
    EXPECT_FALSE(fileExists(path(kHtmlPage)));
    EXPECT_NE(filePasswordKeeping(), PasswordKeeping::DefaultForRun);
    EXPECT_TRUE(projectUnsaved(w, kHtmlPage));
    test::DialogScope dialogs;
    dialogs->expectInput("p1");
    trigger("保存.ZivHTML");
    EXPECT_EQ(projectCodePart(decrypted(path(kHtmlPage))), gb("<新>"));
}

// Through the seam: every save and open that meets an unanswered password
// box is given up and says why; none asks or says the default is in use.
TEST_F(KeyringWait, AnUnansweredPasswordBoxGivesUpTheSaveOrOpenAndSaysSo) {
    MainWindow& w = startedWithPages();
    const std::string why = gb("文件密码框没有得到回答就关闭了，什么也没有做");
    const struct {
        const char* name;
        std::function<void()> run;
        std::string message;
    } cases[] = {
        {"style page saved", [&] { trigger("保存.ZivCSS"); }, gb("保存失败！\r\n") + path(kCssPage) + "\r\n" + why},
        {"HTML page saved", [&] { trigger("保存.ZivHTML"); }, gb("保存失败！\r\n") + path(kHtmlPage) + "\r\n" + why},
        {"style file opened", [&] { loadDialectFile(w, kCssPage, encryptedStyle()); },
         gb("打开已放弃：") + why + "\r\n" + encryptedStyle()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetFilePassword();
        keys->state = State::NoService;
        startFilePasswordRead();
        ASSERT_TRUE(test::waitForFilePasswordRead());
        test::DialogScope dialogs;
        dialogs->expectUnansweredInput();
        dialogs->expectMessage(DialogAnswer::Ok);
        c.run();
        ASSERT_EQ(dialogs->messages.size(), 1u);
        EXPECT_EQ(dialogs->messages[0].text, c.message);
        EXPECT_EQ(filePasswordKeeping(), PasswordKeeping::RunOnlyNoService);
        EXPECT_FALSE(filePasswordHeld());
    }
    EXPECT_FALSE(fileExists(path(kCssPage)));
    EXPECT_FALSE(fileExists(path(kHtmlPage)));
    EXPECT_FALSE(fileExists(world->runDir() + gb("/HTML/页.JM")));
    EXPECT_EQ(w.CSS_代码编辑框->gbText(), gb("旧样式"));
}

}  // namespace
}  // namespace tarvel
