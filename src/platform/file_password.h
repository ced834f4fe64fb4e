// The password every encrypted file is written and read with, and where the
// run keeps it.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tarvel {

// "qarnvet", until the user sets another, so files saved with it stay readable.
extern const char* const kDefaultFilePassword;

// Where the password in use is kept, as the keyring's last answer says.
enum class PasswordKeeping {
    Default,           // no password is set: the default needs no keeping
    Waiting,           // the keyring has not answered yet
    Keyring,           // the desktop keyring holds it
    RunOnlyLocked,     // this run's memory only: the keyring is locked
    RunOnlyNoService,  // this run's memory only: no keyring service runs
    RunOnlyNotHeld,    // this run's memory only: the keyring is open but does not hold it
    DefaultForRun,     // the read failed and the box asking for it was cancelled
};

// The page's sentence for each state, GB2312.
std::string filePasswordKeepingText(PasswordKeeping keeping);

// A set password lives in the desktop keyring and is read once per run,
// without blocking: the main window starts the read once it is shown. Where
// the read fails the password is asked for once, when first needed, and kept
// in memory only. No file ever holds it. Does nothing after the first call.
void startFilePasswordRead();
// Runs `then` once the read has answered; at once when it has, or when no
// password is set and there is nothing to read.
void afterFilePasswordRead(std::function<void()> then);
bool filePasswordReadAnswered();
// The password in use. While the read is out it waits for the answer with
// the event loop running; the user is asked only when the read failed.
// Nothing when the wait ended without the answer (the program quits): then
// nobody is asked and no password the run never had is used. Nothing too
// where the box asking for it closed without the user's answer.
std::optional<std::string> filePassword();
// Whether the run holds a password (read, typed, set or the default).
bool filePasswordHeld();
// Why an open or a save was given up when the password did not come (GB2312):
// the keyring's answer did not come, or the box asking for it went unanswered.
const std::string& passwordNotReadReason();
// Whether the file is an encrypted block, so opening it needs the password.
bool fileNeedsPassword(const std::string& path);
// The bytes decrypted with the file password; empty for anything that is not
// an encrypted block, which then needs no password at all; nothing when the
// password did not come.
std::optional<std::string> decryptWithFilePassword(const std::string& bytes);
// The run uses the new password at once (an empty text restores the default);
// `done` gets where it is kept once the keyring has answered, or nothing when
// the choice could not be stored at all and the old password stays.
void setFilePassword(const std::string& password, std::function<void(std::optional<PasswordKeeping>)> done);
PasswordKeeping filePasswordKeeping();
// Forgets what the run knows of the password, as a new run would; tests use
// it to stand for one.
void forgetFilePassword();

}  // namespace tarvel
