// The live preview on real widgets: the regeneration's gate and editor width,
// the page written in either mode, a missing folder, one write at a time, and
// the browser showing what was written.
#include "livecode/preview.h"

#include "app/main_window.h"
#include "core/attribute_value.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "designer/live_component.h"
#include "designer/mode_switch.h"
#include "livecode/preview_hook.h"
#include "platform/browser_place.h"
#include "platform/code_editor.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/web_view.h"
#include "support/main_window_fixture.h"
#include "support/shown_page.h"
#include "translate/translator.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QtTest/QTest>
#include <QWebEngineSettings>
#include <QImage>
#include <QTcpServer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvel {
namespace {

using test::MainWindowTest;

// Drives the live preview from the designer through the editor to the file on disk and the
// browser. Regeneration fills the editor from the live components, then the page is written,
// translated first in Chinese mode, and handed to showPage. The fixture replaces showPage with a
// recorder, so tests can count shown pages without a browser; those that need the real one call
// connectLivePreview. The start values for width and tab differ from what a preview sets, which
// makes both changes visible.
class LivePreview : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        start();
        ASSERT_TRUE(createDirectory(runPath(gb("测试程序"))));
        designer = window().designerWindow();
        designer->setCaption(QStringLiteral("我的页面"));
        editor = window().HTML_代码编辑框;
        editor->resize(300, 200);
        window().项目_高级选择夹->resize(1000, 600);
        window().组件箱_分组框->resize(200, 400);
        window().信息提示高级选择夹->setCurrentIndex(0);
        window().动态代码生成_选择框->setChecked(true);
        window().中文模式_选择框->setChecked(true);
        LivePreviewControls c = livePreviewControls();
        c.showPage = [this](const std::string& path) { addresses.push_back(path); };
        setLivePreviewControls(c);
    }

    // Replaces the translation and keeps the other controls, the recorder among them. As it runs
    // in the middle of a write, it also lets a test look or act at that moment.
    void setTranslation(std::function<std::string(const CodeEditor&)> translate) {
        LivePreviewControls c = livePreviewControls();
        c.translate = std::move(translate);
        setLivePreviewControls(c);
    }
    // The widget and its record have to agree on handle, geometry and caption. The tag is fixed at
    // 1, so this serves for one button in a test.
    void placeButton(const char* caption) {
        auto* w = new QPushButton(QString::fromUtf8(caption), designer->窗口画板);
        w->setGeometry(10, 20, 80, 30);
        setTag(w, "1");
        setHandle(w, newWindowHandle());
        globals().kind(ComponentKind::Button).controls.push_back(registerControl(w, 2));
        globals().kind(ComponentKind::Button).records.push_back(
            gb("按钮1|") + std::to_string(handleOf(w)) + "|" + gb("按钮|10|20|80|30|") + gb(caption) + gb("|真|普通按钮"));
    }
    // Empty when there is no file, which is different from a file without content.
    std::optional<std::string> page() const { return readFileBytes(previewPagePath()); }
    int informationPage() { return window().信息提示高级选择夹->currentIndex(); }

    DesignerWindow* designer = nullptr;
    CodeEditor* editor = nullptr;
    std::vector<std::string> addresses;
};

TEST_F(LivePreview, DynamicGenerationOffChangesNothing) {
    // Everything a regeneration would touch is given a known value first: editor text, file, tab
    // and a waiting button. With the box off, all of them must stay.
    window().动态代码生成_选择框->setChecked(false);
    editor->setGbText(gb("<内容>旧</内容>"));
    ASSERT_TRUE(writePreviewPageFile("old page"));
    window().信息提示高级选择夹->setCurrentIndex(1);
    placeButton("确定");

    regeneratePageAndPreview();
    EXPECT_EQ(editor->width(), 300);
    EXPECT_EQ(editor->gbText(), gb("<内容>旧</内容>"));
    EXPECT_EQ(page(), "old page");
    EXPECT_TRUE(addresses.empty());
    EXPECT_EQ(informationPage(), 1);
}

TEST_F(LivePreview, ChineseModeRegeneratesAndWritesTheTranslatedPage) {
    placeButton("确定");
    // The width is set before the page is generated: the translation sees it.
    int widthWhenTranslated = 0;
    setTranslation([&](const CodeEditor& e) {
        // Notes the editor's width in the middle of the write, then hands over to the ordinary
        // translation so that the page is still the real one.
        widthWhenTranslated = e.width();
        return translateHtmlEditorText(e);
    });

    regeneratePageAndPreview();
    // The tab control is 1000 wide and the component box 200; 785 is 15 less than the difference
    // of the two.
    EXPECT_EQ(editor->width(), 785);
    EXPECT_EQ(widthWhenTranslated, 785);
    const std::string dialect = editor->gbText();
    ASSERT_NE(dialect.find(gb("<内容>")), std::string::npos);
    ASSERT_NE(dialect.find(gb("按钮1")), std::string::npos);
    const std::optional<std::string> written = page();
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, translateHtmlText(dialect));
    EXPECT_NE(written->find(gb("<TITLE>我的页面</TITLE>")), std::string::npos);
    EXPECT_NE(written->find("<BODY"), std::string::npos);
    // No tag of the Chinese dialect may be left in the file, since a browser would not know it.
    EXPECT_EQ(written->find(gb("<内容")), std::string::npos);
    EXPECT_EQ(addresses, std::vector<std::string>{previewPagePath()});
    EXPECT_EQ(informationPage(), kPreviewInformationPage);
}

TEST_F(LivePreview, EnglishModeWritesTheEditorTextAsGb2312) {
    // With the Chinese box off, the regeneration puts English HTML into the editor, and the file
    // must hold the same bytes without a translation.
    window().中文模式_选择框->setChecked(false);
    placeButton("确定");
    regeneratePageAndPreview();
    const std::string html = editor->gbText();
    ASSERT_NE(html.find(gb("<TITLE>我的页面</TITLE>")), std::string::npos);
    EXPECT_EQ(page(), html);
    EXPECT_EQ(informationPage(), kPreviewInformationPage);

    // An edit in place, then the write alone: the text as it stands, no more.
    editor->setUtf8Text("<P>中文 text\r\n<B>粗</B>");
    writePreviewPage();
    EXPECT_EQ(page(), gb("<P>中文 text\r\n<B>粗</B>"));
    // One page shown for the regeneration and one for the write alone.
    EXPECT_EQ(addresses.size(), 2u);
}

TEST_F(LivePreview, EveryWriteReplacesTheWholeFile) {
    window().中文模式_选择框->setChecked(false);
    // A long page followed by a short one: if the file were overwritten in place, the rest of the
    // 5000 bytes would follow "short".
    editor->setUtf8Text(std::string(5000, 'x'));
    writePreviewPage();
    editor->setUtf8Text("short");
    writePreviewPage();
    EXPECT_EQ(page(), "short");
    writePreviewPage();
    EXPECT_EQ(page(), "short");
}

TEST_F(LivePreview, MissingFolderWritesNoFileButShowsThePreviewPage) {
    // The writer must not make the folder again. It reports no page to show, yet the editor has
    // the new text and the tab still changes.
    ASSERT_TRUE(removeDirectoryRecursively(runPath(gb("测试程序"))));
    placeButton("确定");
    regeneratePageAndPreview();
    EXPECT_NE(editor->gbText().find(gb("按钮1")), std::string::npos);  // the editor keeps the new page
    EXPECT_FALSE(page().has_value());
    EXPECT_FALSE(directoryExists(runPath(gb("测试程序"))));
    EXPECT_TRUE(addresses.empty());
    EXPECT_EQ(informationPage(), kPreviewInformationPage);
}

// A write asked for while another is being prepared runs after it, so the
// newest text is the page that stays.
TEST_F(LivePreview, AWriteAskedForDuringAnotherWaitsForIt) {
    window().中文模式_选择框->setChecked(true);
    editor->setGbText(gb("<内容>旧</内容>"));
    std::vector<std::string> prepared;
    std::optional<std::string> fileDuringNestedCall;
    setTranslation([&](const CodeEditor& e) {
        // The text is taken before the editor is changed below, so the first translation works on
        // the old page.
        const std::string text = e.gbText();
        prepared.push_back(text);
        // Only the first translation asks for another write; without the condition every
        // translation would ask for one more.
        if (prepared.size() == 1) {
            editor->setGbText(gb("<内容>新</内容>"));
            writePreviewPage();
            // Read right after the nested call returns. A file here would mean that the nested
            // write ran at once, inside the first one, whose older text would then overwrite it.
            fileDuringNestedCall = page();
        }
        return translateHtmlText(text);
    });

    writePreviewPage();
    EXPECT_FALSE(fileDuringNestedCall.has_value());
    EXPECT_EQ(prepared, (std::vector<std::string>{gb("<内容>旧</内容>"), gb("<内容>新</内容>")}));
    EXPECT_EQ(page(), translateHtmlText(gb("<内容>新</内容>")));
    // Both writes were carried out, one after the other, and each was shown.
    EXPECT_EQ(addresses.size(), 2u);
}

// The same through the event loop: a regeneration that runs while the
// translation lets pending events through.
TEST_F(LivePreview, ARegenerationDuringATranslationEndsWithItsPage) {
    editor->setGbText(gb("<内容>旧</内容>"));
    int translations = 0;
    setTranslation([&](const CodeEditor& e) {
        const std::string text = e.gbText();
        // Lets the waiting timer fire inside the first translation, which is where the
        // regeneration gets in. Later translations leave the event loop alone.
        if (++translations == 1) QCoreApplication::processEvents();
        return translateHtmlText(text);
    });
    placeButton("确定");
    // A zero timer fires only when events are processed. The write below starts in the same turn,
    // so that happens within its translation and not before.
    QTimer::singleShot(0, [] { regeneratePageAndPreview(); });

    writePreviewPage();
    // One translation for the write that was interrupted and one for the regeneration, whose page
    // has to be the last.
    EXPECT_EQ(translations, 2);
    EXPECT_NE(editor->gbText().find(gb("按钮1")), std::string::npos);
    EXPECT_EQ(page(), translateHtmlText(editor->gbText()));
    EXPECT_EQ(informationPage(), kPreviewInformationPage);
}

TEST_F(LivePreview, TheBrowserShowsEachWriteOfThePage) {
    // From here on pages go to the window's browser instead of the recorder.
    connectLivePreview(window());  // the main window's own browser
    QWebEngineView* view = window().实时运行网页_超文本浏览框();
    ASSERT_TRUE(view);
    ASSERT_NE(window().liveBrowserPlace(), nullptr);
    EXPECT_EQ(window().liveBrowserPlace()->view(), view);
    EXPECT_EQ(window().liveBrowserPlace()->parentWidget(), window().信息提示高级选择夹->widget(kPreviewInformationPage));
    // Made before the page is written, so that an early loadFinished is not missed.
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);

    regeneratePageAndPreview();
    ASSERT_TRUE(loaded.wait(30000));
    // Taking the signal out empties the spy, so the wait after the second page needs a new load to
    // succeed.
    EXPECT_TRUE(loaded.takeFirst().at(0).toBool());
    EXPECT_EQ(view->settings()->defaultTextEncoding(), QStringLiteral("GBK"));
    EXPECT_EQ(view->url(), pageAddress(fileNameOf(previewPagePath())));
    // The page carries no charset: its GB2312 title must still read right.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->title() == QStringLiteral("我的页面"); }, 10000))
        << view->title().toStdString();

    // Same address again: the newer write is what the browser shows.
    designer->setCaption(QStringLiteral("第二页"));
    regeneratePageAndPreview();
    ASSERT_TRUE(loaded.wait(30000));
    EXPECT_TRUE(loaded.takeFirst().at(0).toBool());
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->title() == QStringLiteral("第二页"); }, 10000))
        << view->title().toStdString();
}

// Typing writes the page at every key; the browser's load waits for the
// writes to pause, so a key's turn starts no load and quick typing loads the
// last page once.
TEST(LoadAfterWrites, LoadsTheLastPageOnceTheWritesPause) {
    std::vector<std::string> loads;
    QObject owner;
    // The owner is declared first and therefore outlives the loader that refers to it.
    LoadAfterWrites load(&owner, [&](const std::string& path) { loads.push_back(path); });
    for (const char* path : {"a", "b", "c"}) {
        load.wrote(path);
        // Checked before any event is processed: wrote itself must not load, not even for the
        // first page.
        EXPECT_TRUE(loads.empty());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !loads.empty(); }, 5000));
    // Waits three more delays to give a late load of "a" or "b" time to show itself. The list must
    // still hold "c" alone.
    QTest::qWait(3 * kLiveLoadDelayMs);
    EXPECT_EQ(loads, std::vector<std::string>{"c"});

    // A page cleared and written again in one turn loads only the page.
    load.wrote("");
    load.wrote("d");
    ASSERT_TRUE(QTest::qWaitFor([&] { return loads.size() == 2; }, 5000));
    QTest::qWait(3 * kLiveLoadDelayMs);
    EXPECT_EQ(loads, (std::vector<std::string>{"c", "d"}));
}

TEST_F(LivePreview, TheBrowserShowsTheLastOfWritesInQuickSuccession) {
    connectLivePreview(window());
    // The text is already HTML, so it is passed on as it is, and the file can be compared directly
    // with the editor.
    setTranslation([](const CodeEditor& e) { return e.gbText(); });
    QWebEngineView* view = window().实时运行网页_超文本浏览框();
    // The browser has to start without an address, or the check inside the loop would say nothing.
    ASSERT_TRUE(view->url().isEmpty());
    for (const char* title : {"a", "b", "c", "last"}) {
        editor->setGbText(std::string("<html><head><title>") + title + "</title></head></html>");
        writePreviewPage();
        // The file is written at once; no load starts in the write's turn.
        EXPECT_EQ(readFileBytes(previewPagePath()), editor->gbText());
        // The requested address is checked too, because a load that has just been asked for may
        // not have changed the view's own address yet.
        EXPECT_TRUE(view->url().isEmpty() && view->page()->requestedUrl().isEmpty()) << view->url().toString().toStdString();
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->title() == QStringLiteral("last"); }, 30000))
        << view->title().toStdString();
}

// The page asks for a file one folder up, for a local server and for a picture in its own folder.
// The first two must be refused while the picture loads, which shows that the refusal is not a
// page that failed altogether.
TEST_F(LivePreview, APageInTheEditorReadsNothingBesideThePreviewFolderAndReachesNoNetwork) {
    connectLivePreview(window());
    setTranslation([](const CodeEditor& e) { return e.gbText(); });
    QTcpServer listener;
    ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
    int connections = 0;
    // Counts at the server's end. A script can see a request refused even though it reached the
    // server, so the page's own answer is not enough.
    QObject::connect(&listener, &QTcpServer::newConnection, [&] { ++connections; });
    // The file really exists, so a refusal can't be put down to a missing file.
    ASSERT_TRUE(writeFileBytes(runPath("secret.txt"), "secret"));
    // The picture is 6 pixels wide, and that width is read back from the page; a picture that
    // failed to load would report 0.
    QImage picture(6, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(fromGb(runPath(gb("测试程序/pic.png")))));
    const std::string web = "http://127.0.0.1:" + std::to_string(listener.serverPort()) + "/x";
    // Each fetch leaves one entry in r: "read:" and the content if it succeeds, "refused" if it
    // fails. Either way the entry tells that the request is over.
    editor->setGbText("<html><body><img id=own src='pic.png'><script>window.r = {};"
                      "function get(n, u) { fetch(u).then(x => x.text()).then(t => { r[n] = 'read:' + t; },"
                      " () => { r[n] = 'refused'; }); }"
                      "get('beside', '../secret.txt'); get('web', '" + web + "');</script></body></html>");
    QWebEngineView* view = window().实时运行网页_超文本浏览框();
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    writePreviewPage();
    ASSERT_TRUE(loaded.wait(30000));
    // The expression gives an empty string until both fetches have answered, then the two results
    // and the picture's width.
    EXPECT_EQ(test::shownPageAnswer(*view,
                                    "'beside' in r && 'web' in r ? [r.beside, r.web, own.naturalWidth] : ''"),
              "[\"refused\",\"refused\",6]");
    EXPECT_EQ(connections, 0);
}

// The two pictures are alike and lie in the same folder. The difference is that the design's
// picture record names one of them, while the other appears in the typed page alone.
TEST_F(LivePreview, APictureChosenOutsideThePreviewFolderShowsAndAnotherTypedBesideItDoesNot) {
    connectLivePreview(window());
    setTranslation([](const CodeEditor& e) { return e.gbText(); });
    ASSERT_TRUE(createDirectory(runPath(gb("图片"))));
    for (const char* name : {"图片/选的.png", "图片/别的.png"}) {
        QImage picture(6, 4, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        ASSERT_TRUE(picture.save(fromGb(runPath(gb(name)))));
    }
    const std::string chosen = runPath(gb("图片/选的.png")), other = runPath(gb("图片/别的.png"));
    // The path is the ninth field of the picture box's record, and designChosenFiles must return
    // that file and no other.
    globals().kind(ComponentKind::PictureBox).records = {gb("图片框1|11|0|0|32|24|真|风景|") + chosen + "|XXX"};
    EXPECT_EQ(designChosenFiles(), std::vector<std::string>{chosen});
    editor->setGbText("<html><body><img id=chosen src=\"" + urlPathValue(chosen) + "\"><img id=typed src=\"" +
                      urlPathValue(other) + "\"></body></html>");
    QWebEngineView* view = window().实时运行网页_超文本浏览框();
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    writePreviewPage();
    ASSERT_TRUE(loaded.wait(30000));
    // complete also becomes true for a picture that failed, so it only tells that loading is over.
    // The width decides: 6 for the chosen picture, 0 for the typed one.
    EXPECT_EQ(test::shownPageAnswer(
                  *view, "chosen.complete && typed.complete ? [chosen.naturalWidth, typed.naturalWidth] : ''"),
              "[6,0]");
}

}  // namespace
}  // namespace tarvel
