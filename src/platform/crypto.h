// Encryption of project and dialect files with a password.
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

}  // namespace tarvel
