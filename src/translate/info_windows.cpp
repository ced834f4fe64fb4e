// The help and release-notes windows.
#include "translate/info_windows.h"

#include "platform/data_lines.h"
#include "platform/text.h"

#include <QPlainTextEdit>
#include <QPointer>

namespace tarvel {
namespace {

std::string resourceText(const char* path) { return joinLines(resourceLines(path), true); }

InfoTextWindow* loadOnce(QPointer<InfoTextWindow>& slot, QWidget* parent, const char* name, const char* title,
                         QSize size, QRect box, std::string (*text)()) {
    if (!slot || slot->parentWidget() != parent) {
        slot = new InfoTextWindow(parent, title, size, box, text());
        slot->setObjectName(name);
    }
    slot->show();
    slot->raise();
    slot->activateWindow();
    return slot;
}

}  // namespace

InfoTextWindow::InfoTextWindow(QWidget* parent, const char* title, QSize size, QRect boxGeometry,
                               const std::string& gbText)
    : QWidget(parent, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(title));
    setFixedSize(size);
    编辑框1 = new QPlainTextEdit(this);
    编辑框1->setObjectName("编辑框1");
    编辑框1->setGeometry(boxGeometry);
    编辑框1->setReadOnly(true);
    编辑框1->setPlainText(fromGb(crlfToLf(gbText)));
}

std::string helpText() { return resourceText(":/translate/help_text.txt"); }
std::string upgradeReportText() { return resourceText(":/translate/upgrade_report.txt"); }

InfoTextWindow* loadHelpWindow(QWidget* parent) {
    static QPointer<InfoTextWindow> window;
    return loadOnce(window, parent, "helpWindow", "帮助窗口", {550, 399}, {8, 16, 528, 344}, helpText);
}

InfoTextWindow* loadUpgradeReportWindow(QWidget* parent) {
    static QPointer<InfoTextWindow> window;
    return loadOnce(window, parent, "upgradeReportWindow", "升级报告", {639, 493}, {8, 8, 616, 456}, upgradeReportText);
}

}  // namespace tarvel
