// The design's pictures: one decoded copy a file, scaled to the largest box
// that shows it, and one budget for all of them.
#include "platform/picture_file.h"

#include "platform/text.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

class DesignPictures : public ::testing::Test {
protected:
    void SetUp() override { forgetDesignPictures(); }
    void TearDown() override { forgetDesignPictures(); }
    std::string picture(const char* name, QSize size, QColor colour = Qt::red) {
        const QString path = dir_.path() + "/" + QString::fromUtf8(name);
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path));
        return toGb(path);
    }
    std::string copyOf(const std::string& path, int n) {
        const QString copy = dir_.path() + QStringLiteral("/copy%1.png").arg(n);
        EXPECT_TRUE(QFile::copy(fromGb(path), copy));
        return toGb(copy);
    }

private:
    QTemporaryDir dir_;
};

TEST_F(DesignPictures, BoxesNamingOneFileShareOneScaledCopy) {
    const std::string big = picture("大.png", {4000, 4000});
    const QPixmap first = designPicture(big, {100, 80});
    const QPixmap second = designPicture(big, {200, 150});
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(1024, 1024));
    EXPECT_EQ(second.cacheKey(), first.cacheKey());
    EXPECT_EQ(designPictureBytes(), 1024ll * 1024 * 4);
    // A box larger than what is kept: decoded again, once, at that size.
    const QPixmap larger = designPicture(big, {2000, 1500});
    EXPECT_EQ(larger.size(), QSize(1500, 1500));
    EXPECT_EQ(designPicture(big, {50, 50}).cacheKey(), larger.cacheKey());
    EXPECT_EQ(designPictureBytes(), 1500ll * 1500 * 4);
}

TEST_F(DesignPictures, ASmallPictureKeepsItsOwnSizeAndAChangedFileIsReadAgain) {
    const std::string small = picture("小.png", {30, 20});
    EXPECT_EQ(designPicture(small, {300, 300}).size(), QSize(30, 20));
    EXPECT_EQ(designPicture(small, {3000, 3000}).size(), QSize(30, 20));
    picture("小.png", {40, 10}, Qt::blue);
    EXPECT_EQ(designPicture(small, {300, 300}).size(), QSize(40, 10));
    EXPECT_EQ(designPictureBytes(), 40 * 10 * 4);
    EXPECT_TRUE(designPicture(small + ".missing", {10, 10}).isNull());
    EXPECT_TRUE(designPicture("", {10, 10}).isNull());
}

TEST_F(DesignPictures, PastTheBudgetABoxShowsNoPictureUntilTheNextDesign) {
    const std::string one = picture("一.png", {2048, 2048});
    std::vector<std::string> files;
    for (int n = 0; n < 17; ++n) files.push_back(copyOf(one, n));  // 16 MB each decoded
    int shown = 0;
    for (const std::string& f : files) shown += !designPicture(f, {2048, 2048}).isNull();
    EXPECT_EQ(shown, 16);
    EXPECT_LE(designPictureBytes(), 256ll * 1024 * 1024);
    // A file already kept is still shown.
    EXPECT_FALSE(designPicture(files.front(), {100, 100}).isNull());
    forgetDesignPictures();
    EXPECT_EQ(designPictureBytes(), 0);
    EXPECT_FALSE(designPicture(files.back(), {2048, 2048}).isNull());
}

}  // namespace
}  // namespace tarvel
