// Opening the command line's file in the editor of its dialect.
#include "app/command_line.h"

#include "app/main_window.h"
#include "app/project_pages.h"
#include "platform/file_password.h"
#include "platform/text.h"
#include "project/dialect_files.h"
#include "project/html_project_files.h"
#include "project/open_by_extension.h"
#include "project/page_file_form.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>

#include <array>

namespace tarvel {
namespace {

std::optional<std::string>& argumentOverride() {
    static std::optional<std::string> value;
    return value;
}

// The four extension forms of each dialect, in the order they are tried.
constexpr std::array<std::array<const char*, 4>, 6> kExtensionForms{{
    {"ZivHTML", "Zivhtml", "HTML", "html"},
    {"ZivCSS", "Zivcss", "CSS", "css"},
    {"ZivJS", "Zivjs", "JS", "js"},
    {"ZivASP", "Zivasp", "ASP", "asp"},
    {"ZivVS", "Zivvs", "VS", "vs"},
    {"ZivPHP", "Zivphp", "PHP", "php"},
}};

// As the open button opens it: the same window, and no scroll report on 信息提示.
void openHtmlFile(MainWindow& w, const std::string& path) {
    if (openHtmlFileReplacingPage(w, path)) layOutOpenedHtmlProject(w);
}

}  // namespace

std::string extensionOf(const std::string& argument) {
    const size_t dot = argument.rfind('.');
    return dot == std::string::npos ? argument : argument.substr(dot + 1);
}

std::optional<int> dialectPageOfExtension(const std::string& extension) {
    for (size_t page = 0; page < kExtensionForms.size(); ++page)
        for (const char* form : kExtensionForms[page])
            if (extension == form) return static_cast<int>(page);
    return std::nullopt;
}

std::string getFirstCommandLineArgument() {
    if (argumentOverride()) return *argumentOverride();
    const QStringList args = QCoreApplication::arguments();
    return args.size() > 1 ? toGb(args.at(1)) : std::string();
}

void setCommandLineArgumentOverride(std::optional<std::string> argument) {
    argumentOverride() = std::move(argument);
}

void openCommandLineFile(MainWindow& window) { openCommandLineFile(window, getFirstCommandLineArgument()); }

void openCommandLineFile(MainWindow& window, const std::string& argument) {
    if (argument.empty()) return;
    const std::optional<int> page = dialectPageOfExtension(extensionOf(argument));
    if (!page) return;
    // An encrypted file waits for the keyring's answer, read once the window
    // is shown: the window comes up first, behind no prompt. It is usable
    // meanwhile: the open then asks, as every open does, before it replaces
    // what the user typed or drew, and gives way to a file the user opened.
    if (!filePasswordReadAnswered() && fileNeedsPassword(argument)) {
        QPointer<MainWindow> w(&window);
        afterFilePasswordRead([w, argument, opens = fileOpenCount(window)] {
            if (w && fileOpenCount(*w) == opens) openCommandLineFile(*w, argument);
        });
        return;
    }
    // A file refused leaves the window as a start without one shows it.
    if (*page == kHtmlPage) openHtmlFile(window, argument);
    else openDialectFile(window, *page, argument);
}

}  // namespace tarvel
