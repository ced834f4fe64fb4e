// The settings window's controls and handlers.
#include "settings/settings_window.h"

#include "app/interface_colours.h"
#include "app/main_window.h"
#include "app/startup_files.h"
#include "app/widget_colours.h"
#include "core/globals.h"
#include "platform/dialogs.h"
#include "platform/file_password.h"
#include "platform/text.h"
#include "properties/swatch_picker.h"
#include "settings/area_targets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

namespace tarvel {
namespace {

QPointer<SettingsWindow>& openWindow() {
    static QPointer<SettingsWindow> window;
    return window;
}

struct AreaGroup {
    const char* caption;  // UTF-8
    int column;
    std::initializer_list<int> areas;
};

// Twelve group boxes in three columns; the last one carries "文件框设置".
const AreaGroup kGroups[] = {
    {"上工具条颜色", 0, {1}},       {"下工具条颜色", 0, {2, 3}},   {"信息提示区颜色", 0, {4, 5}},
    {"监视区颜色", 0, {6, 7}},      {"属性区颜色", 1, {8, 9, 10}}, {"拖动条颜色", 1, {11}},
    {"组件箱颜色", 1, {12, 13}},    {"例程区颜色", 1, {14, 15}},   {"事件区颜色", 2, {16, 17}},
    {"支持库区颜色", 2, {18, 19}}, {"主界面颜色", 2, {20}},       {"项目管理区颜色", 2, {21, 22, 23}},
};

const char* itemLabelOf(int area) {
    if (area == 3 || area == 13) return "标题颜色";
    if (area == 10) return "表头颜色";
    return isTextColourArea(area) ? "文本颜色" : "背景颜色";
}

struct HintRowText {
    const char* item;  // UTF-8
    const char* ticked;
    const char* clear;
};
const HintRowText kHintRowTexts[kHintRowCount] = {
    {"背景颜色", "背景颜色已设置", "背景颜色已取消"},
    {"文本颜色", "文本颜色已设置", "文本颜色已取消"},
    {"文本背景色", "文本背景色已设置", "文本背景色已取消"},
};

template <class W>
W* make(QWidget* parent, const QString& name, const QRect& place, const QString& caption = {}) {
    auto* w = new W(parent);
    w->setObjectName(name);
    w->setGeometry(place);
    if constexpr (std::is_base_of_v<QAbstractButton, W> || std::is_same_v<W, QLabel>)
        if (!caption.isEmpty()) w->setText(caption);
    return w;
}

QString u(const char* utf8) { return QString::fromUtf8(utf8); }

void setSampleColour(QLabel* sample, uint32_t colour) { setBackgroundColour(sample, colour); }

std::array<QListWidget*, 3> hintLists(MainWindow& w) {
    return {w.HTML_语法提示_超级列表框, w.CSS_语法提示_超级列表框, w.JS_语法提示_超级列表框};
}

void setHintListRow(QListWidget* list, int row, uint32_t colour) {
    if (row == HintBackground) setBackgroundColour(list, colour);
    else if (row == HintText) setTextColour(list, colour);
    else setHintListColours(list, backgroundColour(list), textColour(list), colour);
}

}  // namespace

SettingsWindow::SettingsWindow(MainWindow* main) : QDialog(main), main_(main) {
    setObjectName("settingsWindow");
    setWindowTitle(u("设置"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setFixedSize(758, 427);
    高级选择夹1 = make<QTabWidget>(this, "高级选择夹1", {4, 4, 750, 419});
    auto* colours = new QWidget;
    auto* hints = new QWidget;
    auto* password = new QWidget;
    高级选择夹1->addTab(colours, u("设置界面颜色"));
    高级选择夹1->addTab(hints, u("设置语法提示"));
    高级选择夹1->addTab(password, u("文件密码"));
    buildColourPage(colours);
    buildHintPage(hints);
    buildPasswordPage(password);
    connectHandlers();
}

void SettingsWindow::buildAreaGroups(QWidget* page) {
    int columnTop[3] = {4, 4, 4};
    for (const AreaGroup& g : kGroups) {
        const bool fileHeading = g.areas.size() == 3 && *g.areas.begin() == 21;
        const int rows = static_cast<int>(g.areas.size());
        const int height = 22 + rows * 24 + (fileHeading ? 18 : 0);
        auto* box = make<QGroupBox>(page, QString(), {4 + g.column * 184, columnTop[g.column], 180, height});
        box->setTitle(u(g.caption));
        columnTop[g.column] += height + 4;
        int y = 20;
        for (int area : g.areas) {
            if (fileHeading && area == 22) {
                make<QLabel>(box, QString(), {6, y, 160, 16}, u("文件框设置"));
                y += 18;
            }
            const QString n = QString::number(area);
            make<QLabel>(box, QString(), {6, y + 2, 56, 18}, u(itemLabelOf(area)));
            samples_[area - 1] = make<QLabel>(box, "标签ys" + n, {62, y + 2, 28, 18});
            samples_[area - 1]->setFrameShape(QFrame::Box);
            setBoxes_[area - 1] = make<QCheckBox>(box, u("选择框sz") + n, {94, y, 44, 22}, u("设置"));
            setBoxes_[area - 1]->setProperty("tag", n);
            cancelBoxes_[area - 1] = make<QCheckBox>(box, u("选择框qx") + n, {136, y, 44, 22}, u("取消"));
            y += 24;
        }
    }
}

void SettingsWindow::buildColourPage(QWidget* page) {
    buildAreaGroups(page);
    make<QLabel>(page, QString(), {560, 8, 100, 20}, u("颜色选择器"));
    颜色选择器1 = make<SwatchPicker>(page, "颜色选择器1", {560, 30, 176, 28});
    确定设置_按钮 = make<QPushButton>(page, "确定设置_按钮", {560, 70, 176, 30}, u("确定所有设置"));
    取消设置_按钮 = make<QPushButton>(page, "取消设置_按钮", {560, 106, 176, 30}, u("取消所有设置"));
    编辑框1 = make<QPlainTextEdit>(page, "编辑框1", {560, 146, 176, 150});
    编辑框1->setReadOnly(true);
    编辑框1->setPlainText(u("    颜色设置说明：\n点击您要设置的选择框，然后点击颜色\n"
                            "选择器进行设置完成后（确定所有设置）\n如果设置不理想，可以选择取消。"));
}

void SettingsWindow::buildHintPage(QWidget* page) {
    auto* group = make<QGroupBox>(page, QString(), {8, 8, 500, 290});
    make<QLabel>(group, QString(), {16, 24, 300, 20}, u("语法提示框，颜色板，地址对话框"));
    语法提示_选择框 = make<QCheckBox>(group, u("语法提示_选择框"), {16, 48, 200, 24}, u("语法提示已取消"));
    auto* colours = make<QGroupBox>(group, QString(), {16, 84, 468, 140});
    colours->setTitle(u("颜色设置"));
    const char* boxNames[] = {"语法提示_背景颜色_选择框", "语法提示_文本颜色_选择框", "语法提示_文本背景色_选择框"};
    const char* pickerNames[] = {"语法提示_背景颜色_颜色选择器", "语法提示_文本颜色_颜色选择器",
                                 "语法提示_文本背景色_颜色选择器"};
    for (int r = 0; r < kHintRowCount; ++r) {
        const int y = 24 + r * 36;
        make<QLabel>(colours, QString(), {12, y + 4, 80, 20}, u(kHintRowTexts[r].item));
        hintBoxes_[r] = make<QCheckBox>(colours, u(boxNames[r]), {96, y, 150, 28}, u("颜色已取消"));
        hintPickers_[r] = make<SwatchPicker>(colours, u(pickerNames[r]), {256, y, 120, 28});
        hintPickers_[r]->setColour(hintRowDefaultColour(r));
    }
    语法提示_背景颜色_选择框 = hintBoxes_[0];
    语法提示_文本颜色_选择框 = hintBoxes_[1];
    语法提示_文本背景色_选择框 = hintBoxes_[2];
    语法提示_背景颜色_颜色选择器 = hintPickers_[0];
    语法提示_文本颜色_颜色选择器 = hintPickers_[1];
    语法提示_文本背景色_颜色选择器 = hintPickers_[2];
    按钮3 = make<QPushButton>(group, "按钮3", {16, 240, 100, 30}, u("确定"));
    按钮1 = make<QPushButton>(group, "按钮1", {124, 240, 100, 30}, u("取消设置"));
    按钮4 = make<QPushButton>(group, "按钮4", {232, 240, 100, 30}, u("退出"));
}

void SettingsWindow::buildPasswordPage(QWidget* page) {
    make<QLabel>(page, QString(), {16, 16, 600, 40},
                 u("加密文件的密码。新密码只用于以后保存和打开的文件，\n用旧密码保存的文件需改回旧密码才能打开。留空恢复默认密码。"));
    make<QLabel>(page, QString(), {16, 68, 70, 20}, u("新密码"));
    文件密码_编辑框 = make<QLineEdit>(page, "文件密码_编辑框", {90, 64, 260, 26});
    make<QLabel>(page, QString(), {16, 102, 70, 20}, u("再输一次"));
    确认密码_编辑框 = make<QLineEdit>(page, "确认密码_编辑框", {90, 98, 260, 26});
    for (QLineEdit* box : {文件密码_编辑框, 确认密码_编辑框}) box->setEchoMode(QLineEdit::Password);
    设置密码_按钮 = make<QPushButton>(page, "设置密码_按钮", {90, 136, 100, 30}, u("设置密码"));
    密码保存处_标签 = make<QLabel>(page, "密码保存处_标签", {16, 180, 600, 40}, QString());
    // What the run already knows: building the page never asks the keyring.
    showPasswordKeeping();
    QPointer<SettingsWindow> self(this);
    afterFilePasswordRead([self] {
        if (self) self->showPasswordKeeping();
    });
}

void SettingsWindow::showPasswordKeeping() {
    密码保存处_标签->setText(fromGb(filePasswordKeepingText(filePasswordKeeping())));
}

void SettingsWindow::connectHandlers() {
    for (int a = 1; a <= kColourAreaCount; ++a) {
        connect(setBox(a), &QCheckBox::clicked, this, [this, a] { onAreaSetClicked(a); });
        connect(cancelBox(a), &QCheckBox::clicked, this, [this, a] { onAreaCancelClicked(a); });
    }
    connect(颜色选择器1, &SwatchPicker::colourChanged, this, [this] { onSettingsAreaColourPickerChanged(); });
    connect(确定设置_按钮, &QPushButton::clicked, this, [this] { onApplyAllSettingsButtonClicked(); });
    connect(取消设置_按钮, &QPushButton::clicked, this, [this] { onCancelAllSettingsButtonClicked(); });
    connect(按钮4, &QPushButton::clicked, this, [this] { onSettingsExitButtonClicked(); });
    connect(语法提示_选择框, &QCheckBox::clicked, this, [this] { onHintsCheckBoxClicked(); });
    for (int r = 0; r < kHintRowCount; ++r) {
        connect(hintBoxes_[r], &QCheckBox::clicked, this, [this, r] { onHintRowCheckBoxClicked(r); });
        connect(hintPickers_[r], &SwatchPicker::colourChanged, this, [this, r] { onHintColourPickerChanged(r); });
    }
    connect(按钮3, &QPushButton::clicked, this, [this] { onApplyHintSettingsButtonClicked(); });
    connect(按钮1, &QPushButton::clicked, this, [this] { onCancelHintSettingsButtonClicked(); });
    connect(设置密码_按钮, &QPushButton::clicked, this, [this] { onApplyPasswordButtonClicked(); });
}

void SettingsWindow::onSettingsWindowCreated() {
    高级选择夹1->setCurrentIndex(0);
    globals().settingsAreaTag.clear();
    const AreaSettings s = readAreaSettings();
    for (int a = 1; a <= kColourAreaCount; ++a) setSampleColour(sample(a), s.colours[a - 1]);
    for (int a = 1; a <= kColourAreaCount; ++a) (s.set[a - 1] ? setBox(a) : cancelBox(a))->setChecked(true);
    openHintPart();
}

void SettingsWindow::onAreaSetClicked(int area) {
    globals().settingsAreaTag = toGb(setBox(area)->property("tag").toString());
    if (backgroundColour(sample(area)) != areaDefaultColour(area)) {
        setBox(area)->setChecked(true);
        cancelBox(area)->setChecked(false);
    } else if (setBox(area)->isChecked()) {
        cancelBox(area)->setChecked(false);
    }
}

void SettingsWindow::onAreaCancelClicked(int area) {
    if (!cancelBox(area)->isChecked()) return;
    setBox(area)->setChecked(false);
    setSampleColour(sample(area), areaDefaultColour(area));
    if (main_) colourAreaTargets(*main_, area, AreaTargetUse::Cancelled, areaDefaultColour(area));
}

void SettingsWindow::onSettingsAreaColourPickerChanged() {
    const int area = static_cast<int>(leadingNumberWrapped(globals().settingsAreaTag));
    if (area < 1 || area > kColourAreaCount) return;
    setSampleColour(sample(area), 颜色选择器1->colour());
    if (main_) colourAreaTargets(*main_, area, AreaTargetUse::Picked, backgroundColour(sample(area)));
}

void SettingsWindow::onApplyAllSettingsButtonClicked() {
    AreaSettings s;
    for (int a = 1; a <= kColourAreaCount; ++a) {
        s.colours[a - 1] = backgroundColour(sample(a));
        s.set[a - 1] = setBox(a)->isChecked();
    }
    const WriteOutcome written = writeAreaSettings(s);
    showMessage(written ? gb("设置完成！") : settingsWriteFailedMessage(written));
}

void SettingsWindow::onCancelAllSettingsButtonClicked() {
    for (int a = 1; a <= kColourAreaCount; ++a) setBox(a)->setChecked(false);
    for (int a = 1; a <= kColourAreaCount; ++a) cancelBox(a)->setChecked(false);
    for (int a = 1; a <= kColourAreaCount; ++a) setSampleColour(sample(a), areaDefaultColour(a));
    if (!main_) return;
    for (int a = 1; a <= kColourAreaCount; ++a)
        colourAreaTargets(*main_, a, AreaTargetUse::AllCancelled, areaDefaultColour(a));
}

void SettingsWindow::onSettingsExitButtonClicked() { close(); }

void SettingsWindow::openHintPart() {
    const HintSettings s = readHintSettings();
    语法提示_选择框->setChecked(s.enabled);
    globals().hintsEnabled = s.enabled;
    语法提示_选择框->setText(u(s.enabled ? "语法提示已开启" : "语法提示已取消"));
    for (int r = 0; r < kHintRowCount; ++r) {
        hintBoxes_[r]->setChecked(s.chosen[r]);
        hintPickers_[r]->setColour(s.colours[r]);
    }
}

void SettingsWindow::onHintsCheckBoxClicked() {
    const bool on = 语法提示_选择框->isChecked();
    语法提示_选择框->setText(u(on ? "语法提示已开启" : "语法提示已取消"));
    globals().hintsEnabled = on;
}

void SettingsWindow::onHintRowCheckBoxClicked(int row) {
    const bool on = hintBoxes_[row]->isChecked();
    hintBoxes_[row]->setText(u(on ? kHintRowTexts[row].ticked : kHintRowTexts[row].clear));
}

void SettingsWindow::onHintColourPickerChanged(int row) {
    if (!main_) return;
    const uint32_t colour = hintBoxes_[row]->isChecked() ? hintPickers_[row]->colour() : hintRowDefaultColour(row);
    for (QListWidget* list : hintLists(*main_)) setHintListRow(list, row, colour);
}

void SettingsWindow::onApplyHintSettingsButtonClicked() {
    HintSettings s;
    s.enabled = 语法提示_选择框->isChecked();
    // A clear row stores its default: start-up colours the lists with the
    // stored colour whatever the box, and the lists show the default now.
    for (int r = 0; r < kHintRowCount; ++r) {
        s.chosen[r] = hintBoxes_[r]->isChecked();
        s.colours[r] = s.chosen[r] ? hintPickers_[r]->colour() : hintRowDefaultColour(r);
    }
    const WriteOutcome written = writeHintSettings(s);
    showMessage(written ? gb("设置完成！") : settingsWriteFailedMessage(written));
    // Open after a failure, so the choices are still there for another try.
    if (written) close();
}

void SettingsWindow::onCancelHintSettingsButtonClicked() {
    语法提示_选择框->setChecked(false);
    for (QCheckBox* box : hintBoxes_) box->setChecked(false);
    for (int r = 0; r < kHintRowCount; ++r) hintPickers_[r]->setColour(hintRowDefaultColour(r));
    Globals& g = globals();
    g.hintListBackColour = kWhite;
    g.hintListTextColour = kBlack;
    g.hintListTextBackColour = kWhite;
    if (main_)
        for (QListWidget* list : hintLists(*main_))
            setHintListColours(list, g.hintListBackColour, g.hintListTextColour, g.hintListTextBackColour);
    g.hintsEnabled = false;
}

void SettingsWindow::onApplyPasswordButtonClicked() {
    const std::string password = toGb(文件密码_编辑框->text());
    const bool same = 文件密码_编辑框->text() == 确认密码_编辑框->text();
    文件密码_编辑框->clear();
    确认密码_编辑框->clear();
    // A mistyped password would leave every file saved with it unreadable.
    if (!same) {
        showMessage(gb("两次输入的密码不一致！"));
        return;
    }
    QPointer<SettingsWindow> self(this);
    setFilePassword(password, [self](std::optional<PasswordKeeping> kept) {
        if (self) self->showPasswordKeeping();
        showMessage(passwordSetMessage(kept));
    });
    showPasswordKeeping();
}

std::string passwordSetMessage(std::optional<PasswordKeeping> kept) {
    if (!kept) return gb("密码设置失败！");
    if (*kept == PasswordKeeping::Default || *kept == PasswordKeeping::Keyring) return gb("密码已设置！");
    return gb("密钥环没有保存新密码！\r\n") + filePasswordKeepingText(*kept) +
           gb("\r\n本次运行保存的文件，以后的运行要再输入这个密码才能打开。");
}

SettingsWindow* settingsWindow() { return openWindow().data(); }

SettingsWindow* loadSettingsWindow() {
    if (SettingsWindow* open = openWindow().data()) {
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* window = new SettingsWindow(mainWindow());
    openWindow() = window;
    // A closed window is gone at once, though Qt deletes it a little later.
    QObject::connect(window, &QDialog::finished, window, [] { openWindow() = nullptr; });
    window->onSettingsWindowCreated();
    window->show();
    return window;
}

}  // namespace tarvel
