// Files saved together (a project and its side file): all or none, also
// after a kill between the renames; the tidy-up after a killed save; the
// throwaway writer of the preview page.
#include "platform/files.h"

#include "platform/text.h"
#include "support/full_folder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvel {
namespace {

using test::namesIn;

class PairedSave : public ::testing::Test {
protected:
    std::string folder() const { return toGb(dir_.path()) + "/" + gb("项目"); }
    std::string file(const std::string& name) const { return folder() + "/" + name; }
    void SetUp() override {
        ASSERT_TRUE(createDirectory(folder()));
        ASSERT_TRUE(writeFileBytes(file("a.ZivHTML"), "old project"));
        ASSERT_TRUE(writeFileBytes(file("a.JM"), "old side"));
    }
    void TearDown() override { setWriteFaultsForTesting({}); }

    std::vector<WriteOutcome> savePair(const std::string& project, const std::string& side) {
        return writeFilesTogether({{file("a.ZivHTML"), &project}, {file("a.JM"), &side}});
    }
    std::pair<std::string, std::string> pairOnDisk() const {
        return {readFileBytes(file("a.ZivHTML")).value_or("?"), readFileBytes(file("a.JM")).value_or("?")};
    }
    // The save as a kill after `renames` renames leaves it on disk.
    void killedSave(int renames, const std::string& project, const std::string& side) {
        setWriteFaultsForTesting({-1, false, renames});
        savePair(project, side);
        setWriteFaultsForTesting({});
    }
    // Names in the folder that are neither of the pair.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> out;
        for (const QString& n : QDir(fromGb(folder())).entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (n != "a.ZivHTML" && n != "a.JM") out.push_back(toGb(n));
        return out;
    }
    void put(const std::string& name, const std::string& bytes) {
        QFile f(fromGb(file(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }

    QTemporaryDir dir_;
};

TEST_F(PairedSave, BothFilesAreReplacedAndNothingIsLeftBeside) {
    const std::vector<WriteOutcome> outcomes = savePair("new project", "new side");
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(outcomes[0]);
    EXPECT_TRUE(outcomes[1]);
    EXPECT_EQ(pairOnDisk(), std::make_pair(std::string("new project"), std::string("new side")));
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(PairedSave, AFailingSideFileKeepsBothOldFiles) {
    // The project's temporary file takes the first write, the side file's fails.
    setWriteFaultsForTesting({1, false, -1});
    const std::vector<WriteOutcome> outcomes = savePair("new project", "new side");
    setWriteFaultsForTesting({});
    EXPECT_FALSE(outcomes[0]);
    EXPECT_FALSE(outcomes[1]);
    EXPECT_EQ(outcomes[0].reason, gb("磁盘空间不足"));
    EXPECT_EQ(outcomes[1].reason, gb("磁盘空间不足"));
    EXPECT_EQ(pairOnDisk(), std::make_pair(std::string("old project"), std::string("old side")));
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(PairedSave, AKillAtAnyRenameGivesTheOldPairOrTheNewOne) {
    for (int renames : {0, 1}) {
        SCOPED_TRACE(renames);
        ASSERT_TRUE(writeFileBytes(file("a.ZivHTML"), "old project"));
        ASSERT_TRUE(writeFileBytes(file("a.JM"), "old side"));
        killedSave(renames, "new project", "new side");
        EXPECT_FALSE(leftovers().empty());  // the record and what was not renamed yet
        tidyInterruptedSaves(folder());
        // Every file was written and synced before the first rename: the save is finished.
        EXPECT_EQ(pairOnDisk(), std::make_pair(std::string("new project"), std::string("new side")));
        EXPECT_TRUE(leftovers().empty());
    }
}

TEST_F(PairedSave, APendingSaveWithATornFileIsUndone) {
    // Killed before the renames, and after the project's rename: the project
    // gets back what it held.
    for (int renames : {0, 1}) {
        SCOPED_TRACE(renames);
        killedSave(renames, "new project", "new side");
        for (const std::string& n : leftovers())
            if (n.find(".a.JM.~tarvel~") == 0 && readFileBytes(file(n)) == "new side")
                put(n, "new");  // the side file's copy lost its end
        tidyInterruptedSaves(folder());
        EXPECT_EQ(pairOnDisk(), std::make_pair(std::string("old project"), std::string("old side")));
        EXPECT_TRUE(leftovers().empty());
    }
}

// A rename that fails after the project's: the project gets back what stood
// there (nothing, for a first save), so the pair stays whole now and at the
// next start.
TEST_F(PairedSave, ARenameThatFailsAfterTheFirstUndoesTheSave) {
    const struct {
        const char* name;
        bool oldPair;
        bool sideIsAFolder;  // a real failure: a file cannot be renamed over a folder
    } cases[] = {
        {"over an old pair", true, false},
        {"a first save", false, false},
        {"a folder in the side file's place", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        removeFile(file("a.ZivHTML"));
        removeDirectoryRecursively(file("a.JM"));
        removeFile(file("a.JM"));
        if (c.oldPair) {
            ASSERT_TRUE(writeFileBytes(file("a.ZivHTML"), "old project"));
        }
        if (c.sideIsAFolder) {
            ASSERT_TRUE(createDirectory(file("a.JM")));
        } else if (c.oldPair) {
            ASSERT_TRUE(writeFileBytes(file("a.JM"), "old side"));
        }
        if (!c.sideIsAFolder) setWriteFaultsForTesting({-1, false, -1, 1});
        const std::vector<WriteOutcome> outcomes = savePair("new project", "new side");
        setWriteFaultsForTesting({});
        EXPECT_FALSE(outcomes[0]);
        EXPECT_FALSE(outcomes[1]);
        EXPECT_FALSE(outcomes[0].reason.empty());
        const std::string project = c.oldPair ? "old project" : "?";
        const std::string side = c.oldPair && !c.sideIsAFolder ? "old side" : "?";
        EXPECT_EQ(pairOnDisk(), std::make_pair(project, side));
        EXPECT_TRUE(leftovers().empty());
        tidyInterruptedSaves(folder());
        EXPECT_EQ(pairOnDisk(), std::make_pair(project, side));
    }
}

// Save-as through a link into another folder: the project goes where the
// link leads, the side file beside the link. A kill at any rename ends as
// one whole save, whichever of the two folders is tidied first.
TEST_F(PairedSave, ASaveThroughALinkIntoAnotherFolderIsOneSave) {
    const std::string other = toGb(dir_.path()) + "/" + gb("别处");
    ASSERT_TRUE(createDirectory(other));
    const auto native = [](const std::string& gb) { return QFile::encodeName(fromGb(gb)); };
    ASSERT_TRUE(removeFile(file("a.ZivHTML")));
    ASSERT_EQ(::symlink(native(other + "/real.ZivHTML").constData(), native(file("a.ZivHTML")).constData()), 0);
    for (int renames : {-1, 0, 1})
        for (const bool tidyLinksFolder : {true, false}) {
            SCOPED_TRACE(testing::Message() << "renames " << renames << (tidyLinksFolder ? ", link's folder" : ", other"));
            ASSERT_TRUE(writeFileBytes(other + "/real.ZivHTML", "old project"));
            ASSERT_TRUE(writeFileBytes(file("a.JM"), "old side"));
            const std::string project = "new project", side = "new side";
            setWriteFaultsForTesting({-1, false, renames});
            const std::vector<WriteOutcome> outcomes =
                writeFilesTogether({{file("a.ZivHTML"), &project}, {file("a.JM"), &side}}, LinkPolicy::FollowLink);
            setWriteFaultsForTesting({});
            EXPECT_EQ(bool(outcomes[0]), renames < 0);
            tidyInterruptedSaves(tidyLinksFolder ? folder() : other);
            EXPECT_EQ(readFileBytes(other + "/real.ZivHTML"), "new project");
            EXPECT_EQ(readFileBytes(file("a.JM")), "new side");
            tidyInterruptedSaves(tidyLinksFolder ? other : folder());
            EXPECT_EQ(namesIn(other), "real.ZivHTML ");
            EXPECT_EQ(leftovers(), std::vector<std::string>{});
        }
}

TEST_F(PairedSave, ATornOrHostileRecordRenamesNothing) {
    const struct {
        const char* name;
        std::string record;
    } cases[] = {
        {"no end line", "tarvel pending save 1\n.a.JM.~tarvel~abcdefgh\ta.JM\t3\t0\n"},
        {"a target outside the folder", "tarvel pending save 1\n.a.JM.~tarvel~abcdefgh\t..%2fa.JM\t3\t0\nend\n"},
        {"a temporary file of another target",
         "tarvel pending save 1\n.a.JM.~tarvel~abcdefgh\ta.ZivHTML\t3\t0\nend\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        put(".a.JM.~tarvel~abcdefgh", "new");
        put(".a.ZivHTML.~tarvel~pending", c.record);
        tidyInterruptedSaves(folder());
        EXPECT_EQ(pairOnDisk(), std::make_pair(std::string("old project"), std::string("old side")));
        EXPECT_TRUE(leftovers().empty());
    }
}

TEST_F(PairedSave, TheTidyUpTakesOnlyTheProgramsOwnUnusedTemporaryFiles) {
    const std::vector<std::string> theirs = {".notes.defaults", ".a.JM.~tarvel~ABCDEFGH", "a.JM.~tarvel~abcdefgh",
                                             ".a.JM.~tarvel~abc", "x.~tarvel~pending"};
    for (const std::string& n : theirs) put(n, "the user's");
    put(".a.ZivHTML.~tarvel~k3j9x0aa", std::string(1000, 'x'));  // a killed save's
    put(".b.JM.~tarvel~inuse000", "a save under way");
    const int held = ::open(QFile::encodeName(fromGb(file(".b.JM.~tarvel~inuse000"))).constData(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    // A save in the folder tidies it as start-up and an open do.
    ASSERT_TRUE(writeFileBytes(file("c.ZivCSS"), "c"));
    ::close(held);
    std::vector<std::string> expected = theirs;
    expected.push_back(".b.JM.~tarvel~inuse000");
    expected.push_back("c.ZivCSS");
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> left = leftovers();
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, expected);
}

TEST_F(PairedSave, TheThrowawayWriterReplacesAtomicallyWithoutSyncNorLinks) {
    ASSERT_TRUE(writeFileBytes(file("elsewhere.html"), "someone's"));
    ASSERT_EQ(::symlink(QFile::encodeName(fromGb(file("elsewhere.html"))).constData(),
                        QFile::encodeName(fromGb(file("page.html"))).constData()),
              0);
    setWriteFaultsForTesting({-1, true, -1});  // a sync would fail: none is made
    EXPECT_TRUE(replaceThrowawayFile(file("page.html"), "preview"));
    setWriteFaultsForTesting({});
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(fromGb(file("page.html"))).constData(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(readFileBytes(file("page.html")), "preview");
    EXPECT_EQ(readFileBytes(file("elsewhere.html")), "someone's");
    EXPECT_EQ(namesIn(folder()), "a.JM a.ZivHTML elsewhere.html page.html ");
    setWriteFaultsForTesting({0, false, -1});
    EXPECT_FALSE(replaceThrowawayFile(file("page.html"), "full disk"));
    setWriteFaultsForTesting({});
    EXPECT_EQ(readFileBytes(file("page.html")), "preview");
    // Over the file it wrote: swapped in, the old one gone, nothing left beside.
    EXPECT_TRUE(replaceThrowawayFile(file("page.html"), "the next preview"));
    EXPECT_EQ(readFileBytes(file("page.html")), "the next preview");
    EXPECT_EQ(namesIn(folder()), "a.JM a.ZivHTML elsewhere.html page.html ");
    // A folder in the page's place stays, and the write fails.
    ASSERT_TRUE(createDirectory(file("folder.html")));
    EXPECT_FALSE(replaceThrowawayFile(file("folder.html"), "page"));
    EXPECT_TRUE(directoryExists(file("folder.html")));
    EXPECT_EQ(namesIn(folder()), "a.JM a.ZivHTML elsewhere.html folder.html page.html ");
}

}  // namespace
}  // namespace tarvel
