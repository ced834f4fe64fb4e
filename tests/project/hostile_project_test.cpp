// Damaged or hostile project files: numbers no grid or canvas could take,
// and a page picture that is a FIFO, an endless device or a bomb, all open
// at once with values kept in range.
#include "project/html_project_files.h"

#include "core/component_record.h"
#include "core/globals.h"
#include "app/main_window.h"
#include "designer/designer_window.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/picture_file.h"
#include "platform/text.h"
#include "project/canvas_reset.h"
#include "project/component_rebuild.h"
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
        auto* grid = qobject_cast<QTableWidget*>(controlWidget(globals().kind(K::Table).current));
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

}  // namespace
}  // namespace tarvel
