// The dialog seam: scripted answers, what was asked, and unexpected dialogs failing.
#include "platform/dialogs.h"

#include "platform/text.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

namespace tarvel {
namespace {

TEST(Dialogs, AnswersAYesNoQuestion) {
    test::DialogScope dialogs;
    dialogs->expectMessage(DialogAnswer::No);
    dialogs->expectMessage(DialogAnswer::Yes);
    const std::string question = gb("当前编辑区 ：已有内容！打开 后会将其清除！  你要执行吗？");
    EXPECT_EQ(showMessage(question, gb("警告"), MessageButtons::YesNo, MessageIcon::Question), DialogAnswer::No);
    EXPECT_EQ(showMessage(question, gb("警告"), MessageButtons::YesNo), DialogAnswer::Yes);
    ASSERT_EQ(dialogs->messages.size(), 2u);
    EXPECT_EQ(dialogs->messages[0].text, question);
    EXPECT_EQ(dialogs->messages[0].title, gb("警告"));
    EXPECT_EQ(dialogs->messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(dialogs->messages[0].icon, MessageIcon::Question);
}

// The real message box, answered by the Enter key.
TEST(Dialogs, EnterTakesTheDefaultAnswerOfARealQuestion) {
    const std::shared_ptr<DialogResponder> scripted = setDialogResponder(nullptr);
    for (const auto& [buttons, answer] : {std::pair{MessageButtons::YesNo, DialogAnswer::Yes},
                                          std::pair{MessageButtons::YesNoDefaultNo, DialogAnswer::No}}) {
        QTimer::singleShot(0, [] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(qobject_cast<QMessageBox*>(box), nullptr);
            QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(showMessage(gb("打开吗？"), gb("打开网页"), buttons, MessageIcon::Question), answer);
    }
    setDialogResponder(scripted);
}

TEST(Dialogs, InputAndFileAnswersInOrder) {
    test::DialogScope dialogs;
    dialogs->expectInput(gb("名字"));
    dialogs->expectFile(std::nullopt);
    dialogs->expectFile(gb("/tmp/页.ZivHTML"));
    EXPECT_EQ(askInput(gb("请输入"), gb("标题"), "x"), gb("名字"));
    EXPECT_EQ(askOpenFile(gb("打开"), "HTML|*.ZivHTML"), std::nullopt);
    EXPECT_EQ(askSaveFile(gb("保存"), "HTML|*.ZivHTML", "ZivHTML"), gb("/tmp/页.ZivHTML"));
    ASSERT_EQ(dialogs->files.size(), 2u);
    EXPECT_FALSE(dialogs->files[0].save);
    EXPECT_TRUE(dialogs->files[1].save);
    EXPECT_EQ(dialogs->files[1].defaultExtension, "ZivHTML");
    EXPECT_EQ(dialogs->inputs.at(0).defaultText, "x");
}

// A NUL would cut the path short and the file would go elsewhere: a chosen
// path with any control character is refused and the dialog asked again.
TEST(Dialogs, AChosenPathWithAControlCharacterIsRefusedAndAskedAgain) {
    const std::string bad[] = {std::string("/tmp/nul\0x.ZivHTML", 18), "/tmp/a\nb.ZivCSS", "/tmp/a\tb", "/tmp/\x1b[1m",
                               "/tmp/a\x7f", "/tmp/a\r"};
    for (const std::string& path : bad) {
        for (const bool save : {false, true}) {
            SCOPED_TRACE(gbToUtf8(path) + (save ? " save" : " open"));
            test::DialogScope dialogs;
            dialogs->expectFile(path);
            dialogs->expectMessage(DialogAnswer::Ok);
            dialogs->expectFile(gb("/tmp/好的.ZivHTML"));
            const std::optional<std::string> chosen =
                save ? askSaveFile("t", "f", ".ZivHTML", "/tmp/") : askOpenFile("t", "f", "/tmp/");
            EXPECT_EQ(chosen, gb("/tmp/好的.ZivHTML"));
            ASSERT_EQ(dialogs->messages.size(), 1u);
            EXPECT_EQ(dialogs->messages[0].text, controlCharacterPathMessage());
            EXPECT_EQ(dialogs->messages[0].icon, MessageIcon::Warning);
            ASSERT_EQ(dialogs->files.size(), 2u);
            EXPECT_EQ(dialogs->files[1].fileName, "/tmp/");
        }
    }
    test::DialogScope dialogs;
    dialogs->expectFile(std::string("/tmp/a\0", 7));
    dialogs->expectMessage(DialogAnswer::Ok);
    dialogs->expectFile(std::nullopt);
    EXPECT_EQ(askOpenFile("t", "f"), std::nullopt);
}

TEST(Dialogs, UnexpectedDialogFailsInsteadOfBlocking) {
    EXPECT_NONFATAL_FAILURE(showMessage(gb("保存失败！")), "unexpected message box");
    test::DialogScope dialogs;
    dialogs->expectInput("a");
    EXPECT_NONFATAL_FAILURE(showMessage("x", "", MessageButtons::YesNo), "unexpected message box");
    EXPECT_EQ(askInput("p"), "a");
}

// The real password box: what the user does with it is the answer; a quit
// that closes it, or an exit that ends its loop, is none.
TEST(Dialogs, ThePasswordBoxIsAnsweredOnlyByTheUser) {
    const struct {
        const char* name;
        std::function<void(QInputDialog&)> meanwhile;
        InputAnswer expected;
    } cases[] = {
        {"typed, then Enter",
         [](QInputDialog& box) {
             QTest::keyClicks(box.findChild<QLineEdit*>(), "p1");
             QTest::keyClick(box.findChild<QLineEdit*>(), Qt::Key_Return);
         },
         {"p1", true}},
        {"Escape", [](QInputDialog& box) { QTest::keyClick(&box, Qt::Key_Escape); }, {std::nullopt, true}},
        {"the program quits", [](QInputDialog&) { QCoreApplication::quit(); }, {std::nullopt, false}},
        {"the program's loops end", [](QInputDialog&) { QCoreApplication::exit(0); }, {std::nullopt, false}},
    };
    const std::shared_ptr<DialogResponder> scripted = setDialogResponder(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<InputAnswer> answer;
        QTimer::singleShot(0, [&answer] {
            answer = askSecret(gb("请输入文件密码："), gb("文件密码"));
            QCoreApplication::exit(0);
        });
        QTimer::singleShot(50, [&c] {
            if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) c.meanwhile(*box);
        });
        QTimer::singleShot(3000, [] {
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
        QCoreApplication::exec();
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->text, c.expected.text);
        EXPECT_EQ(answer->answered, c.expected.answered);
    }
    setDialogResponder(scripted);
}

}  // namespace
}  // namespace tarvel
