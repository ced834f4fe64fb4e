// A stand-in for the desktop's keyring: secrets in a map, and a switch for a
// desktop where no keyring service runs.
#pragma once

#include "platform/keyring.h"

#include <map>
#include <string>

namespace tarvel::test {

class MemoryKeyring : public Keyring {
public:
    KeyringRead read(const std::string& name) override {
        if (!running) return {KeyringStatus::Unavailable, {}};
        const auto it = secrets.find(name);
        return it == secrets.end() ? KeyringRead{KeyringStatus::NotFound, {}} : KeyringRead{KeyringStatus::Ok, it->second};
    }
    KeyringStatus write(const std::string& name, const std::string& secret) override {
        if (!running) return KeyringStatus::Unavailable;
        secrets[name] = secret;
        return KeyringStatus::Ok;
    }
    KeyringStatus remove(const std::string& name) override {
        if (!running) return KeyringStatus::Unavailable;
        return secrets.erase(name) ? KeyringStatus::Ok : KeyringStatus::NotFound;
    }

    bool running = true;
    std::map<std::string, std::string> secrets;
};

}  // namespace tarvel::test
