// Projects and plain files through open, save and open again: what the user
// stored comes back, and no file is overwritten with another's content.
#include "project/html_project_files.h"

#include "core/component_record.h"
#include "core/globals.h"
#include "app/main_window.h"
#include "app/project_pages.h"
#include "app/toolbar1.h"
#include "designer/component_creation.h"
#include "designer/designer_window.h"
#include "designer/live_component.h"
#include "platform/code_editor.h"
#include "platform/controls.h"
#include "platform/crypto.h"
#include "platform/file_password.h"
#include "platform/files.h"
#include "platform/text.h"
#include "project/canvas_reset.h"
#include "project/dialect_files.h"
#include "project/project_file_layout.h"
#include "project/project_window_fixture.h"
#include "project/start_page.h"
#include "properties/add_label.h"
#include "properties/grid_cells.h"
#include "properties/property_loaders.h"
#include "properties/swatch_picker.h"
#include "support/grid_typing.h"
#include "support/main_window_fixture.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QTabWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QCoreApplication>

namespace tarvel {
namespace {

using K = ComponentKind;
using test::DialogScope;

// The tests act through menu items and scripted dialogs, then judge the result on the bytes on
// disk, the globals() model and the widgets. The caption of tab 0 is state shared by the helpers:
// it names the project file inside htmlDir(), so a test sets it before it saves.
class RoundTrip : public test::ProjectWindowTest {
protected:
    // The tab holds a QString, while file names and expected texts are kept here as GB-encoded
    // std::string, so both caption helpers convert at this border.
    std::string caption0() { return toGb(window().项目_高级选择夹->tabText(0)); }
    void setCaption0(const std::string& gbName) { window().项目_高级选择夹->setTabText(0, fromGb(gbName)); }
    // Fires the command at once, so the answers to the dialogs it opens have to be queued in a
    // DialogScope before the call.
    void trigger(const char* caption) { window().menuItem(QString::fromUtf8(caption))->trigger(); }
    // Saves under the tab caption, clears the page and opens the file again.
    void saveAndReopen() {
        // The save comes before the caption is read, because a save can rename the tab; the path
        // then points at the file that was really written.
        trigger("保存.ZivHTML");
        const std::string path = htmlDir() + caption0();
        // Editor and canvas are emptied so that whatever is found after the load can only have
        // come from the files, not from what was still on screen.
        window().HTML_代码编辑框->clear();
        clearDesignCanvas();
        loadHtmlProjectFile(window(), path);
    }
    // A missing file is passed on as empty bytes instead of ending the test here, so it shows up
    // as a failed comparison in the caller.
    std::string decryptedProject(const std::string& path) {
        return decryptData(readFileBytes(path).value_or(""), *filePassword());
    }
    // Closes the program and starts it again in the same world.
    MainWindow& restarted() {
        // The old window has to be gone before the globals are reset and the new one is built;
        // assigning straight away would construct the second window while the first still lives.
        // References to the former window dangle afterwards, so callers must take the returned
        // one.
        window_.reset();
        initGlobals();
        window_ = std::make_unique<MainWindow>();
        return started();
    }
    // A 4x3 blue PNG written into the world under the name given.
    std::string bluePicture(const std::string& name) {
        // The odd size of 4x3 is what the tests look for later: a pixmap or texture of QSize(4, 3)
        // proves that this picture was loaded. The write is checked with EXPECT because ASSERT
        // cannot be used in a function that returns a value.
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const std::string path = world->root() + "/" + name;
        EXPECT_TRUE(image.save(QString::fromStdString(path), "PNG"));
        return path;
    }
    // Returns a reference into the records vector, so it must not be held while another component
    // is drawn or a project is loaded. An index past the end throws through at().
    std::string& record(K kind, size_t i = 0) { return globals().kind(kind).records.at(i); }
    // Replaces field `field` (from 1) of the current component's record.
    void setRecordField(K kind, size_t field, const std::string& value) {
        // The record is found by kind word plus tag, for example 标签2 for the second label. Only
        // the current component of the kind can be changed, so call this right after drawing it.
        // The widget itself is left alone; the new value reaches it only through a save and a
        // load.
        const KindModel& m = globals().kind(kind);
        const int at = findRecordIndex(m.records, kindWord(kind) + tagOf(controlWidget(m.current)));
        ASSERT_GE(at, 0);
        std::string& r = record(kind, size_t(at));
        // The record is split, one field is replaced and the whole is joined with bars again: for
        // a|b|c, field 2 set to x gives a|x|c. Field 0 or one past the end throws through at().
        std::vector<std::string> f = recordFields(r);
        f.at(field - 1) = value;
        std::string joined;
        for (size_t i = 0; i < f.size(); ++i) joined += (i ? "|" : "") + f[i];
        r = joined;
    }
    // The project text with every 句柄 value dropped (a load gives new handles).
    static std::string withoutHandles(std::string text) {
        // The key stays and only the text up to the next dollar sign goes, so " 句柄=123$qarnvet&"
        // becomes " 句柄=$qarnvet&". The search goes on behind the kept key, otherwise it would find
        // the same one for ever. It relies on a separator following each handle.
        const std::string key = gb(" 句柄=");
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + key.size())) {
            const size_t end = text.find('$', at);
            text.erase(at + key.size(), end - at - key.size());
        }
        return text;
    }
};

// The project owns index.ZivHTML and index.JM, the plain page only index.html. With the same stem,
// a save that worked out its target from the stem alone would write over the project's pair.
TEST_F(RoundTrip, APlainPageBesideAProjectOfTheSameStemSharesNothing) {
    MainWindow& w = started();
    setControlText(draw(K::EditBox, 10, 10), gb("项目的内容"));
    setCaption0("index.ZivHTML");
    trigger("保存.ZivHTML");
    // Both files are kept as bytes to be compared after the plain page's save. The check on the
    // side file makes sure it really holds the edit box's text, so the later comparison means
    // something.
    const std::string projectBytes = readFileBytes(htmlDir() + "index.ZivHTML").value_or("");
    const std::string sideBytes = readFileBytes(htmlDir() + "index.JM").value_or("");
    ASSERT_NE(sideBytes.find(gb("项目的内容")), std::string::npos);
    const std::string plain = "<html><body>plain</body></html>";
    ASSERT_TRUE(writeFileBytes(htmlDir() + "index.html", plain));

    w.HTML_代码编辑框->clear();
    clearDesignCanvas();
    loadHtmlProjectFile(w, htmlDir() + "index.html");
    ASSERT_EQ(w.HTML_代码编辑框->gbText(), plain);
    // With a component drawn, the page now differs from the plain file, so a save that went to one
    // of the index files by mistake would change its bytes.
    draw(K::Button, 10, 10);
    {
        // The plain page is saved as a new project, proposed under its stem.
        DialogScope dialogs;
        // Answers are used in the order the command asks: first the file dialog, then the message.
        // The user picks another name than the one proposed.
        dialogs->expectFile(htmlDir() + "site.ZivHTML");
        dialogs->expectMessage(DialogAnswer::Ok);
        trigger("保存.ZivHTML");
        ASSERT_EQ(dialogs->files.size(), 1u);
        EXPECT_TRUE(dialogs->files[0].save);
        // The proposal swaps the extension of index.html for .ZivHTML, even though a project of
        // that name already exists; choosing it is left to the user.
        EXPECT_EQ(dialogs->files[0].fileName, htmlDir() + "index.ZivHTML");
        EXPECT_EQ(dialogs->messages.at(0).text, gb("保存成功！"));
    }
    EXPECT_EQ(readFileBytes(htmlDir() + "index.html").value_or(""), plain);
    EXPECT_EQ(readFileBytes(htmlDir() + "index.ZivHTML").value_or(""), projectBytes);
    EXPECT_EQ(readFileBytes(htmlDir() + "index.JM").value_or(""), sideBytes);
    // The side file's name replaces the extension: site.ZivHTML goes with site.JM. A name with .JM
    // added to the whole file name must not appear.
    EXPECT_FALSE(fileExists(htmlDir() + "index.html.JM"));
    // The code part of the new project is the page's text unchanged; the drawn button has not
    // altered it.
    EXPECT_EQ(projectCodePart(decryptedProject(htmlDir() + "site.ZivHTML")), plain);
    EXPECT_TRUE(fileExists(htmlDir() + "site.JM"));
    // From now on the page is that project: a save asks nothing.
    EXPECT_EQ(caption0(), "site.ZivHTML");
    // Nothing is queued in this scope, and the empty list of file requests shows that the second
    // save knew its target.
    DialogScope quiet;
    trigger("保存.ZivHTML");
    EXPECT_TRUE(quiet->files.empty());
    EXPECT_EQ(readFileBytes(htmlDir() + "index.html").value_or(""), plain);
}

// Cancelling must leave everything as it was: the plain file, the absence of a project and the tab
// caption.
TEST_F(RoundTrip, CancellingThePlainPagesSaveWritesNothing) {
    MainWindow& w = started();
    ASSERT_TRUE(writeFileBytes(htmlDir() + "p.html", "p"));
    loadHtmlProjectFile(w, htmlDir() + "p.html");
    DialogScope dialogs;
    // An empty optional stands for a cancelled file dialog. The command then reports the
    // cancelling in a message, which needs its own answer.
    dialogs->expectFile(std::nullopt);
    dialogs->expectMessage(DialogAnswer::Ok);
    trigger("保存.ZivHTML");
    EXPECT_EQ(dialogs->messages.at(0).text, gb("你已经取消了保存文件！"));
    EXPECT_EQ(readFileBytes(htmlDir() + "p.html").value_or(""), "p");
    EXPECT_FALSE(fileExists(htmlDir() + "p.ZivHTML"));
    // The caption is still the plain name, so the page has not been turned into a project by the
    // attempt.
    EXPECT_EQ(caption0(), "p.html");
}

// 保存.ZivHTML of a plain page asks where to save; chosen into its own plain
// file, the page is written back plain, in its encoding and line ends,
// never as an encrypted project over it.
TEST_F(RoundTrip, APlainPageSavedIntoItsOwnFileStaysPlain) {
    MainWindow& w = started();
    // The rows pair each encoding with a different line end. The typed text is given as UTF-8 in
    // both, but the second row expects it in the file as GB bytes, because the file's own encoding
    // decides how it is written.
    const struct {
        const char* name;
        std::string bytes;
        std::string typedUtf8;  // added at the end of the editor
        std::string savedAfterTyping;
    } cases[] = {
        {"utf-8, LF", "<p>中文 ☃</p>\n<b>x</b>\n", "<i>再</i>", "<p>中文 ☃</p>\n<b>x</b>\n<i>再</i>"},
        {"GB18030, CRLF", gb("<p>中文</p>\r\n"), "<i>再</i>", gb("<p>中文</p>\r\n<i>再</i>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string page = htmlDir() + "index.html";
        ASSERT_TRUE(writeFileBytes(page, c.bytes));
        w.HTML_代码编辑框->clear();
        clearDesignCanvas();
        loadHtmlProjectFile(w, page);
        // Both passes work on the same opened page: first a save without a change, which must give
        // the identical bytes, then one with text added. The second also shows that encoding and
        // line ends are still known after the first save.
        for (const bool typed : {false, true}) {
            if (typed) w.HTML_代码编辑框->setUtf8Text(w.HTML_代码编辑框->utf8Text() + c.typedUtf8);
            DialogScope dialogs;
            // The page stays plain after each save, so the file is asked for again in the second
            // pass.
            dialogs->expectFile(page);
            dialogs->expectMessage(DialogAnswer::Ok);
            trigger("保存.ZivHTML");
            EXPECT_EQ(dialogs->messages.at(0).text, gb("保存成功！"));
            EXPECT_EQ(readFileBytes(page).value_or(""), typed ? c.savedAfterTyping : c.bytes);
            // A plain page has no side file, under either way of forming its name.
            EXPECT_FALSE(fileExists(page + ".JM"));
            EXPECT_FALSE(fileExists(htmlDir() + "index.JM"));
            EXPECT_EQ(caption0(), "index.html");
        }
    }
}

// A project is written only under a project name.
TEST_F(RoundTrip, AProjectIsNotSavedUnderAPlainName) {
    MainWindow& w = started();
    // The caption alone makes the page a project here; nothing of that name has been written yet.
    setCaption0("p.ZivHTML");
    w.HTML_代码编辑框->setGbText(gb("<项目>"));
    const std::string chosen = world->root() + "/p.html";
    DialogScope dialogs;
    dialogs->expectFile(chosen);
    dialogs->expectMessage(DialogAnswer::Ok);
    trigger("另存为.ZivHTML");
    // The refusal names the path that was chosen, so the expected text is the fixed sentence
    // followed by that path.
    EXPECT_EQ(dialogs->messages.at(0).text, gb("项目只能保存为 .ZivHTML 文件：\r\n") + chosen);
    // The refusal has to come before any writing: neither the chosen file nor a side file appears,
    // and the save does not fall back to the tab's own name.
    EXPECT_FALSE(fileExists(chosen));
    EXPECT_FALSE(fileExists(chosen + ".JM"));
    EXPECT_FALSE(fileExists(htmlDir() + "p.ZivHTML"));
}

// The text passes through three steps, each of which could lose a character: opening the plain
// file, saving it as a project and opening that project.
TEST_F(RoundTrip, AUtf8PlainPageKeepsItsTextIntoItsProject) {
    MainWindow& w = started();
    const std::string utf8 = "<p>中文 ☃ 😀</p>\r\n";  // the snowman and the emoji are not GB2312
    ASSERT_TRUE(writeFileBytes(htmlDir() + "u.html", utf8));
    loadHtmlProjectFile(w, htmlDir() + "u.html");
    // Checked right after the first open, so that a loss while reading the plain file is told
    // apart from one in the project.
    EXPECT_EQ(w.HTML_代码编辑框->utf8Text(), utf8);
    {
        DialogScope dialogs;
        dialogs->expectFile(htmlDir() + "u.ZivHTML");
        dialogs->expectMessage(DialogAnswer::Ok);
        trigger("保存.ZivHTML");
    }
    EXPECT_EQ(readFileBytes(htmlDir() + "u.html").value_or(""), utf8);
    // Without the clearing, the text left from the plain page would satisfy the last check even if
    // the project brought nothing back.
    w.HTML_代码编辑框->clear();
    loadHtmlProjectFile(w, htmlDir() + "u.ZivHTML");
    EXPECT_EQ(w.HTML_代码编辑框->utf8Text(), utf8);
}

// The values are put into the records only, so a colour or picture seen on a widget after the
// reopen must have travelled through the project files.
TEST_F(RoundTrip, RectBarTextBlockVisibilityAndPictureComeBack) {
    MainWindow& w = started();
    (void)w;
    const std::string picturePath = bluePicture("pic.png");

    draw(K::RectBar, 10, 10);
    // Fields count from 1 here but from 0 in recordFields(): field 8 is read back below as at(7),
    // and the label's field 9 as at(8).
    setRecordField(K::RectBar, 8, "#FF0000255");
    draw(K::RectBar, 10, 60);
    setRecordField(K::RectBar, 8, "#00FF00");  // a colour text without its number
    setControlText(draw(K::TextBlock, 10, 110), gb("两行\r\n文本"));
    draw(K::PictureBox, 10, 160);
    setRecordField(K::PictureBox, 9, picturePath);
    draw(K::Label, 200, 10);
    setRecordField(K::Label, 9, gb("假"));
    setCaption0("look.ZivHTML");
    saveAndReopen();

    Globals& g = globals();
    ASSERT_EQ(g.kind(K::RectBar).controls.size(), 2u);
    // The style sheet carries the colour in lower case and without its number, so #FF0000255 in
    // the record is looked for as #ff0000. The second bar shows that a colour without a number is
    // accepted too.
    EXPECT_NE(controlWidget(g.kind(K::RectBar).controls[0])->styleSheet().indexOf("#ff0000"), -1);
    EXPECT_NE(controlWidget(g.kind(K::RectBar).controls[1])->styleSheet().indexOf("#00ff00"), -1);
    EXPECT_EQ(controlText(controlWidget(g.kind(K::TextBlock).current)), gb("两行\r\n文本"));
    auto* picture = qobject_cast<QLabel*>(controlWidget(g.kind(K::PictureBox).current));
    ASSERT_NE(picture, nullptr);
    // The pixmap has the size bluePicture() gave it, so the file was really read and not just its
    // path stored.
    EXPECT_EQ(picture->pixmap().size(), QSize(4, 3));
    EXPECT_EQ(recordFields(record(K::Label)).at(8), gb("假"));
    EXPECT_EQ(recordFields(record(K::RectBar, 0)).at(7), "#FF0000255");
    EXPECT_FALSE(controlWidget(g.kind(K::Label).current)->isHidden());  // the canvas shows it still

    // Saved again, the files hold the same design.
    const std::string first = decryptedProject(htmlDir() + "look.ZivHTML");
    saveAndReopen();
    EXPECT_EQ(withoutHandles(decryptedProject(htmlDir() + "look.ZivHTML")), withoutHandles(first));
    // Makes sure the hidden state is really in the project text, since the canvas gives no sign of
    // it.
    EXPECT_NE(first.find(gb(" 可视=假")), std::string::npos);
}

// The page background comes back whether it was typed into the grid or
// picked on the panel, and a background path emptied in the grid stays empty.
TEST_F(RoundTrip, ThePageBackgroundSetInTheGridOrOnThePanelComesBack) {
    MainWindow& w = started();
    w.show();
    const std::string picturePath = bluePicture("bg.png");
    QTableWidget& grid = *w.高级表格1;
    grid.setEnabled(true);
    QWidget& canvas = *w.designerWindow()->窗口画板;
    // The picture is the texture of the canvas's Window brush, so an empty size means that no
    // picture is shown.
    const auto shownPicture = [&] { return canvas.palette().brush(QPalette::Window).texture().size(); };
    setCaption0("bg.ZivHTML");

    // Fills the grid with the page's own properties; only then are row 8 the background colour and
    // row 9 the picture path.
    loadPageProperties();
    // The colour is typed in lower case on purpose: after the reopen the grid shows it in upper
    // case.
    test::typeIntoGrid(grid, 8, "#00ff00");
    test::typeIntoGrid(grid, 9, picturePath.c_str());
    saveAndReopen();
    EXPECT_EQ(canvas.palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(shownPicture(), QSize(4, 3));
    EXPECT_EQ(globals().pageBackgroundImagePath, picturePath);
    EXPECT_EQ(cellText(grid, 8, 1), "#00FF00");
    EXPECT_EQ(cellText(grid, 9, 1), picturePath);

    // The picker takes a number, and 255 stands for pure red: the canvas must come back as
    // QColor(255, 0, 0) and the grid as #FF0000. This edit is made on a page that was itself
    // reopened.
    window().底色颜色选择器->pick(255);
    saveAndReopen();
    EXPECT_EQ(canvas.palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(cellText(grid, 8, 1), "#FF0000");
    EXPECT_EQ(shownPicture(), QSize(4, 3)) << "a new colour keeps the picture";

    // A colour name is turned into its value: navy becomes 0, 0, 128 on the canvas and #000080 in
    // the grid.
    test::typeIntoGrid(grid, 8, "navy");
    test::typeIntoGrid(grid, 9, "");
    // Emptying the path acts on the canvas at once; the checks after the reopen then show that the
    // old path did not return from the file.
    EXPECT_TRUE(shownPicture().isEmpty());
    saveAndReopen();
    EXPECT_EQ(canvas.palette().color(QPalette::Window), QColor(0, 0, 128));
    EXPECT_EQ(cellText(grid, 8, 1), "#000080");
    EXPECT_TRUE(shownPicture().isEmpty());
    EXPECT_EQ(cellText(grid, 9, 1), "");
}

// A background set on the panel stays in the page code after the program is
// started again and the project opened: the first whole-page regeneration (an
// empty editor and a drawn component) writes it into the body tag in both
// modes, and so does the next save. A page saved without one gets none, also
// when it is opened after a page that had one.
TEST_F(RoundTrip, AReopenedPageBackgroundStaysInTheRegeneratedBody) {
    // Held as a pointer because restarted() destroys this window and hands back another one.
    MainWindow* w = &started();
    // The space in the name separates two forms of the path: the attribute for the page code holds
    // %20, while pageBackgroundImagePath keeps the space.
    const std::string picturePath = bluePicture("my bg.png");
    loadPageProperties();
    setCaption0("plain.ZivHTML");
    // The page without a background has to be saved first, before the panel sets one.
    trigger("保存.ZivHTML");

    w->底色颜色选择器->pick(255);
    {
        DialogScope dialogs;
        dialogs->expectFile(picturePath);
        emit w->添加背景标签->leftPressed();
    }
    // These are copies, not references, because a restart resets the globals and the later rows
    // compare against the values set by hand.
    const std::string byHandColour = globals().pageBackgroundColourAttr;
    const std::string byHandImage = globals().pageBackgroundImageAttr;
    ASSERT_EQ(byHandColour, gb(" 背景颜色=#FF0000"));
    ASSERT_EQ(byHandImage, gb(" 背景图片=\"") + world->root() + "/my%20bg.png\"");
    setCaption0("bg.ZivHTML");
    trigger("保存.ZivHTML");

    struct Row {
        const char* project;
        bool english;
        bool restart;  // else opened after the row before in the same run
        std::string body;
    };
    // The order of the rows matters. The third opens the plain page in the same run as the page
    // with a background, so attributes left over from the row before would show up in its body
    // tag.
    const Row rows[] = {
        {"bg.ZivHTML", false, true, gb("<内容 背景颜色=#FF0000 背景图片=\"") + world->root() + "/my%20bg.png\">\r\n"},
        {"bg.ZivHTML", true, true, "<BODY bgcolor=#FF0000 background=\"" + world->root() + "/my%20bg.png\">\r\n"},
        {"plain.ZivHTML", true, false, "<BODY>\r\n"},
        {"plain.ZivHTML", false, true, gb("<内容>\r\n")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.project) + (r.english ? " English" : " Chinese"));
        if (r.restart) w = &restarted();
        w->动态代码生成_选择框->setChecked(true);
        w->HTML_代码编辑框->clear();
        clearDesignCanvas();
        loadHtmlProjectFile(*w, htmlDir() + r.project);
        const Globals& g = globals();
        // Each global is checked in both directions: restored for the page that has a background,
        // back to empty or white for the one without.
        const bool background = std::string(r.project) == "bg.ZivHTML";
        EXPECT_EQ(g.pageBackgroundColourAttr, background ? byHandColour : "");
        EXPECT_EQ(g.pageBackgroundImageAttr, background ? byHandImage : "");
        EXPECT_EQ(g.pageBackgroundImagePath, background ? picturePath : "");
        EXPECT_EQ(g.pageBackgroundColourText, background ? "#FF0000255" : "#FFFFFF16777215");
        if (r.english) w->英文模式_选择框->click();
        // Emptied after the load, so the code must be generated anew when the button is drawn. The
        // body tag then shows what the load restored to the globals, not what the saved code
        // already held.
        w->HTML_代码编辑框->clear();
        draw(K::Button, 10, 10);
        const std::string page = w->HTML_代码编辑框->gbText();
        EXPECT_NE(page.find(r.body), std::string::npos) << gbToUtf8(page);
        // The save overwrites the project that a later row may open again, so the second row
        // starts from the first row's result.
        trigger("保存.ZivHTML");
        const std::string saved = projectCodePart(decryptedProject(htmlDir() + r.project));
        EXPECT_NE(saved.find(r.body), std::string::npos) << "the next save keeps it";
    }
}

// Answering No starts a page under a new name but keeps the components, and with them their
// records, item lists and numbering.
TEST_F(RoundTrip, NewAnsweredNoKeepsTheComponentsWhole) {
    MainWindow& w = started();
    draw(K::Label, 10, 10);
    draw(K::Label, 10, 60);
    setRecordField(K::Label, 10, "http://a/");
    draw(K::ComboBox, 200, 10);
    // The list begins with the component's own name, followed by its items, each closed by a bar.
    globals().comboBoxItemLists.back() = gb("组合框1|甲|乙|");
    onNewMenuSelected(w);
    {
        DialogScope dialogs;
        dialogs->expectInput(gb("留下"));
        dialogs->expectMessage(DialogAnswer::No);
        onNewHtmlProjectPictureLeftPressed(w);
    }
    draw(K::Label, 10, 110);
    Globals& g = globals();
    // The counter went on from 2 to 3. Had it started again, two labels would carry the same tag
    // and records could no longer be told apart by name.
    EXPECT_EQ(tagOf(controlWidget(g.kind(K::Label).current)), "3");
    ASSERT_EQ(g.kind(K::Label).records.size(), 3u);
    // Copied before the reopen, because loading rebuilds the records in place.
    const std::vector<std::string> records = g.kind(K::Label).records;
    EXPECT_EQ(caption0(), gb("留下.ZivHTML"));
    saveAndReopen();
    ASSERT_EQ(g.kind(K::Label).controls.size(), 3u);
    EXPECT_EQ(recordFields(record(K::Label, 1)).at(9), "http://a/");
    for (size_t i = 0; i < 3; ++i) {
        std::vector<std::string> now = recordFields(record(K::Label, i)), before = recordFields(records[i]);
        // The second field is left out on both sides, and the remaining ones must match exactly.
        now.erase(now.begin() + 1);
        before.erase(before.begin() + 1);
        EXPECT_EQ(now, before) << i;
    }
    EXPECT_EQ(g.comboBoxItemLists, std::vector<std::string>{gb("组合框1|甲|乙|")});
}

TEST_F(RoundTrip, NewAfterAColouredPageStartsAPlainWhitePage) {
    MainWindow& w = started();
    DesignerWindow& d = *w.designerWindow();
    // The coloured page is set up directly in the palette and the globals, which are the places
    // the new page has to reset.
    QPalette p = d.窗口画板->palette();
    p.setColor(QPalette::Window, Qt::red);
    d.窗口画板->setPalette(p);
    Globals& g = globals();
    g.pageBackgroundImagePath = world->root() + "/bg.png";
    g.pageBackgroundColourAttr = gb(" 背景颜色=#FF0000");
    draw(K::Button, 10, 10);
    onNewMenuSelected(w);
    {
        DialogScope dialogs;
        dialogs->expectInput(gb("新页"));
        dialogs->expectMessage(DialogAnswer::Yes);
        onNewHtmlProjectPictureLeftPressed(w);
    }
    EXPECT_EQ(d.窗口画板->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(g.pageBackgroundImagePath.empty());
    EXPECT_TRUE(g.pageBackgroundColourAttr.empty());
    // With the counter back at 0, the button drawn at the end gets the tag 1 again.
    EXPECT_EQ(g.kind(K::Button).counter, 0);
    EXPECT_TRUE(g.kind(K::Button).records.empty());
    EXPECT_EQ(cellText(*w.高级表格1, 8, 1), "#FFFFFF");
    draw(K::Button, 10, 10);
    EXPECT_EQ(tagOf(controlWidget(g.kind(K::Button).current)), "1");
}

TEST_F(RoundTrip, PlainDialectFilesAreWrittenBackInTheirOwnEncoding) {
    MainWindow& w = started();
    // The rows hold the bytes on disk beside the text the editor must show. In cr.CSS a lone CR is
    // shown as CRLF and has to be written back as a lone CR.
    struct Row {
        const char* name;
        std::string bytes;
        std::string shownUtf8;
    };
    const Row rows[] = {
        // UTF-8 holding text outside GB2312, which a GB18030 reading would garble.
        {"utf8.CSS", "a { content: \"中文 ☃\"; }\r\n", "a { content: \"中文 ☃\"; }\r\n"},
        {"gb.CSS", gb("左边: 1px; /* 中文 */\r\n"), "左边: 1px; /* 中文 */\r\n"},
        {"ascii.CSS", "a { color: red; }\r\n", "a { color: red; }\r\n"},
        // The editor holds CRLF; the file keeps the line ends it was read with.
        {"lf.CSS", gb("左边: 1px;\n/* 中文 */\n\n"), "左边: 1px;\r\n/* 中文 */\r\n\r\n"},
        {"utf8lf.CSS", "a { content: \"☃\"; }\nb {}", "a { content: \"☃\"; }\r\nb {}"},
        {"cr.CSS", "a {}\rb {}\r", "a {}\r\nb {}\r\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const std::string path = world->runDir() + "/CSS/" + r.name;
        ASSERT_TRUE(writeFileBytes(path, r.bytes));
        w.CSS_代码编辑框->clear();
        loadDialectFile(w, kCssPage, path);
        // The text appears as it stands in the file, Chinese property names included; opening a
        // plain file does not translate it.
        EXPECT_EQ(w.CSS_代码编辑框->utf8Text(), r.shownUtf8);
        EXPECT_TRUE(w.英文模式_选择框->isChecked());
        // Saving without an edit must reproduce the file byte for byte, in whichever encoding and
        // line ends it was read.
        trigger("保存.ZivCSS");
        EXPECT_EQ(readFileBytes(path).value_or(""), r.bytes);
    }
}

TEST_F(RoundTrip, FileDialogsOpenInTheDialectsFolder) {
    MainWindow& w = started();
    (void)w;
    DialogScope dialogs;
    dialogs->expectFile(std::nullopt);
    trigger("打开.ZivHTML");
    dialogs->expectFile(std::nullopt);
    dialogs->expectMessage(DialogAnswer::Ok);
    trigger("另存为.ZivHTML");
    dialogs->expectFile(std::nullopt);
    dialogs->expectMessage(DialogAnswer::Ok);
    trigger("打开.ZivCSS");
    dialogs->expectFile(std::nullopt);
    dialogs->expectMessage(DialogAnswer::Ok);
    trigger("另存为.ZivPHP");
    ASSERT_EQ(dialogs->files.size(), 4u);
    // The requests are recorded in the order they were made. With no name to propose, the dialog
    // is given the folder itself, ending in a slash.
    EXPECT_EQ(dialogs->files[0].fileName, htmlDir());
    EXPECT_EQ(dialogs->files[1].fileName, htmlDir());
    EXPECT_EQ(dialogs->files[2].fileName, world->runDir() + "/CSS/");
    EXPECT_EQ(dialogs->files[3].fileName, world->runDir() + "/PHP/");
}

TEST_F(RoundTrip, TheTabShowsTheWholeFileNameAfterAnOpen) {
    MainWindow& w = started();
    w.show();
    // Tab sizes are measured below, so the window has to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const std::string name = gb("一个名字相当长的测试用的网页.ZivHTML");
    // A minimal valid project: a design part of just the mode line, and x as its code.
    ASSERT_TRUE(writeFileBytes(htmlDir() + name, *projectFileBytes(gb("qarnvet|中文模式\r\n"), "x")));
    onNewMenuSelected(w);  // hides the project tabs, as before every open from the start page
    DialogScope dialogs;
    dialogs->expectFile(htmlDir() + name);
    trigger("打开.ZivHTML");
    // Lets pending layout work run, so that the geometry read next belongs to the new caption.
    QCoreApplication::processEvents();
    QTabBar* bar = w.项目_高级选择夹->tabBar();
    ASSERT_EQ(toGb(bar->tabText(0)), name);
    const QRect tab = bar->tabRect(0);
    EXPECT_GE(tab.width(), bar->fontMetrics().horizontalAdvance(bar->tabText(0))) << tab.width();
    // QRect::right() is left plus width minus 1: a tab of width 100 starting at 0 has right() 99.
    // A negative left edge, checked next, would mean that the start of the tab is scrolled out of
    // view.
    EXPECT_GE(bar->width(), tab.right()) << "the bar is wide enough for the tab";
    EXPECT_GE(tab.left(), 0);
}

}  // namespace
}  // namespace tarvel
