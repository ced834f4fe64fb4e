// A run folder of a benchmark's own, with its test-program and HTML folders,
// and no settings, data or registry of the user's.
#pragma once

#include "platform/files.h"
#include "platform/registry.h"
#include "platform/text.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

namespace tarvel::bench {

struct RunFolder {
    QTemporaryDir dir;
    RunFolder() {
        const std::string root = toGb(dir.path());
        for (const char* sub : {"/run/测试程序", "/run/HTML", "/config", "/data"})
            QDir().mkpath(dir.path() + QString::fromUtf8(sub));
        setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
        setenv("TARVEL_HOME", (root + "/run").c_str(), 1);
        setRunDirectory(root + "/run");
        setRegistryFilePath(root + "/config/registry.ini");
    }
    ~RunFolder() {
        setRegistryFilePath({});
        setRunDirectory({});
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
};

}  // namespace tarvel::bench
