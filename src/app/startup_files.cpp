// Start-up's files, file types, folders and registry values.
#include "app/startup_files.h"

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "settings/file_association.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cctype>
#include <cstdint>

namespace tarvel {

const char* const kBrowserEmulationKey =
    "SOFTWARE\\Microsoft\\Internet Explorer\\Main\\FeatureControl\\FEATURE_BROWSER_EMULATION";

namespace {
const char* const kBuildKey = "SOFTWARE\\Microsoft\\Internet Explorer";

struct IconFile {
    const char* name;      // UTF-8
    const char* resource;  // embedded data
};
// The VBscript, ASP and PHP types and the menu's association name the
// program's own icon: it is written too, so every entry names a file.
const IconFile kIcons[] = {
    {"ZivHTML图标.ico", ":/app/zivhtml.ico"},
    {"ZivCSS图标.ico", ":/app/zivcss.ico"},
    {"ZivJS图标.ico", ":/app/zivjs.ico"},
    {"Tarvel图标.ico", ":/app/tarvel.ico"},
};

// The run directory's folders the program writes into.
const char* const kRunFolders[] = {"/HTML", "/CSS", "/Javascript", "/ASP", "/VBscript", "/PHP", "/测试程序", "/例程"};

bool isQozfile(const std::string& extensionKey) {
    return readRegistryText(RegistryRoot::ClassesRoot, extensionKey, "").value_or("") == "qozfile";
}
}  // namespace

std::string executableFileName() {
    return toGb(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

// The program that runs, wherever the run directory is: TARVEL_HOME may name
// a folder that holds no program at all.
std::string programPath() { return toGb(QCoreApplication::applicationFilePath()); }

std::string iconFolder() { return systemFolder(); }

void writeMissingIconFiles(const std::string& folder) {
    for (const IconFile& icon : kIcons) {
        const std::string path = folder + gb(icon.name);
        if (fileExists(path)) continue;
        QFile data(icon.resource);
        if (data.open(QIODevice::ReadOnly)) writeFileBytes(path, data.readAll().toStdString(), LinkPolicy::ReplaceLink);
    }
}

void registerDialectFileTypes(const std::string& program, const std::string& folder) {
    for (const char* word : {"ZivHTML", "ZivCSS", "ZivJS"}) {
        const std::string ext = word;
        if (!isQozfile("." + ext)) registerFileAssociation(program, ext, folder + ext + gb("图标.ico"), true);
    }
    // ".ZivVS" stands for the VBscript, ASP and PHP types together.
    if (isQozfile(".ZivVS")) return;
    for (const char* word : {"ZivVS", "ZivASP", "ZivPHP"})
        registerFileAssociation(program, word, folder + gb("Tarvel图标.ico"), true);
}

std::vector<std::string> ensureRunFolders() {
    std::vector<std::string> missing;
    for (const char* name : kRunFolders) {
        const std::string path = runDirectory() + gb(name);
        if (!directoryExists(path) && !createDirectory(path)) missing.push_back(path);
    }
    return missing;
}

void reportMissingRunFolders(const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    std::string text = gb("无法创建以下文件夹，保存、测试编译和实时预览将不能使用：");
    for (const std::string& path : paths) text += "\r\n" + path;
    showMessage(text, gb("警告"), MessageButtons::Ok, MessageIcon::Warning);
}

void tidyRunFolders() {
    for (const char* name : kRunFolders) tidyInterruptedSaves(runDirectory() + gb(name));
}

void setBrowserEmulation() {
    const std::string name = executableFileName();
    const long long build = leadingNumberWrapped(readRegistryText(RegistryRoot::LocalMachine, kBuildKey, "Build").value_or(""));
    if (build > 0)
        writeRegistryNumber(RegistryRoot::LocalMachine, kBrowserEmulationKey, name, static_cast<uint32_t>(build));
}

void removeBrowserEmulationSetting() {
    deleteRegistryValue(RegistryRoot::LocalMachine, kBrowserEmulationKey, executableFileName());
}

}  // namespace tarvel
