// Registry stand-in over one text file, read whole and written atomically on every change.
#include "platform/registry.h"

#include "platform/files.h"
#include "platform/text.h"

#include <QDir>
#include <QFile>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace tarvel {
namespace {

struct RegValue {
    std::string name;
    bool isNumber = false;
    std::string text;
    std::uint32_t number = 0;
};

struct RegKey {
    std::string path;  // root name + "\" + parts
    std::vector<RegValue> values;
};

// The file is UTF-8 text, so the paths it holds name the files as the file
// system names them. Older builds wrote it in GB2312 ("; Tarvel registry");
// such a store is read as it is and written anew as UTF-8.
const char* const kHeader = "; Tarvel registry (UTF-8)";

struct Store : std::vector<RegKey> {
    bool oldForm = false;  // read from a GB2312 file
};

std::string& fileOverride() {
    static std::string s;
    return s;
}

const char* rootName(RegistryRoot root) {
    switch (root) {
    case RegistryRoot::ClassesRoot: return "HKEY_CLASSES_ROOT";
    case RegistryRoot::CurrentUser: return "HKEY_CURRENT_USER";
    case RegistryRoot::LocalMachine: return "HKEY_LOCAL_MACHINE";
    }
    return "";
}

bool sameName(const std::string& a, const std::string& b) { return foldAsciiCase(a) == foldAsciiCase(b); }

std::string fullPath(RegistryRoot root, const std::string& key) {
    std::string out = rootName(root);
    const std::string k = toNativeSeparators(key);
    size_t start = 0;
    while (start <= k.size()) {
        size_t slash = k.find('/', start);
        if (slash == std::string::npos) slash = k.size();
        if (slash > start) out += "\\" + k.substr(start, slash - start);
        start = slash + 1;
    }
    return out;
}

// Escapes the bytes that would break the line format as %XX.
std::string escaped(const std::string& s, const std::string& special) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '%' || u < 0x20 || special.find(c) != std::string::npos) {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string unescaped(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && hexDigit(s[i + 1]) >= 0 && hexDigit(s[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(s[i + 1]) * 16 + hexDigit(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::optional<RegValue> parseValue(const std::string& line) {
    const size_t eq = line.find('=');
    if (eq == std::string::npos) return std::nullopt;
    RegValue v;
    const std::string name = line.substr(0, eq);
    v.name = name == "@" ? std::string() : unescaped(name);
    const std::string rest = line.substr(eq + 1);
    if (rest.rfind("dword:", 0) == 0) {
        v.isNumber = true;
        v.number = static_cast<std::uint32_t>(std::strtoul(rest.c_str() + 6, nullptr, 16));
    } else if (rest.rfind("sz:", 0) == 0) {
        v.text = unescaped(rest.substr(3));
    } else {
        return std::nullopt;
    }
    return v;
}

// A field as the file holds it: UTF-8 where it converts both ways, else with
// every byte above 0x7F escaped too, so no value is lost to the conversion.
std::string fileField(const std::string& escapedGb) {
    const std::string utf8 = gbToUtf8(escapedGb);
    if (utf8ToGb(utf8) == escapedGb) return utf8;
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const char c : escapedGb) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80) {
            out += c;
        } else {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 15];
        }
    }
    return out;
}

Store parseStore(const std::string& bytes) {
    Store store;
    const bool utf8 = bytes.rfind(kHeader, 0) == 0;
    store.oldForm = !utf8;
    for (std::string line : splitLines(lfToCrlf(crlfToLf(utf8 ? utf8ToGb(bytes) : bytes)))) {
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            const size_t close = line.rfind(']');
            if (close == std::string::npos) continue;
            store.push_back({unescaped(line.substr(1, close - 1)), {}});
        } else if (!store.empty()) {
            if (auto v = parseValue(line)) store.back().values.push_back(*v);
        }
    }
    return store;
}

std::string formatValue(const RegValue& v) {
    std::string line = v.name.empty() ? std::string("@") : fileField(escaped(v.name, "=[]@;"));
    if (v.isNumber) {
        std::array<char, 16> buf{};
        std::snprintf(buf.data(), buf.size(), "%08x", v.number);
        return line + "=dword:" + buf.data();
    }
    return line + "=sz:" + fileField(escaped(v.text, ""));
}

std::string formatStore(const Store& store) {
    std::string out = std::string(kHeader) + "\r\n";
    for (const RegKey& k : store) {
        out += "\r\n[" + fileField(escaped(k.path, "[]")) + "]\r\n";
        for (const RegValue& v : k.values) out += formatValue(v) + "\r\n";
    }
    return out;
}

Store loadStore() {
    const auto bytes = readFileBytes(registryFilePath());
    return bytes ? parseStore(*bytes) : Store{};
}

bool saveStore(const Store& store) {
    const std::string path = registryFilePath();
    if (!createDirectory(folderOf(path))) return false;
    // The store's place is fixed and may hold a secret: never through a link,
    // never readable by others, not even for a moment.
    return writeFileBytes(path, formatStore(store), LinkPolicy::ReplaceLink, FileAccess::Private).written;
}

RegKey* findKey(Store& store, const std::string& path) {
    for (RegKey& k : store)
        if (sameName(k.path, path)) return &k;
    return nullptr;
}

RegKey& ensureKey(Store& store, const std::string& path) {
    if (RegKey* k = findKey(store, path)) return *k;
    store.push_back({path, {}});
    return store.back();
}

const RegValue* findValue(RegistryRoot root, const std::string& key, const std::string& name,
                          Store& store) {
    RegKey* k = findKey(store, fullPath(root, key));
    if (!k) return nullptr;
    for (const RegValue& v : k->values)
        if (sameName(v.name, name)) return &v;
    return nullptr;
}

bool writeValue(RegistryRoot root, const std::string& key, RegValue value) {
    Store store = loadStore();
    RegKey& k = ensureKey(store, fullPath(root, key));
    bool replaced = false;
    for (RegValue& v : k.values) {
        if (!sameName(v.name, value.name)) continue;
        // Start-up writes the same values every time; leave the file alone then,
        // unless it is still in the old form.
        if (v.isNumber == value.isNumber && v.text == value.text && v.number == value.number && !store.oldForm)
            return true;
        value.name = v.name;
        v = value;
        replaced = true;
    }
    if (!replaced) k.values.push_back(std::move(value));
    return saveStore(store);
}

// True when path is the key itself or one of its subkeys.
bool isUnder(const std::string& path, const std::string& key) {
    const std::string p = foldAsciiCase(path), k = foldAsciiCase(key);
    return p == k || (p.size() > k.size() && p.compare(0, k.size(), k) == 0 && p[k.size()] == '\\');
}

}  // namespace

std::string configDirectory() {
    std::string base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        base = utf8ToGb(xdg);
    else
        base = toGb(QDir::homePath()) + "/.config";
    const std::string dir = base + "/Tarvel";
    if (!directoryExists(dir) && createDirectory(dir))
        QFile::setPermissions(fromGb(dir), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return dir;
}

std::string registryFilePath() {
    if (!fileOverride().empty()) return fileOverride();
    return configDirectory() + "/registry.ini";
}

std::string setRegistryFilePath(const std::string& gbPath) { return std::exchange(fileOverride(), gbPath); }

std::optional<std::string> readRegistryText(RegistryRoot root, const std::string& key,
                                            const std::string& valueName) {
    Store store = loadStore();
    const RegValue* v = findValue(root, key, valueName, store);
    if (!v) return std::nullopt;
    return v->isNumber ? std::to_string(v->number) : v->text;
}

std::optional<std::uint32_t> readRegistryNumber(RegistryRoot root, const std::string& key,
                                                const std::string& valueName) {
    Store store = loadStore();
    const RegValue* v = findValue(root, key, valueName, store);
    if (!v || !v->isNumber) return std::nullopt;
    return v->number;
}

bool writeRegistryText(RegistryRoot root, const std::string& key, const std::string& valueName,
                       const std::string& value) {
    return writeValue(root, key, RegValue{valueName, false, value, 0});
}

bool writeRegistryNumber(RegistryRoot root, const std::string& key, const std::string& valueName,
                         std::uint32_t value) {
    return writeValue(root, key, RegValue{valueName, true, {}, value});
}

bool deleteRegistryValue(RegistryRoot root, const std::string& key, const std::string& valueName) {
    Store store = loadStore();
    RegKey* k = findKey(store, fullPath(root, key));
    if (!k) return false;
    const auto before = k->values.size();
    std::erase_if(k->values, [&](const RegValue& v) { return sameName(v.name, valueName); });
    if (k->values.size() == before) return false;
    return saveStore(store);
}

bool deleteRegistryKey(RegistryRoot root, const std::string& key) {
    const std::string path = fullPath(root, key);
    if (path == rootName(root)) return false;  // a root itself cannot go
    Store store = loadStore();
    const auto removed = std::erase_if(store, [&](const RegKey& k) { return isUnder(k.path, path); });
    return removed > 0 && saveStore(store);
}

bool registryKeyExists(RegistryRoot root, const std::string& key) {
    const std::string path = fullPath(root, key);
    if (path == rootName(root)) return true;
    const Store store = loadStore();
    for (const RegKey& k : store)
        if (isUnder(k.path, path)) return true;
    return false;
}

}  // namespace tarvel
