// libsodium behind encryptData/decryptData: an Argon2id key from the password
// and a random salt, XChaCha20-Poly1305 over the data.
#include "platform/crypto.h"


#include <sodium.h>

#include <algorithm>
#include <array>
#include <optional>

namespace tarvel {

namespace {

// Block layout: magic, salt, nonce, ciphertext with its tag.
constexpr std::string_view kMagic = "TVE1";
constexpr size_t kSaltSize = crypto_pwhash_SALTBYTES;
constexpr size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kKeySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr size_t kHeaderSize = kMagic.size() + kSaltSize + kNonceSize;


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

// The key of the last password and salt: an open reads its file twice (the
// check that it decrypts, then the load), and a reopen or an open after a
// save meets a salt met before. Any other password or salt derives afresh.
struct RememberedKey {
    bool valid = false;
    std::string password;
    std::array<unsigned char, kSaltSize> salt{};
    Key key{};
};

RememberedKey& rememberedKey() {
    static RememberedKey remembered;
    return remembered;
}

std::optional<Key> keyFor(const std::string& password, const unsigned char* salt) {
    RememberedKey& r = rememberedKey();
    if (r.valid && r.password == password && std::equal(r.salt.begin(), r.salt.end(), salt)) return r.key;
    auto key = deriveKey(password, salt);
    if (!key) return std::nullopt;
    r.valid = true;
    r.password = password;
    std::copy(salt, salt + kSaltSize, r.salt.begin());
    r.key = *key;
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
    auto key = keyFor(password, salt);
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
    auto key = keyFor(password, salt);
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

}  // namespace tarvel
