// libsodium behind encryptData/decryptData: an Argon2id key from the password
// and a random salt, XChaCha20-Poly1305 over the data.
#include "platform/crypto.h"

#include "platform/dialogs.h"
#include "platform/keyring.h"
#include "platform/registry.h"
#include "platform/text.h"

#include <sodium.h>

#include <array>
#include <optional>

namespace tarvel {

const char* const kDefaultFilePassword = "qarnvet";

namespace {

// Block layout: magic, salt, nonce, ciphertext with its tag.
constexpr std::string_view kMagic = "TVE1";
constexpr size_t kSaltSize = crypto_pwhash_SALTBYTES;
constexpr size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kKeySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr size_t kHeaderSize = kMagic.size() + kSaltSize + kNonceSize;

const char* const kSettingsKey = "Software\\Tarvel\\Settings";
const char* const kPasswordValue = "FilePassword";

using Key = std::array<unsigned char, kKeySize>;

bool& encryptionFails() {
    static bool fails = false;
    return fails;
}

bool sodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

const unsigned char* bytesOf(const std::string& s, size_t offset = 0) {
    return reinterpret_cast<const unsigned char*>(s.data()) + offset;
}

// Interactive limits keep a save or an open well under a second.
std::optional<Key> deriveKey(const std::string& password, const unsigned char* salt) {
    Key key{};
    if (crypto_pwhash(key.data(), key.size(), password.data(), password.size(), salt,
                      crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        return std::nullopt;
    return key;
}

}  // namespace

std::string encryptData(const std::string& bytes, const std::string& password) {
    if (bytes.empty() || !sodiumReady() || encryptionFails()) return {};
    std::string out(kHeaderSize + bytes.size() + kTagSize, '\0');
    auto* head = reinterpret_cast<unsigned char*>(out.data());
    std::copy(kMagic.begin(), kMagic.end(), out.begin());
    unsigned char* salt = head + kMagic.size();
    unsigned char* nonce = salt + kSaltSize;
    randombytes_buf(salt, kSaltSize);
    randombytes_buf(nonce, kNonceSize);
    auto key = deriveKey(password, salt);
    if (!key) return {};
    unsigned long long written = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(head + kHeaderSize, &written, bytesOf(bytes),
                                               bytes.size(), head, kHeaderSize, nullptr, nonce,
                                               key->data());
    sodium_memzero(key->data(), key->size());
    out.resize(kHeaderSize + written);
    return out;
}

void setEncryptionFailsForTesting(bool fails) { encryptionFails() = fails; }

bool isEncryptedBlock(const std::string& bytes) {
    return bytes.size() > kHeaderSize + kTagSize && std::string_view(bytes).substr(0, kMagic.size()) == kMagic;
}

std::string decryptData(const std::string& bytes, const std::string& password) {
    if (bytes.size() <= kHeaderSize + kTagSize || !sodiumReady()) return {};
    if (std::string_view(bytes).substr(0, kMagic.size()) != kMagic) return {};
    const unsigned char* salt = bytesOf(bytes, kMagic.size());
    auto key = deriveKey(password, salt);
    if (!key) return {};
    std::string out(bytes.size() - kHeaderSize - kTagSize, '\0');
    unsigned long long written = 0;
    const int rc = crypto_aead_xchacha20poly1305_ietf_decrypt(
        reinterpret_cast<unsigned char*>(out.data()), &written, nullptr, bytesOf(bytes, kHeaderSize),
        bytes.size() - kHeaderSize, bytesOf(bytes), kHeaderSize, salt + kSaltSize, key->data());
    sodium_memzero(key->data(), key->size());
    if (rc != 0) return {};
    out.resize(written);
    return out;
}

namespace {

// The password is never written to a file: the keyring holds it, and the
// registry only the fact that one is set, so a run without a keyring knows
// to ask. Older builds kept the password itself under kPasswordValue.
const char* const kPasswordSetValue = "FilePasswordSet";
const char* const kKeyringName = "filePassword";

std::optional<std::string>& sessionPassword() {
    static std::optional<std::string> password;
    return password;
}

bool passwordIsSet() {
    return readRegistryNumber(RegistryRoot::CurrentUser, kSettingsKey, kPasswordSetValue).value_or(0) != 0;
}

bool markPasswordSet(bool set) {
    if (set) return writeRegistryNumber(RegistryRoot::CurrentUser, kSettingsKey, kPasswordSetValue, 1);
    deleteRegistryValue(RegistryRoot::CurrentUser, kSettingsKey, kPasswordSetValue);
    return !passwordIsSet();
}

// Asked once per run; a cancel keeps the default for the run.
std::string askedPassword() {
    const std::optional<std::string> typed =
        askSecret(gb("没有从密钥环读到文件密码。请输入文件密码（本次运行只询问一次）："), gb("文件密码"));
    return typed && !typed->empty() ? *typed : std::string(kDefaultFilePassword);
}

// A password an older build left in the registry file moves to the keyring,
// or into this run's memory where no keyring runs.
std::optional<std::string> migratedPassword() {
    const std::optional<std::string> stored = readRegistryText(RegistryRoot::CurrentUser, kSettingsKey, kPasswordValue);
    if (!stored) return std::nullopt;
    if (!stored->empty() && *stored != kDefaultFilePassword) {
        if (!markPasswordSet(true)) return *stored;  // kept where it is rather than lost
        if (keyring().write(kKeyringName, *stored) != KeyringStatus::Ok)
            showMessage(gb("文件密码已不再保存在设置文件中。没有运行密钥环服务，以后每次运行第一次用到时会询问文件密码。"),
                        gb("文件密码"), MessageButtons::Ok, MessageIcon::Information);
    }
    deleteRegistryValue(RegistryRoot::CurrentUser, kSettingsKey, kPasswordValue);
    if (stored->empty()) return std::nullopt;
    return *stored;
}

std::string loadedPassword() {
    if (std::optional<std::string> old = migratedPassword()) return *old;
    if (!passwordIsSet()) return kDefaultFilePassword;
    const KeyringRead read = keyring().read(kKeyringName);
    if (read.status == KeyringStatus::Ok && !read.secret.empty()) return read.secret;
    return askedPassword();
}

}  // namespace

std::string filePassword() {
    if (!sessionPassword()) sessionPassword() = loadedPassword();
    return *sessionPassword();
}

bool setFilePassword(const std::string& password) {
    if (password.empty() || password == kDefaultFilePassword) {
        keyring().remove(kKeyringName);
        deleteRegistryValue(RegistryRoot::CurrentUser, kSettingsKey, kPasswordValue);
        if (!markPasswordSet(false)) return false;
        sessionPassword() = kDefaultFilePassword;
        return true;
    }
    if (!markPasswordSet(true)) return false;
    // Where no keyring runs the password lives in this run's memory only.
    keyring().write(kKeyringName, password);
    deleteRegistryValue(RegistryRoot::CurrentUser, kSettingsKey, kPasswordValue);
    sessionPassword() = password;
    return true;
}

bool filePasswordKeptInKeyring() { return keyring().read(kKeyringName).status != KeyringStatus::Unavailable; }

void forgetFilePassword() { sessionPassword().reset(); }

}  // namespace tarvel
