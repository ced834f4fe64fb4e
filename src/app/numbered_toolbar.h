// A toolbar whose buttons are addressed by number from 0, as the main
// window's two toolbars are: hint text, picture and enabled state per button.
#pragma once

#include <QIcon>
#include <QString>
#include <QToolBar>

#include <vector>

class QAction;

namespace tarvel {

class NumberedToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit NumberedToolBar(QWidget* parent = nullptr);

    // Appends button number count(); an empty caption shows the picture only.
    int addButton(const QString& caption, const QString& hint, const QIcon& icon = {});
    int count() const { return static_cast<int>(buttons_.size()); }
    QAction* button(int number) const;

    // Numbers outside the toolbar are ignored (read as disabled).
    void setButtonEnabled(int number, bool enabled);
    bool buttonEnabled(int number) const;
    QString hint(int number) const;

signals:
    // A click reports the button's number.
    void buttonClicked(int number);

private:
    std::vector<QAction*> buttons_;
    std::vector<QString> hints_;
};

}  // namespace tarvel
