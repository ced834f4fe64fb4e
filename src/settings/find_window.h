// The find window "查找窗口": finds a text in the active dialect's editor,
// within a byte range or next and previous from the selection.
#pragma once

#include <QDialog>

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tarvel {

class CodeEditor;
class MainWindow;

// The editor of a dialect word ("HTML", "CSS", "JS", "ASP", "VS", "PHP"),
// or nullptr for any other.
CodeEditor* editorOfDialect(MainWindow& window, const std::string& dialect);
// The find flags of a search-mode item: 0 match case, 1 whole word, else
// regular expression.
int findFlagsOfMode(int item);

class TextFindWindow : public QDialog {
    Q_OBJECT
public:
    explicit TextFindWindow(MainWindow* main);

    void onFindWindowCreated();
    void onFindTextButtonClicked();
    void onFindNextButtonClicked();
    void onFindPreviousButtonClicked();
    void onFindExitButtonClicked();

    QComboBox* 查找方式组合框 = nullptr;
    QPlainTextEdit* 要查找的_编辑框 = nullptr;
    QLineEdit* 开始编辑框 = nullptr;
    QLineEdit* 结束编辑框 = nullptr;
    QLabel* 字节数_标签 = nullptr;
    QPushButton* 查找文本_按钮 = nullptr;
    QPushButton* 查找上一个_按钮 = nullptr;
    QPushButton* 查找下一个_按钮 = nullptr;
    QPushButton* 按钮2 = nullptr;

private:
    CodeEditor* activeEditor() const;
    std::string searchText() const;  // UTF-8, line breaks as CRLF
    void findStep(bool forward);

    MainWindow* main_;
};

TextFindWindow* loadTextFindWindow();
TextFindWindow* textFindWindow();

}  // namespace tarvel
