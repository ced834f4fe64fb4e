// Encryption of project and dialect files with a password, and the password setting.
#pragma once

#include <string>

namespace tarvel {

// The encrypted block holds everything needed to decrypt it (salt, nonce,
// tag). Empty data encrypts to empty data; so does any data when the key
// cannot be made (no memory), which callers must take as a failure.
std::string encryptData(const std::string& bytes, const std::string& password);
// Tests stand in for the memory running out: every encryption then fails.
void setEncryptionFailsForTesting(bool fails);
// Anything that is not a block made with this password, a plain file or an
// empty one included, decrypts to empty data. Never fails otherwise.
std::string decryptData(const std::string& bytes, const std::string& password);
// Whether the bytes have the layout of an encrypted block, whatever the
// password: a reader can tell a file it cannot decrypt from a plain one.
bool isEncryptedBlock(const std::string& bytes);

// The password every encrypted file is written and read with; "qarnvet"
// until the user sets another, so files saved with it stay readable. A set
// password lives in the desktop's keyring and is read once per run; where
// no keyring runs it is asked for once per run, when first needed, and kept
// in memory only. No file ever holds it.
std::string filePassword();
// An empty text restores the default. False when the choice could not be
// stored (a password kept in memory only counts as stored for the run).
bool setFilePassword(const std::string& password);
// Whether a set password outlives the run: false where no keyring runs.
bool filePasswordKeptInKeyring();
// Forgets what the run knows of the password, as a new run would; tests use
// it to stand for one.
void forgetFilePassword();
extern const char* const kDefaultFilePassword;

}  // namespace tarvel
