// The registry stand-in: keys and values under three roots, kept in one
// file in the user's configuration folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tarvel {

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine };

// Key paths are GB2312 texts with "\" (or "/") between the parts and are
// compared without regard to ASCII case, as the registry does. The value
// name "" is the key's default value. Every write creates the missing keys.
std::optional<std::string> readRegistryText(RegistryRoot root, const std::string& key,
                                            const std::string& valueName);
std::optional<std::uint32_t> readRegistryNumber(RegistryRoot root, const std::string& key,
                                                const std::string& valueName);
bool writeRegistryText(RegistryRoot root, const std::string& key, const std::string& valueName,
                       const std::string& value);
bool writeRegistryNumber(RegistryRoot root, const std::string& key, const std::string& valueName,
                         std::uint32_t value);
// False when the value was not there (or the store could not be written).
bool deleteRegistryValue(RegistryRoot root, const std::string& key, const std::string& valueName);
// Deletes the key with all its subkeys; false when it did not exist.
bool deleteRegistryKey(RegistryRoot root, const std::string& key);
bool registryKeyExists(RegistryRoot root, const std::string& key);

// The store's file: $XDG_CONFIG_HOME/Tarvel/registry.ini (~/.config by
// default). Tests point it elsewhere; an empty text restores the default.
// The setter returns the override it replaces.
std::string registryFilePath();
std::string setRegistryFilePath(const std::string& gbPath);

// The user's configuration folder of the program, created when missing.
std::string configDirectory();

}  // namespace tarvel
