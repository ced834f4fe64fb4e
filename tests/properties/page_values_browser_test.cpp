// What the user chose and typed, as the live preview's browser shows it in
// either mode: chosen files load themselves, full-width captions show whole.
#include "app/main_window.h"
#include "core/globals.h"
#include "designer/component_creation.h"
#include "designer/designer_window.h"
#include "live_code_fixture.h"
#include "livecode/preview.h"
#include "livecode/preview_hook.h"
#include "platform/code_editor.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/text.h"
#include "properties/add_label.h"
#include "properties/cell_edit.h"
#include "properties/grid_cells.h"
#include "properties/property_loaders.h"
#include "support/scripted_dialogs.h"
#include "support/shown_page.h"

#include <QCheckBox>
#include <QImage>
#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tarvel {
namespace {

using K = ComponentKind;

class PageValuesInTheBrowser : public test::LiveCodeTest {
protected:
    void SetUp() override {
        LiveCodeTest::SetUp();
        window().show();
        designer = window().designerWindow();
        designer->show();
        dynamic(true);
        connectLivePreview(window());  // the main window's own browser and the real translation
    }
    void draw(K kind, int x, int y) { createComponent(kind, QPoint(x, y), QPoint(x + 90, y + 30)); }
    void edit(int row, const char* utf8) {
        setCellText(*grid, row, 1, gb(utf8));
        onPropertyGridCellEdited(row);
    }
    void setEnglish(bool english) {
        window().中文模式_选择框->setChecked(!english);
        window().英文模式_选择框->setChecked(english);
    }
    // A picture file of the given width under the test's world; its GB2312 path.
    std::string picture(const char* relativeUtf8, int width) {
        const std::string path = world->root() + "/" + gb(relativeUtf8);
        EXPECT_TRUE(createDirectory(folderOf(path)));
        QImage image(width, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        EXPECT_TRUE(image.save(fromGb(path), "PNG"));
        return path;
    }
    void choose(AddLabel* label, const std::string& path) {
        test::DialogScope dialogs;
        dialogs->expectFile(path);
        emit label->leftPressed();
        EXPECT_TRUE(dialogs->allAnswered());
    }
    QWebEngineView& view() { return *window().实时运行网页_超文本浏览框(); }
    // The whole page regenerated under a new title, and that page shown.
    void regenerateTitled(const char* title) {
        designer->setCaption(QString::fromUtf8(title));
        editor->clear();
        regeneratePageAndPreview();
        waitForTitle(title);
    }
    void waitForTitle(const char* title) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return view().title() == QString::fromUtf8(title); }, 30000))
            << view().title().toStdString();
    }
    std::string answer(const char* expression) { return test::shownPageAnswer(view(), expression).toStdString(); }
    // The page's answer once it is `expected` (a later write may still be on
    // its way); the last answer otherwise.
    std::string answerOnceItIs(const char* expression, const std::string& expected) {
        std::string last;
        const auto askedAndGot = [&] {
            return (last = test::shownPageAnswerNow(view(), expression).toStdString()) == expected;
        };
        return QTest::qWaitFor(askedAndGot, 20000) ? expected : last;
    }

    DesignerWindow* designer = nullptr;
};

// The UTF-8 path of a URL as the browser decodes it; a picture's size once loaded.
const char* const kChosenFiles =
    "(() => { const img = document.querySelector('img'), embed = document.querySelector('embed');"
    " const bg = getComputedStyle(document.body).backgroundImage;"
    " if (!img || !embed || !bg.startsWith('url(')) return '';"
    " window.bgPicture = window.bgPicture || Object.assign(new Image(), {src: bg.slice(5, -2)});"
    " if (!img.complete || !bgPicture.complete) return '';"
    " const path = u => decodeURIComponent(new URL(u).pathname);"
    " return [img.naturalWidth, bgPicture.naturalWidth, path(img.src), path(embed.src)]; })()";

// Files whose names hold '#', '?', '%', blanks, quotes and a picture folder's
// Chinese name load as themselves, in the preview of either mode.
TEST_F(PageValuesInTheBrowser, ChosenFilesLoadThemselvesInBothModes) {
    const std::string photo = picture("图片/照片#1 \"a\".png", 6);
    const std::string background = picture("视频/背 景?%41'b'.png", 5);
    const std::string media = world->root() + gb("/视频/片 #2.avi");
    ASSERT_TRUE(writeFileBytes(media, "x"));
    draw(K::PictureBox, 20, 20);
    choose(window().添加图片标签, photo);
    draw(K::Player, 20, 120);
    choose(window().影片地址标签, media);
    loadPageProperties();
    choose(window().添加背景标签, background);

    const std::string expected =
        QStringLiteral("[6,5,\"%1\",\"%2\"]").arg(fromGb(photo).replace('"', "\\\""), fromGb(media)).toStdString();
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Chinese");
        setEnglish(english);
        regenerateTitled(english ? "英文页" : "中文页");
        EXPECT_EQ(answer(kChosenFiles), expected);
    }
}

// A page written before paths were percent-encoded (a project saved then and
// opened again) still shows its chosen picture.
TEST_F(PageValuesInTheBrowser, APageInTheEarlierFormStillShowsItsPicture) {
    const std::string photo = picture("旧 相册/照片%1.png", 6);
    draw(K::PictureBox, 20, 20);
    choose(window().添加图片标签, photo);
    std::string earlier = photo;
    earlier.replace(earlier.find('%'), 1, "%25");
    const struct {
        const char* title;
        bool english;
        std::string page;
    } pages[] = {
        {"旧中文页", false,
         gb("<文件声明>\r\n<开头>\r\n<标题>旧中文页</标题>\r\n</开头>\r\n<内容>\r\n<图片  宽度=6  路径=\"") + earlier +
             gb("\" >\r\n</图片>\r\n</内容>\r\n</文件声明>\r\n")},
        {"旧英文页", true,
         gb("<HTML>\r\n<HEAD>\r\n<TITLE>旧英文页</TITLE>\r\n</HEAD>\r\n<BODY>\r\n<IMG  width=6  src=\"") + earlier +
             "\" >\r\n</IMG>\r\n</BODY>\r\n</HTML>\r\n"},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.title);
        setEnglish(p.english);
        editor->setGbText(p.page);
        writePreviewPage();
        waitForTitle(p.title);
        EXPECT_EQ(answer("(() => { const i = document.querySelector('img');"
                         " return i && i.complete ? i.naturalWidth : ''; })()"),
                  "6");
    }
}

// The caption, the label text and the description as typed; nothing of a tag
// spills onto the page as text.
const char* const kTypedValues =
    "(() => { const b = document.querySelector('input'), l = document.getElementById('标签1'),"
    " i = document.querySelector('img');"
    " if (!b || !l || !i) return '';"
    " return [b.getAttribute('value'), l.textContent.replace(/^[\\r\\n ]+|[\\r\\n ]+$/g, ''), i.getAttribute('alt'),"
    " document.body.innerText.includes('px')]; })()";

// The answer of kTypedValues, quotes escaped as JSON writes them.
std::string typedValues(const char* caption, const char* label, const char* description) {
    const auto json = [](const char* utf8) { return QString::fromUtf8(utf8).replace('"', "\\\""); };
    return QStringLiteral("[\"%1\",\"%2\",\"%3\",false]")
        .arg(json(caption), json(label), json(description))
        .toStdString();
}

// Full-width blanks, brackets and curly quotes come back whole: typed into the
// grid (the rewriters) and in a regenerated page (the generators), both modes.
TEST_F(PageValuesInTheBrowser, FullWidthCharactersShowAsTypedInBothModes) {
    draw(K::Button, 20, 20);
    edit(6, "“登　录”＞");
    draw(K::Label, 20, 80);
    edit(6, "下一页＞　“好”");
    draw(K::PictureBox, 20, 140);
    edit(7, "图　片＞");
    const std::string typed = typedValues("“登　录”＞", "下一页＞　“好”", "图　片＞");
    EXPECT_EQ(answerOnceItIs(kTypedValues, typed), typed) << "typed in Chinese mode";
    regenerateTitled("中文页");
    EXPECT_EQ(answer(kTypedValues), typed) << "regenerated in Chinese mode";
    // TARVEL_SCREENSHOT_DIR keeps a picture of the shown page for a person to look at.
    if (const char* dir = std::getenv("TARVEL_SCREENSHOT_DIR"))
        view().grab().save(QString::fromUtf8(dir) + "/full_width_chinese_page.png");

    setEnglish(true);
    regenerateTitled("英文页");
    EXPECT_EQ(answer(kTypedValues), typed) << "regenerated in English mode";
    edit(7, "“图”　片＞");  // the picture box is still the current component
    const std::string retyped = typedValues("“登　录”＞", "下一页＞　“好”", "“图”　片＞");
    EXPECT_EQ(answerOnceItIs(kTypedValues, retyped), retyped) << "typed in English mode";
}

}  // namespace
}  // namespace tarvel
