// The settings window "设置": the 23 colour areas of the interface on its
// first page, the syntax-hint options on its second, applied live.
#pragma once

#include "platform/file_password.h"
#include "settings/settings_file.h"

#include <QDialog>

#include <array>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace tarvel {

class MainWindow;
class SwatchPicker;

class SettingsWindow : public QDialog {
    Q_OBJECT
public:
    explicit SettingsWindow(MainWindow* main);

    void onSettingsWindowCreated();
    void onAreaSetClicked(int area);
    void onAreaCancelClicked(int area);
    void onSettingsAreaColourPickerChanged();
    void onApplyAllSettingsButtonClicked();
    void onCancelAllSettingsButtonClicked();
    void onSettingsExitButtonClicked();

    void onHintsCheckBoxClicked();
    void onHintRowCheckBoxClicked(int row);
    void onHintColourPickerChanged(int row);
    void onApplyHintSettingsButtonClicked();
    void onCancelHintSettingsButtonClicked();
    void onApplyPasswordButtonClicked();
    void showPasswordKeeping();

    // Area N's controls at index N - 1.
    QLabel* sample(int area) const { return samples_[area - 1]; }
    QCheckBox* setBox(int area) const { return setBoxes_[area - 1]; }
    QCheckBox* cancelBox(int area) const { return cancelBoxes_[area - 1]; }
    QCheckBox* hintRowBox(int row) const { return hintBoxes_[row]; }
    SwatchPicker* hintRowPicker(int row) const { return hintPickers_[row]; }

    QTabWidget* 高级选择夹1 = nullptr;
    SwatchPicker* 颜色选择器1 = nullptr;
    QPushButton* 确定设置_按钮 = nullptr;
    QPushButton* 取消设置_按钮 = nullptr;
    QPlainTextEdit* 编辑框1 = nullptr;
    QPushButton* 按钮4 = nullptr;
    QCheckBox* 语法提示_选择框 = nullptr;
    QCheckBox* 语法提示_背景颜色_选择框 = nullptr;
    QCheckBox* 语法提示_文本颜色_选择框 = nullptr;
    QCheckBox* 语法提示_文本背景色_选择框 = nullptr;
    SwatchPicker* 语法提示_背景颜色_颜色选择器 = nullptr;
    SwatchPicker* 语法提示_文本颜色_颜色选择器 = nullptr;
    SwatchPicker* 语法提示_文本背景色_颜色选择器 = nullptr;
    QPushButton* 按钮3 = nullptr;
    QPushButton* 按钮1 = nullptr;
    // The file password, never shown: the box starts empty every time.
    QLineEdit* 文件密码_编辑框 = nullptr;
    QLineEdit* 确认密码_编辑框 = nullptr;
    QPushButton* 设置密码_按钮 = nullptr;
    // Where a set password is kept: the keyring, or this run's memory.
    QLabel* 密码保存处_标签 = nullptr;

private:
    void buildColourPage(QWidget* page);
    void buildAreaGroups(QWidget* page);
    void buildHintPage(QWidget* page);
    void buildPasswordPage(QWidget* page);
    void connectHandlers();
    void openHintPart();

    MainWindow* main_;
    std::array<QLabel*, kColourAreaCount> samples_{};
    std::array<QCheckBox*, kColourAreaCount> setBoxes_{};
    std::array<QCheckBox*, kColourAreaCount> cancelBoxes_{};
    std::array<QCheckBox*, kHintRowCount> hintBoxes_{};
    std::array<SwatchPicker*, kHintRowCount> hintPickers_{};
};

// The message after the password button, from the keyring's answer
// (nothing: the choice could not be stored), GB2312.
std::string passwordSetMessage(std::optional<PasswordKeeping> kept);

// Opens the settings window on the main window, or raises the open one.
SettingsWindow* loadSettingsWindow();
// The open settings window, or nullptr.
SettingsWindow* settingsWindow();

}  // namespace tarvel
