// Damaged or hostile project files: numbers no grid or canvas could take,
// and a page picture that is a FIFO, an endless device or a bomb, all open
// at once with values kept in range.
#include "project/html_project_files.h"

#include "core/component_record.h"
#include "core/globals.h"
#include "app/main_window.h"
#include "designer/canvas_table.h"
#include "designer/component_creation.h"
#include "designer/component_paste.h"
#include "designer/designer_window.h"
#include "designer/live_component.h"
#include "designer/make_current.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/picture_file.h"
#include "platform/text.h"
#include "project/canvas_reset.h"
#include "project/component_rebuild.h"
#include "project/project_design_texts.h"
#include "project/project_file_layout.h"
#include "support/main_window_fixture.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTableWidget>

#include <sys/stat.h>

#include <cstdint>

namespace tarvel {
namespace {

using K = ComponentKind;

// A design line of the kind word and tag with the values as fields 2 on.
std::string designLine(const char* kindAndTag, const std::vector<std::string>& values) {
    std::string line = gb(kindAndTag) + gb("|qarnvet名称|");
    for (const std::string& v : values) line += gb("$qarnvet&") + " k=" + v;
    return line + "\r\n";
}

std::string tableLine(const std::string& left, const std::string& width, const std::string& rowHeight,
                      const std::string& rows, const std::string& columns) {
    return designLine("表格1", {"1", left, "5", width, "60", rowHeight, "30", rows, columns, "1", "0", "0",
                                "#000000", "#000000", "#000000", "#FFFFFF"});
}

std::string pageLine(const std::string& width, const std::string& picture) {
    return gb("窗口1$qarnvet& 左边=0$qarnvet& 顶边=0$qarnvet& 宽度=") + width +
           gb("$qarnvet& 高度=300$qarnvet& 颜色=#FFFFFF16777215$qarnvet& 背景图地址=") + picture +
           gb("$qarnvet& 窗口标题=页\r\n");
}

TEST(ClampedDesignValues, NumbersOutOfRangeTakeTheNearestLimitOthersStayAsRead) {
    const struct {
        const char* name;
        K kind;
        std::vector<std::string> values;
        std::vector<std::string> expected;
    } cases[] = {
        {"button in range, text kept", K::Button, {"n", "1", "c", "-5", "x", "80", "abc"},
         {"n", "1", "c", "-5", "x", "80", "abc"}},
        {"button far away", K::Button, {"n", "1", "c", "99999999", "-99999999", "-3", "2147483647"},
         {"n", "1", "c", "32767", "-32767", "0", "32767"}},
        {"table rows, columns and cell sizes", K::Table,
         {"n", "1", "0", "0", "40", "40", "99999", "-4", "2000000000", "1000001", "1"},
         {"n", "1", "0", "0", "40", "40", "32767", "0", "1000", "1000", "1"}},
        {"edit box rows are no table rows", K::EditBox, {"n", "1", "0", "0", "9", "9", "真", "x", "5000", "5000"},
         {"n", "1", "0", "0", "9", "9", "真", "x", "5000", "5000"}},
        {"short list", K::Label, {"n"}, {"n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(clampedDesignValues(c.kind, c.values), c.expected);
    }
}

uint32_t crc32Of(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : bytes) {
        crc ^= static_cast<unsigned char>(ch);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header promises the size but whose pixels are never given.
std::string pngHeaderOnly(uint32_t width, uint32_t height) {
    auto be = [](uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
    std::string ihdr = "IHDR" + be(width) + be(height) + std::string("\x08\x02\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + be(13) + ihdr + be(crc32Of(ihdr));
}

class HostileProject : public test::MainWindowTest {
protected:
    // A second for the open, with room for a machine busy running every test
    // program at once; what it guards against is a hang or a minutes-long freeze.
    static constexpr qint64 kOpenLimitMs = 3000;

    // Opens the design text as a project and says how long it took.
    qint64 openMilliseconds(const std::string& design) {
        const std::string path = world->root() + "/h.ZivHTML";
        EXPECT_TRUE(writeFileBytes(path, projectFileBytes(design, "code").value_or("")));
        QElapsedTimer clock;
        clock.start();
        loadHtmlProjectFile(window(), path);
        return clock.elapsed();
    }
    QWidget* canvas() { return window().designerWindow()->窗口画板; }
    bool canvasShowsPicture() { return !canvas()->palette().brush(QPalette::Window).texture().isNull(); }
};

TEST_F(HostileProject, HugeTableAndCanvasNumbersOpenAtOnceClamped) {
    start().resize(1280, 900);
    for (const char* rows : {"2000000000", "1000000"}) {
        SCOPED_TRACE(rows);
        clearDesignCanvas();
        const std::string design = pageLine("2000000000", "") + tableLine("99999999", "999999", "99999", rows, "1000000");
        EXPECT_LT(openMilliseconds(design), kOpenLimitMs);
        auto* grid = canvasTableOf(controlWidget(globals().kind(K::Table).current));
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid->rowCount(), kLoadedTableLimit);
        EXPECT_EQ(grid->columnCount(), kLoadedTableLimit);
        EXPECT_EQ(grid->geometry(), QRect(kLoadedGeometryLimit, 5, kLoadedGeometryLimit, 60));
        EXPECT_EQ(canvas()->width(), kLoadedGeometryLimit);
        // The record says what the grid holds, so a later page cannot ask for more.
        const std::vector<std::string> record = recordFields(globals().kind(K::Table).records.back());
        EXPECT_EQ(record.at(8), "1000");
        EXPECT_EQ(record.at(2), "32767");
    }
}

TEST_F(HostileProject, PagePictureThatIsNoReadableFileOpensAtOnceWithoutPicture) {
    start().resize(1280, 900);
    const std::string fifo = world->root() + "/pipe.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string bomb = world->root() + "/bomb.png";
    ASSERT_TRUE(writeFileBytes(bomb, pngHeaderOnly(60000, 60000)));
    const std::string big = world->root() + "/big.png";
    ASSERT_TRUE(writeFileBytes(big, pngHeaderOnly(8, 8) + std::string(33u * 1024 * 1024, '\0')));
    const std::string good = world->root() + "/good.png";
    QImage small(4, 3, QImage::Format_RGB32);
    small.fill(Qt::red);
    ASSERT_TRUE(small.save(QString::fromLocal8Bit(good.c_str())));
    const struct {
        const char* name;
        std::string path;
        bool shown;
    } cases[] = {
        {"FIFO", fifo, false}, {"endless device", "/dev/zero", false}, {"pixel bomb", bomb, false},
        {"over the size cap", big, false}, {"folder", world->root(), false}, {"picture", good, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_LT(openMilliseconds(pageLine("400", c.path)), kOpenLimitMs);
        EXPECT_EQ(canvasShowsPicture(), c.shown);
        // The path stays the page's, so a save keeps it.
        EXPECT_EQ(globals().pageBackgroundImagePath, c.path);
    }
}

// A number at the top of the range leaves no room for one past it: drawing
// and pasting take the next free number from 1 on, the loaded name stays.
TEST_F(HostileProject, AComponentNumberAtTheTopOfTheRangeLeavesDrawingAndPastingSound) {
    start().resize(1280, 900);
    createComponent(K::Button, QPoint(10, 10), QPoint(90, 50));
    std::string side;
    const std::string drawn = buildProjectDesignTexts(side);
    const std::string one = gb("按钮1");
    ASSERT_NE(drawn.find(one), std::string::npos);
    const auto renamed = [&](const std::string& design, const char* to) {
        std::string out = design;
        for (size_t at = out.find(one); at != std::string::npos; at = out.find(one, at + 1))
            out.replace(at, one.size(), gb(to));
        return out;
    };
    const std::string firstLine = drawn.substr(0, drawn.find("\r\n") + 2);
    const struct {
        const char* name;
        std::string design;
        std::vector<std::string> loadedTags;
        std::vector<std::string> newTags;  // drawn, then pasted
    } cases[] = {
        {"largest int", renamed(drawn, "按钮2147483647"), {"2147483647"}, {"1", "2"}},
        {"past the largest int", renamed(drawn, "按钮99999999999"), {"99999999999"}, {"1", "2"}},
        {"one below the largest, and the largest", renamed(firstLine, "按钮2147483646") + renamed(drawn, "按钮2147483647"),
         {"2147483646", "2147483647"}, {"1", "2"}},
        {"the numbers after the wrap taken", renamed(firstLine, "按钮1") + renamed(firstLine, "按钮3") + renamed(drawn, "按钮2147483647"),
         {"1", "3", "2147483647"}, {"2", "4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearDesignCanvas();
        openMilliseconds(c.design);
        KindModel& m = globals().kind(K::Button);
        ASSERT_EQ(m.controls.size(), c.loadedTags.size());
        makeComponentCurrent(K::Button, m.controls.back());
        onCopyComponentMenuSelected();
        createComponent(K::Button, QPoint(10, 100), QPoint(90, 140));
        pasteComponentsAt(QPoint(10, 200));
        std::vector<std::string> tags;
        for (const ControlRef& ref : m.controls) tags.push_back(tagOf(controlWidget(ref)));
        std::vector<std::string> expected = c.loadedTags;
        expected.insert(expected.end(), c.newTags.begin(), c.newTags.end());
        EXPECT_EQ(tags, expected);
        EXPECT_EQ(m.counter, std::stoi(c.newTags.back()));
        ASSERT_EQ(m.records.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(recordFields(m.records[i]).at(0), gb("按钮") + expected[i]);
    }
}

}  // namespace
}  // namespace tarvel
