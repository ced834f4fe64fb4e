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
    const std::string block = encryptData("x", filePassword());
    EXPECT_EQ(decryptData(block, gb("新密码")), "x");
    ASSERT_EQ(test::setFilePasswordAndWait(""), PasswordKeeping::Default);
    EXPECT_EQ(filePassword(), "qarnvet");
    setRegistryFilePath({});
}

}  // namespace
}  // namespace tarvel
