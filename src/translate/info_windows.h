// The help window "帮助窗口" and the release notes "升级报告": forms with
// one edit box of fixed text each.
#pragma once

#include <QWidget>

#include <string>

class QPlainTextEdit;

namespace tarvel {

class InfoTextWindow : public QWidget {
    Q_OBJECT
public:
    InfoTextWindow(QWidget* parent, const char* title, QSize size, QRect boxGeometry, const std::string& gbText);
    QPlainTextEdit* 编辑框1 = nullptr;
};

// The fixed texts, CRLF lines in GB2312.
std::string helpText();
std::string upgradeReportText();

// Loads the window, non-modal with the parent; a second press brings the
// open one forward.
InfoTextWindow* loadHelpWindow(QWidget* parent);
InfoTextWindow* loadUpgradeReportWindow(QWidget* parent);

}  // namespace tarvel
