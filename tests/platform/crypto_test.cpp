// File encryption: the round trip and everything else decrypting to empty.
#include "platform/crypto.h"

#include "platform/file_password.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "support/memory_keyring.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tarvel {
namespace {

TEST(Crypto, RoundTrip) {
    const std::string texts[] = {"a", gb("<文件声明>\r\n<开头>\r\n@#￥代码开始%&*\r\n"),
                                 std::string("\0\xFF\x01", 3), std::string(100000, 'x')};
    for (const std::string& t : texts) {
        SCOPED_TRACE(t.size());
        const std::string block = encryptData(t, "qarnvet");
        EXPECT_NE(block, t);
        if (t.size() >= 16) {
            EXPECT_EQ(block.find(t.substr(0, 64)), std::string::npos);
        }
        EXPECT_EQ(decryptData(block, "qarnvet"), t);
    }
}

TEST(Crypto, EverythingElseDecryptsToEmpty) {
    const std::string plain = gb("<文件声明>\r\n一个普通的文本文件\r\n");
    const std::string block = encryptData(plain, "qarnvet");
    std::string flipped = block;
    flipped[flipped.size() / 2] ^= 1;
    struct Case { const char* name; std::string data; std::string password; };
    const Case cases[] = {
        {"plain text", plain, "qarnvet"},
        {"empty file", "", "qarnvet"},
        {"wrong password", block, "qarnveT"},
        {"empty password", block, ""},
        {"changed byte", flipped, "qarnvet"},
        {"cut short", block.substr(0, block.size() - 1), "qarnvet"},
        {"header only", block.substr(0, 44), "qarnvet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decryptData(c.data, c.password), "");
    }
}

// The last key is kept for its password and salt only: reading files in
// turn, with the right and wrong passwords, gives each its own answer.
TEST(Crypto, AKeptKeyServesOnlyItsPasswordAndSalt) {
    const std::string first = encryptData("one", "p");
    const std::string second = encryptData("two", "p");
    std::string otherSalt = first;
    otherSalt[4] ^= 1;  // the first salt byte, after the four of the magic
    struct Step { const char* name; const std::string& block; const char* password; std::string expected; };
    const Step steps[] = {
        {"first", first, "p", "one"},         {"first, wrong password", first, "q", ""},
        {"first again", first, "p", "one"},   {"second", second, "p", "two"},
        {"first after second", first, "p", "one"}, {"salt changed", otherSalt, "p", ""},
        {"second, wrong password", second, "P", ""}, {"second again", second, "p", "two"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(decryptData(step.block, step.password), step.expected);
    }
}

TEST(Crypto, EmptyEncryptsToEmptyAndSaltsDiffer) {
    EXPECT_EQ(encryptData("", "qarnvet"), "");
    EXPECT_NE(encryptData("same", "qarnvet"), encryptData("same", "qarnvet"));
}

TEST(Crypto, FilePasswordSetting) {
    QTemporaryDir dir;
    setRegistryFilePath(toGb(dir.path()) + "/registry.ini");
    EXPECT_EQ(filePassword(), "qarnvet");
    ASSERT_EQ(test::setFilePasswordAndWait(gb("新密码")), PasswordKeeping::Keyring);
    EXPECT_EQ(filePassword(), gb("新密码"));
    const std::string block = encryptData("x", *filePassword());
    EXPECT_EQ(decryptData(block, gb("新密码")), "x");
    ASSERT_EQ(test::setFilePasswordAndWait(""), PasswordKeeping::Default);
    EXPECT_EQ(filePassword(), "qarnvet");
    setRegistryFilePath({});
}

}  // namespace
}  // namespace tarvel
