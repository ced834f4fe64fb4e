// What the user types, through the real designer to the live preview's page:
// a radio button's or check box's caption as its id and selector, a text
// block's or text area's text holding the closing tags. The code follows
// every later edit, grip and delete, and the browser shows what the designer
// shows, in both modes.
#include "canvas_typing.h"
#include "designer/make_current.h"
#include "menu_fixture.h"
#include "support/grid_typing.h"
#include "support/scripted_dialogs.h"
#include "translate/compile.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QJsonDocument>
#include <QPlainTextEdit>
#include <QJsonValue>
#include <QTableWidget>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>
#include <optional>

namespace tarvel::test {
namespace {

using K = ComponentKind;

class TypedValuesInThePreview : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        window().resize(1600, 1000);
        view = window().实时运行网页_超文本浏览框();
        ASSERT_NE(view, nullptr);
        QApplication::setActiveWindow(designer);
        designer->activateWindow();
    }
    void press(QWidget* c) { clickAt(c, {3, 3}); }
    void type(int row, const char* utf8) { typeIntoGrid(*window().高级表格1, row, utf8); }
    void gripDrag(int number, QPoint delta) {
        QWidget* g = designer->画板[number - 1];
        QTest::mousePress(g, Qt::LeftButton, {}, {2, 2});
        QTest::mouseMove(g, QPoint(2, 2) + delta);
        QTest::mouseRelease(g, Qt::LeftButton, {}, QPoint(2, 2) + delta);
    }
    void leave() { clickAt(overlay(), {350, 350}); }
    void chooseEvent(int position) {
        QComboBox& combo = *window().事件_组合框;
        combo.showPopup();
        QAbstractItemView* list = combo.view();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(position, 0)).center());
        QCoreApplication::processEvents();
    }
    static void pick(QComboBox* combo, const char* utf8) {
        const int index = combo->findText(QString::fromUtf8(utf8));
        ASSERT_GE(index, 0) << utf8;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    void deleteByMenu(QWidget* c) {
        rightPress(c);
        choose("删除组件");
    }
    // The JSON of a script expression on the shown page once it is
    // `expected` (the preview reloads after each write); else, after a
    // while, what it last was.
    QString shown(const QString& expression, const QString& expected) {
        QString last;
        const bool seen = QTest::qWaitFor(
            [&] {
                // The answer may come after a wait gave up on it: it owns its slot.
                const auto answer = std::make_shared<std::optional<QString>>();
                view->page()->runJavaScript(QStringLiteral("JSON.stringify(%1)").arg(expression),
                                            [answer](const QVariant& v) { *answer = v.toString(); });
                if (!QTest::qWaitFor([&] { return answer->has_value(); }, 5000)) return false;
                last = **answer;
                return last == expected;
            },
            20000);
        return seen ? expected : last;
    }
    static QString quoted(const QString& text) {
        return QString::fromUtf8(QJsonDocument::fromVariant(QVariantList{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    }
    static QString rectText(const QRect& r) {
        return QStringLiteral("[%1,%2,%3,%4]").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }
    // The element's page rectangle in the preview, as rectText writes it.
    QString shownRect(const QString& id, const QRect& expected) {
        return shown(QStringLiteral("(() => { const e = document.getElementById(%1); if (!e) return null;"
                                    " const r = e.getBoundingClientRect();"
                                    " return [r.left, r.top, r.width, r.height].map(Math.round); })()")
                         .arg(quoted(id)),
                     rectText(expected));
    }
    // The page a test compile writes, as the user's 测试编译 makes it.
    std::string testCompiled() {
        DialogScope dialogs;
        QAction* item = window().menuItem(QStringLiteral("测试编译"));
        if (!item) {
            ADD_FAILURE() << "no test compile item";
            return {};
        }
        item->trigger();
        return readFileBytes(compileOutputPath(globals().lastSourcePath, *compileSettingsOf("HTML"))).value_or("");
    }
    static std::string geometry(bool chinese, const QRect& r) {
        const std::string l = std::to_string(r.x()), t = std::to_string(r.y());
        const std::string w = std::to_string(r.width()), h = std::to_string(r.height());
        return chinese ? gb("左边:") + l + gb("px; 上边:") + t + gb("px; 宽度:") + w + gb("px; 高度:") + h + "px;"
                       : "left:" + l + "px; top:" + t + "px; width:" + w + "px; height:" + h + "px;";
    }

    QWebEngineView* view = nullptr;
};

struct CaptionCase {
    K kind;
    const char* caption;
    const char* selector;   // as the rule writes it
    const char* chineseId;  // as the opening tag writes it
    const char* englishId;
};

// 是 and 否 are keys of the Chinese dialect; the id and the rule keep them.
const CaptionCase kCaptions[] = {
    {K::RadioButton, "选 我", "#选\\ 我 {", "\"选 我\">", "\"选 我\">"},
    {K::CheckBox, "是>否", "#是\\>否 {", "\"是&gt;否\">", "\"是&gt;否\">"},
    {K::RadioButton, "是", "#是 {", "是>", "是>"},
    // What the Chinese preview's half-width pass would change.
    {K::CheckBox, "“同”　意", "#\\201c 同\\201d \\3000 意 {", "\"&#8220;同&#8221;&#12288;意\">", "“同”　意>"},
};

TEST_F(TypedValuesInThePreview, ACaptionNamesItsElementAndRuleThroughGripsAndDelete) {
    for (const CaptionCase& c : kCaptions)
        for (const bool chinese : {true, false}) {
            SCOPED_TRACE(std::string(c.caption) + (chinese ? " Chinese" : " English"));
            editor->setGbText("");
            setModes(chinese, true);
            designer->show();  // choosing an event shows the code instead
            QWidget* w = draw(c.kind, {40, 50}, {140, 70});
            ASSERT_NE(w, nullptr);
            press(w);
            type(6, c.caption);
            editor->setGbText("");  // the next change writes the page anew, under the caption
            gripDrag(5, {10, 10});
            gripDrag(5, {20, 6});
            const std::string opening = gb(chinese ? "<定义元素 身份=" : "<DIV id=") + gb(chinese ? c.chineseId : c.englishId);
            EXPECT_EQ(countOf(code(), gb(c.selector)), 1u) << gbToUtf8(code());
            EXPECT_EQ(countOf(code(), opening), 1u) << gbToUtf8(code());
            EXPECT_EQ(countOf(code(), geometry(chinese, w->geometry())), 1u) << gbToUtf8(code());
            const QString id = QString::fromUtf8(c.caption);
            EXPECT_EQ(shownRect(id, w->geometry()), rectText(w->geometry())) << "placed where the designer shows it";
            if (chinese) {
                const std::string compiled = testCompiled();
                EXPECT_EQ(countOf(compiled, "<DIV id=" + gb(c.chineseId)), 1u) << gbToUtf8(compiled);
                EXPECT_EQ(countOf(compiled, gb(c.selector)), 1u) << gbToUtf8(compiled);
                EXPECT_EQ(countOf(compiled, geometry(false, w->geometry())), 1u) << gbToUtf8(compiled);
            }
            chooseEvent(5);
            EXPECT_EQ(countOf(code(), opening), 1u) << gbToUtf8(code());
            EXPECT_EQ(countOf(code(), gb(c.selector)), 1u) << gbToUtf8(code());
            EXPECT_EQ(countOf(code(), componentCodeName(c.kind, w) + "()"), 2u) << "its call and its handler";
            deleteByMenu(w);
            EXPECT_EQ(countOf(code(), opening), 0u) << gbToUtf8(code());
            EXPECT_EQ(countOf(code(), "#"), 0u) << gbToUtf8(code());
        }
}

struct TextCase {
    K kind;
    const char* typed;  // "\n" for Return
    const char* shown;  // the script expression of the text the page shows, %1 the id
    const char* data;   // a closing tag of the typed text as the code holds it
};

const TextCase kTexts[] = {
    {K::TextBlock, "a</定义元素>\n</DIV>&b", "document.getElementById(%1).innerText.trim()", "&lt;/DIV&gt;"},
    {K::EditBox, "x</文字区块>\n</TEXTAREA>y", "document.getElementById(%1).querySelector('textarea').value.trim()",
     "&lt;/TEXTAREA&gt;"},
};

TEST_F(TypedValuesInThePreview, TypedTextIsTextThroughLaterEditsGripsAndDelete) {
    for (const TextCase& c : kTexts)
        for (const bool chinese : {true, false}) {
            SCOPED_TRACE(gbToUtf8(kindWord(c.kind)) + (chinese ? " Chinese" : " English"));
            editor->setGbText("");
            setModes(chinese, true);
            designer->show();
            auto* edit = qobject_cast<QPlainTextEdit*>(draw(c.kind, {40, 50}, {240, 150}));
            ASSERT_NE(edit, nullptr);
            const QString id = QString::fromUtf8(gbToUtf8(componentCodeName(c.kind, edit)));
            if (c.kind == K::EditBox) pick(window().输入方式组合框, "多行输入");
            const std::string closing = gb(chinese ? "</定义元素>" : "</DIV>");
            for (const char* typed : {c.typed, "z"}) {
                SCOPED_TRACE(typed);
                QApplication::setActiveWindow(designer);  // the loading preview may have taken it
                typeIntoCanvasText(edit, typed);
                leave();
                const QString text = edit->toPlainText();
                EXPECT_EQ(countOf(code(), closing), 1u) << gbToUtf8(code());
                EXPECT_NE(code().find(c.data), std::string::npos) << gbToUtf8(code());
                EXPECT_EQ(shown(QString::fromUtf8(c.shown).arg(quoted(id)), quoted(text)), quoted(text))
                    << "as the canvas shows it";
            }
            gripDrag(5, {10, 10});
            EXPECT_EQ(shownRect(id, edit->geometry()), rectText(edit->geometry()));
            deleteByMenu(edit);
            EXPECT_EQ(code().find(gb(chinese ? "<定义元素" : "<DIV")), std::string::npos) << gbToUtf8(code());
            EXPECT_EQ(code().find("&lt;"), std::string::npos) << gbToUtf8(code());
        }
}

}  // namespace
}  // namespace tarvel::test
