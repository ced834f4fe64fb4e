// Secrets kept in the desktop's keyring. The program reaches the keyring
// only through this seam; tests put a stand-in behind it.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tarvel {

enum class KeyringStatus {
    Ok,
    NotFound,     // the keyring runs but holds nothing under the name
    Unavailable,  // no keyring service, or it refused
};

struct KeyringRead {
    KeyringStatus status = KeyringStatus::Unavailable;
    std::string secret;  // bytes as they were written
};

class Keyring {
public:
    virtual ~Keyring() = default;
    virtual KeyringRead read(const std::string& name) = 0;
    virtual KeyringStatus write(const std::string& name, const std::string& secret) = 0;
    virtual KeyringStatus remove(const std::string& name) = 0;
};

// The keyring in use: the desktop's unless a stand-in was set.
Keyring& keyring();
// Replaces the keyring (nullptr restores the desktop's). Returns the old one.
std::shared_ptr<Keyring> setKeyring(std::shared_ptr<Keyring> replacement);

}  // namespace tarvel
