// Real Qt dialogs behind the seam, unless a responder is installed.
#include "platform/dialogs.h"

#include "platform/text.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>

namespace tarvel {
namespace {

std::shared_ptr<DialogResponder>& responder() {
    static std::shared_ptr<DialogResponder> r;
    return r;
}

QPointer<QWidget>& parentWidget() {
    static QPointer<QWidget> p;
    return p;
}

// "HTML文件|*.html|所有文件|*.*" becomes "HTML文件 (*.html);;所有文件 (*.*)".
QString qtFilter(const std::string& filter) {
    const QString f = fromGb(filter);
    if (!f.contains('|')) return f;
    const QStringList parts = f.split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i] + " (" + QString(parts[i + 1]).replace(';', ' ') + ")";
    return out.join(";;");
}

DialogAnswer realMessage(const MessageRequest& r) {
    QMessageBox box(parentWidget());
    box.setWindowTitle(fromGb(r.title));
    box.setText(fromGb(crlfToLf(r.text)));
    switch (r.icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    switch (r.buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case MessageButtons::YesNoDefaultNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return DialogAnswer::Yes;
    case QMessageBox::No: return DialogAnswer::No;
    case QMessageBox::Cancel: return DialogAnswer::Cancel;
    default: return r.buttons == MessageButtons::Ok ? DialogAnswer::Ok : DialogAnswer::Cancel;
    }
}

}  // namespace

std::shared_ptr<DialogResponder> setDialogResponder(std::shared_ptr<DialogResponder> r) {
    auto old = responder();
    responder() = std::move(r);
    return old;
}

void setDialogParent(QWidget* parent) { parentWidget() = parent; }

DialogAnswer showMessage(const std::string& text, const std::string& title, MessageButtons buttons,
                         MessageIcon icon) {
    const MessageRequest req{text, title, buttons, icon};
    if (auto r = responder()) return r->message(req);
    return realMessage(req);
}

namespace {

// Sees whether a quit reached the program while a box was up: the quit
// closes every window, the modal box first, as if it were cancelled.
class QuitWatch : public QObject {
public:
    QuitWatch() { QCoreApplication::instance()->installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Quit) seen = true;
        return QObject::eventFilter(watched, event);
    }
};

// Only the box's own end is the user's answer: an exit ends its loop
// without one, and a quit closes it as a cancel would.
InputAnswer realInput(const InputRequest& req) {
    QPointer<QInputDialog> box = new QInputDialog(parentWidget());
    box->setWindowTitle(fromGb(req.title));
    box->setLabelText(fromGb(req.prompt));
    box->setTextEchoMode(req.secret ? QLineEdit::Password : QLineEdit::Normal);
    box->setTextValue(fromGb(req.defaultText));
    bool ended = false;
    QObject::connect(box, &QDialog::finished, [&ended] { ended = true; });
    const QuitWatch quit;
    const bool accepted = box->exec() == QDialog::Accepted;
    if (!box) return {std::nullopt, false};
    const std::string typed = toGb(box->textValue());
    delete box;
    if (accepted) return {typed, true};
    return {std::nullopt, ended && !quit.seen};
}

InputAnswer askText(const InputRequest& req) {
    if (auto r = responder()) return r->input(req);
    return realInput(req);
}

}  // namespace

std::optional<std::string> askInput(const std::string& prompt, const std::string& title,
                                    const std::string& defaultText) {
    return askText({prompt, title, defaultText}).text;
}

InputAnswer askSecret(const std::string& prompt, const std::string& title) { return askText({prompt, title, {}, true}); }

namespace {

std::optional<std::string> realFile(const FileDialogRequest& req) {
    if (!req.save) {
        const QString s = QFileDialog::getOpenFileName(parentWidget(), fromGb(req.title), fromGb(req.fileName),
                                                       qtFilter(req.filter));
        if (s.isEmpty()) return std::nullopt;
        return toGb(s);
    }
    QFileDialog dlg(parentWidget(), fromGb(req.title), fromGb(req.fileName), qtFilter(req.filter));
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(fromGb(req.defaultExtension));
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    return toGb(dlg.selectedFiles().first());
}

// A refused path asks the dialog again.
std::optional<std::string> askFile(const FileDialogRequest& req) {
    for (;;) {
        std::optional<std::string> path = responder() ? responder()->file(req) : realFile(req);
        if (!path || !refuseControlCharacterPath(*path)) return path;
    }
}

}  // namespace

bool refuseControlCharacterPath(const std::string& gbPath) {
    if (!holdsControlByte(gbPath)) return false;
    showMessage(controlCharacterPathMessage(), gb("警告"), MessageButtons::Ok, MessageIcon::Warning);
    return true;
}

const std::string& controlCharacterPathMessage() {
    static const std::string text = gb("文件路径不能含有控制字符（如 NUL、换行、制表符），请重新选择！");
    return text;
}

std::optional<std::string> askOpenFile(const std::string& title, const std::string& filter,
                                       const std::string& fileName) {
    return askFile({false, title, filter, {}, fileName});
}

std::optional<std::string> askSaveFile(const std::string& title, const std::string& filter,
                                       const std::string& defaultExtension,
                                       const std::string& fileName) {
    return askFile({true, title, filter, defaultExtension, fileName});
}

}  // namespace tarvel
