// A paste with no text on the clipboard does nothing, in every text box the
// program has: Qt's own text boxes crash on clipboard data without formats,
// which is what the desktop's clipboard gives when nobody owns it.
#include "app/numbered_toolbar.h"
#include "app/toolbar1.h"
#include "core/component_kind.h"
#include "designer/drawing_fixture.h"
#include "settings/find_window.h"
#include "settings/settings_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTextEdit>

#include <functional>

namespace tarvel::test {
namespace {

using K = ComponentKind;

const QString kPasted = QStringLiteral("粘贴的字");

struct ClipboardCase {
    const char* name;
    std::function<QMimeData*()> make;
    bool pastes;  // whether a paste inserts anything
};

QMimeData* textData() {
    auto* data = new QMimeData;
    data->setText(kPasted);
    return data;
}

QMimeData* imageData() {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    auto* data = new QMimeData;
    data->setImageData(image);
    return data;
}

const ClipboardCase kClipboards[] = {
    {"nothing: data without a format", [] { return new QMimeData; }, false},
    {"only an image", imageData, false},
    {"text", textData, true},
};

// A text box of the program: the widget the keys go to, its text, and
// whether the user may type into it.
struct Box {
    std::string name;
    QWidget* keys = nullptr;
    std::function<QString()> text;
    bool editable = true;
};

Box plainBox(const std::string& name, QPlainTextEdit* edit) {
    return {name, edit, [edit] { return edit->toPlainText(); }, !edit->isReadOnly()};
}

struct PasteKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
const PasteKey kPasteKeys[] = {{"Ctrl+V", Qt::Key_V, Qt::ControlModifier}, {"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier}};

class EmptyClipboardPasteInAFreshProcess : public DrawingTest {
protected:
    void TearDown() override {
        delete textFindWindow();
        delete settingsWindow();
        DrawingTest::TearDown();
    }
    std::vector<Box> boxes() {
        MainWindow& w = window();
        std::vector<Box> out;
        out.push_back(plainBox("find window", loadTextFindWindow()->要查找的_编辑框));
        out.push_back(plainBox("settings window", loadSettingsWindow()->编辑框1));
        out.push_back(plainBox("information box", w.信息_编辑框));
        for (const K kind : {K::EditBox, K::TextBlock}) {
            auto* edit = qobject_cast<QPlainTextEdit*>(draw(kind, {40, 50}, {240, 150}));
            if (!edit) continue;
            out.push_back(plainBox(kindInfo(kind).wordUtf8, edit));
            // Ctrl+C on the component first, as the user copies it.
            QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        }
        CodeEditor* html = w.HTML_代码编辑框;
        out.push_back({"HTML editor", html, [html] { return QString::fromStdString(html->utf8Text()); }});
        bare_ = std::make_unique<QTextEdit>();
        out.push_back({"rich text box", bare_.get(), [this] { return bare_->toPlainText(); }});
        return out;
    }
    std::unique_ptr<QTextEdit> bare_;
};

TEST_F(EmptyClipboardPasteInAFreshProcess, DISABLED_PastesOnlyText) {
    std::vector<Box> targets = boxes();
    ASSERT_EQ(targets.size(), 7u) << "every box was made";
    ASSERT_TRUE(targets[0].editable && !targets[1].editable);
    QClipboard* clipboard = QGuiApplication::clipboard();
    for (const ClipboardCase& c : kClipboards)
        for (const Box& box : targets)
            for (const PasteKey& key : kPasteKeys) {
                SCOPED_TRACE(std::string(c.name) + ", " + box.name + ", " + key.name);
                clipboard->setMimeData(c.make());
                const QString before = box.text();
                QTest::keyClick(box.keys, key.key, key.modifiers);
                if (c.pastes && box.editable) EXPECT_EQ(box.text().count(kPasted), before.count(kPasted) + 1);
                else EXPECT_EQ(box.text(), before);
            }
    // The editors' own paste commands, toolbar 1's button and the menu's 粘贴.
    for (const ClipboardCase& c : kClipboards) {
        SCOPED_TRACE(c.name);
        CodeEditor* html = window().HTML_代码编辑框;
        globals().activeDialect = "HTML";
        html->setGbText("");
        clipboard->setMimeData(c.make());
        window().工具条1->buttonClicked(kPasteButton);
        window().menuItem(QString::fromUtf8("粘贴"))->trigger();
        EXPECT_EQ(html->utf8Text(), c.pastes ? "粘贴的字粘贴的字" : "");
    }
}

// A crash fails only this test: the pastes run in a process of their own.
TEST(EmptyClipboardPaste, DoesNotCrashAnyTextBox) {
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=EmptyClipboardPasteInAFreshProcess.*", "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

}  // namespace
}  // namespace tarvel::test
