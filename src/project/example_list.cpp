// The example list and the opening of its items.
#include "project/example_list.h"

#include "app/main_window.h"
#include "app/project_pages.h"
#include "app/shell_services.h"
#include "core/globals.h"
#include "platform/files.h"
#include "platform/text.h"
#include "project/dialect_files.h"
#include "project/html_project_files.h"
#include "project/open_by_extension.h"

#include <QListWidget>

#include <array>

namespace tarvel {
namespace {

constexpr std::array<std::array<const char*, 2>, kProjectPageCount> kExampleForms{{
    {".ZivHTML", ".Zivhtml"},
    {".ZivCSS", ".Zivcss"},
    {".ZivJS", ".Zivjs"},
    {".ZivASP", ".Zivasp"},
    {".ZivVS", ".Zivvs"},
    {".ZivPHP", ".Zivphp"},
}};

std::string examplesFolder() { return runDirectory() + gb("/例程/"); }

// The entries of the item's own file: paths whose file name is the item.
std::vector<std::string> entriesOf(const std::string& item) {
    std::vector<std::string> paths;
    for (const std::string& path : globals().examplePaths)
        if (fileNameOf(path) == item) paths.push_back(path);
    return paths;
}

void openHtmlExample(MainWindow& w, const std::vector<std::string>& paths) {
    if (paths.empty()) return;
    for (const std::string& path : paths)
        if (!openHtmlFileReplacingPage(w, path)) return;
    layOutOpenedHtmlProject(w);
}

void openTextExample(MainWindow& w, int page, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) openDialectFile(w, page, path);
}

}  // namespace

bool isListedExample(const std::string& name) {
    for (const auto& forms : kExampleForms)
        if (name.find(forms[0]) != std::string::npos) return true;
    return false;
}

int examplePageOf(const std::string& item) {
    for (size_t page = 0; page < kExampleForms.size(); ++page)
        for (const char* form : kExampleForms[page])
            if (item.find(form) != std::string::npos) return static_cast<int>(page);
    return -1;
}

void fillExampleList(MainWindow& w) {
    QListWidget* list = w.例程_列表框;
    list->clear();
    const std::string folder = examplesFolder();
    for (const std::string& name : listFiles(folder)) {
        if (isListedExample(name)) list->addItem(fromGb(name));
        globals().examplePaths.push_back(folder + name);
    }
}

void onExampleListItemSelected(MainWindow& w) {
    const QListWidgetItem* item = w.例程_列表框->currentItem();
    if (!item) return;
    const std::string name = toGb(item->text());
    const int page = examplePageOf(name);
    if (page < 0) return;
    if (page == kHtmlPage) openHtmlExample(w, entriesOf(name));
    else openTextExample(w, page, entriesOf(name));
}

void connectExampleList(MainWindow& w) {
    QObject::connect(w.例程_列表框, &QListWidget::itemClicked, &w, [&w] { onExampleListItemSelected(w); });
    shellServices().fillExampleList = [] {
        if (MainWindow* window = mainWindow()) fillExampleList(*window);
    };
}

}  // namespace tarvel
