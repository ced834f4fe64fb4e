// The icons start-up writes into the icon folder: missing ones only, and a
// link planted at an icon's name never leads the write elsewhere.
#include "app/startup_files.h"

#include "platform/files.h"
#include "platform/text.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace tarvel {
namespace {

QByteArray native(const std::string& gbPath) { return QFile::encodeName(fromGb(gbPath)); }

TEST(IconFiles, MissingIconsAreWrittenAndAPlantedLinkIsReplaced) {
    QTemporaryDir dir;
    const std::string folder = toGb(dir.path()) + "/";
    const std::string victim = folder + "victim.ico";  // does not exist: the link dangles
    ASSERT_EQ(::symlink(native(victim).constData(), native(folder + gb("ZivHTML图标.ico")).constData()), 0);
    ASSERT_TRUE(writeFileBytes(folder + gb("ZivJS图标.ico"), "mine"));
    writeMissingIconFiles(folder);
    EXPECT_FALSE(fileExists(victim));
    struct stat st {};
    ASSERT_EQ(::lstat(native(folder + gb("ZivHTML图标.ico")).constData(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    QFile embedded(":/app/zivhtml.ico");
    ASSERT_TRUE(embedded.open(QIODevice::ReadOnly));
    EXPECT_EQ(readFileBytes(folder + gb("ZivHTML图标.ico")), embedded.readAll().toStdString());
    EXPECT_TRUE(fileExists(folder + gb("ZivCSS图标.ico")));
    EXPECT_EQ(readFileBytes(folder + gb("ZivJS图标.ico")), "mine");  // present: left alone
}

}  // namespace
}  // namespace tarvel
