// Opening the command line's file in the editor of its dialect.
#include "app/command_line.h"

#include "app/main_window.h"
#include "app/numbered_toolbar.h"
#include "app/project_pages.h"
#include "app/shell_services.h"
#include "app/toolbar1.h"
#include "core/globals.h"
#include "designer/designer_window.h"
#include "platform/code_editor.h"
#include "platform/file_password.h"
#include "platform/text.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScrollBar>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>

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

// False when the file cannot be opened: then nothing has changed, the
// start page stays as a fresh start shows it.
bool openHtmlFile(MainWindow& w, const std::string& path) {
    const ShellServices& s = shellServices();
    if (s.refuseUnopenableProjectFile && s.refuseUnopenableProjectFile(path)) return false;
    DesignerWindow* designer = w.designerWindow();
    if (designer && !designer->新建窗口_画板->isHidden()) {
        designer->新建窗口_画板->hide();
        designer->show();
    }
    w.HTML_代码编辑框->show();
    if (designer) designer->setBorderStyle(1);
    w.高级表格1->setEnabled(true);
    if (s.clearDesignCanvas) s.clearDesignCanvas();
    if (s.loadHtmlProjectFile) s.loadHtmlProjectFile(path);
    if (designer) {
        designer->纵向滚动条1->setValue(1);
        designer->横向滚动条1->setValue(1);
        globals().designerScrollX = 0;
        globals().designerScrollY = 0;
        designer->画组件_画板->setGeometry(designer->窗口画板->geometry());
    }
    for (int i = 0; i <= 12; ++i) w.工具条2->setButtonEnabled(i, true);
    w.项目_高级选择夹->setTabVisible(0, true);
    w.项目_高级选择夹->setCurrentIndex(0);
    return true;
}

void openTextDialectFile(MainWindow& w, int page, const std::string& path) {
    DesignerWindow* designer = w.designerWindow();
    if (designer && !designer->新建窗口_画板->isHidden()) {
        designer->新建窗口_画板->hide();
        designer->hide();
        projectEditor(w, page)->show();
    }
    if (const auto& load = shellServices().loadDialectFile[static_cast<size_t>(page)]) {
        load(path);
    } else {
        // Until the dialect's loader is there, show and select its page.
        w.项目_高级选择夹->setTabVisible(page, true);
        w.项目_高级选择夹->setCurrentIndex(page);
    }
    if (page == kCssPage) {
        followUndoState(*w.工具条1, *w.CSS_代码编辑框);
    }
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
    // is shown: the window comes up first, behind no prompt.
    if (!filePasswordReadAnswered() && fileNeedsPassword(argument)) {
        QPointer<MainWindow> w(&window);
        afterFilePasswordRead([w, argument] {
            if (w) openCommandLineFile(*w, argument);
        });
        return;
    }
    if (*page == kHtmlPage) {
        if (!openHtmlFile(window, argument)) return;
    } else {
        openTextDialectFile(window, *page, argument);
    }
    window.项目_高级选择夹->show();
}

}  // namespace tarvel
