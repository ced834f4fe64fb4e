// Secrets kept in the desktop's keyring. The program reaches the keyring
// only through this seam; tests put a stand-in behind it.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tarvel {

enum class KeyringStatus {
    Ok,
    NotFound,     // the keyring runs, is open and holds nothing under the name
    Locked,       // the keyring runs but stays locked: its unlock prompt was refused or could not show
    Unavailable,  // no keyring service
};

struct KeyringRead {
    KeyringStatus status = KeyringStatus::Unavailable;
    std::string secret;  // bytes as they were written
};

// Every answer comes later, from the event loop, never from inside the call:
// the keyring may first show its own unlock prompt and wait for the user.
class Keyring {
public:
    using ReadDone = std::function<void(const KeyringRead&)>;
    using Done = std::function<void(KeyringStatus)>;
    virtual ~Keyring() = default;
    virtual void read(const std::string& name, ReadDone done) = 0;
    virtual void write(const std::string& name, const std::string& secret, Done done) = 0;
    virtual void remove(const std::string& name, Done done) = 0;
};

// What the desktop keyring's backend reported, and what the program could
// learn of the keyring around it.
enum class DesktopKeyringAnswer { Ok, NotFound, Denied, NoBackend, OtherError };
struct DesktopKeyringProbe {
    bool running = false;        // a keyring service holds its name on the session bus
    bool defaultLocked = false;  // its default collection is locked
};
// The status the user is told of. A locked keyring answers a lookup whose
// unlock prompt was dismissed as "not found"; a dismissed prompt of a write,
// or of a keyring still to be created, comes as an error of its own
// ("cancelled"): a keyring that runs and refuses is locked, never missing.
KeyringStatus desktopKeyringStatus(DesktopKeyringAnswer answer, DesktopKeyringProbe probe);

// The keyring in use: the desktop's unless a stand-in was set.
Keyring& keyring();
// Replaces the keyring (nullptr restores the desktop's). Returns the old one.
std::shared_ptr<Keyring> setKeyring(std::shared_ptr<Keyring> replacement);

}  // namespace tarvel
