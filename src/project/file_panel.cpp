// The file panel's three boxes over the file system.
#include "project/file_panel.h"

#include "app/main_window.h"
#include "app/shell_services.h"
#include "platform/files.h"
#include "platform/text.h"
#include "project/open_by_extension.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStorageInfo>

#include <algorithm>

namespace tarvel {
namespace {

constexpr const char* kPathProperty = "tarvelPath";

std::string pathProperty(const QWidget* w) { return w->property(kPathProperty).toByteArray().toStdString(); }
void setPathProperty(QWidget* w, const std::string& path) {
    w->setProperty(kPathProperty, QByteArray::fromStdString(path));
}

std::vector<std::string> volumeRoots() {
    std::vector<std::string> roots;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady()) roots.push_back(toGb(v.rootPath()));
    if (std::find(roots.begin(), roots.end(), "/") == roots.end()) roots.push_back("/");
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    return roots;
}

std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// The folder box shows ".." above the path's subfolders; the path is its tooltip.
void listFolders(MainWindow& w, const std::string& path) {
    QListWidget* box = w.目录框1;
    const QSignalBlocker quiet(box);
    box->clear();
    const QDir dir(fromGb(path));
    if (!dir.isRoot()) box->addItem(QStringLiteral(".."));
    box->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
    box->setToolTip(fromGb(path));
}

void enterFolder(MainWindow& w, const QString& item) {
    const std::string path = folderBoxPath(w);
    const QString next = item == ".." ? QDir(fromGb(path)).absoluteFilePath("..") : QDir(fromGb(path)).filePath(item);
    setFolderBoxPath(w, toGb(QDir::cleanPath(next)));
    onDirBoxChanged(w);
}

}  // namespace

std::string folderBoxPath(const MainWindow& w) { return pathProperty(w.目录框1); }

void setFolderBoxPath(MainWindow& w, const std::string& path) {
    const std::string clean = withoutTrailingSlash(path);
    setPathProperty(w.目录框1, clean);
    listFolders(w, clean);
}

std::string fileBoxFolder(const MainWindow& w) { return pathProperty(w.文件框1); }

void setFileBoxFolder(MainWindow& w, const std::string& path) {
    setPathProperty(w.文件框1, path);
    QListWidget* box = w.文件框1;
    const QSignalBlocker quiet(box);
    box->clear();
    for (const std::string& name : listFiles(path)) box->addItem(fromGb(name));
}

std::string fileBoxSelectedName(const MainWindow& w) {
    const QListWidgetItem* item = w.文件框1->currentItem();
    return item && item->isSelected() ? toGb(item->text()) : std::string();
}

std::string driveOf(const std::string& path, const std::vector<std::string>& roots) {
    std::string best;
    for (const std::string& root : roots) {
        const std::string r = withoutTrailingSlash(root);
        const bool holds = r == "/" || path == r || path.compare(0, r.size() + 1, r + "/") == 0;
        if (holds && root.size() > best.size()) best = root;
    }
    return best.empty() ? std::string("/") : best;
}

void refreshFileBrowser(MainWindow& w) {
    const std::string run = runDirectory();
    QComboBox* drives = w.驱动器框1;
    {
        const QSignalBlocker quiet(drives);
        drives->setCurrentText(fromGb(driveOf(run, volumeRoots())));
    }
    setFolderBoxPath(w, run);
    setFileBoxFolder(w, folderBoxPath(w));
}

void onDriveBoxChanged(MainWindow& w) {
    setFolderBoxPath(w, toGb(w.驱动器框1->currentText()));
    onDirBoxChanged(w);
}

void onDirBoxChanged(MainWindow& w) { setFileBoxFolder(w, folderBoxPath(w)); }

void connectFilePanel(MainWindow& w) {
    QComboBox* drives = w.驱动器框1;
    {
        const QSignalBlocker quiet(drives);
        drives->clear();
        for (const std::string& root : volumeRoots()) drives->addItem(fromGb(root));
    }
    QObject::connect(drives, &QComboBox::activated, &w, [&w] { onDriveBoxChanged(w); });
    QObject::connect(w.目录框1, &QListWidget::itemActivated, &w,
                     [&w](QListWidgetItem* item) { enterFolder(w, item->text()); });
    QObject::connect(w.文件框1, &QListWidget::itemDoubleClicked, &w, [&w] { onFileBoxDoubleClicked(w); });
    shellServices().refreshFileBrowser = [] {
        if (MainWindow* window = mainWindow()) refreshFileBrowser(*window);
    };
}

}  // namespace tarvel
