// The one seam for message boxes, the input box and file dialogs. The program
// asks through these functions; tests install a responder that answers them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace tarvel {

// YesNoDefaultNo: a question before something the user may not have meant;
// Enter answers No.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, YesNoDefaultNo };
enum class MessageIcon { None, Information, Warning, Critical, Question };
enum class DialogAnswer { Ok, Cancel, Yes, No };

// All texts are GB2312.
struct MessageRequest {
    std::string text;
    std::string title;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

struct InputRequest {
    std::string prompt;
    std::string title;
    std::string defaultText;
    bool secret = false;  // typed text is not shown
};

// What an input box gave: the text the user typed, or nothing when the user
// cancelled. Not answered where the box ended without the user: the
// program's quit closed it, or its loop could not run because the program
// was already ending.
struct InputAnswer {
    std::optional<std::string> text;
    bool answered = true;
};

struct FileDialogRequest {
    bool save = false;
    std::string title;
    std::string filter;  // "名称|*.ext|名称|*.ext" or Qt's "Name (*.ext);;..."
    std::string defaultExtension;
    std::string fileName;  // initial file name or folder
};

class DialogResponder {
public:
    virtual ~DialogResponder() = default;
    virtual DialogAnswer message(const MessageRequest& request) = 0;
    virtual InputAnswer input(const InputRequest& request) = 0;
    // The chosen path, GB2312; nullopt when cancelled.
    virtual std::optional<std::string> file(const FileDialogRequest& request) = 0;
};

// Replaces the responder (nullptr restores the real dialogs). Returns the old one.
std::shared_ptr<DialogResponder> setDialogResponder(std::shared_ptr<DialogResponder> responder);
// Parent widget for the real dialogs.
void setDialogParent(QWidget* parent);

DialogAnswer showMessage(const std::string& text, const std::string& title = {},
                         MessageButtons buttons = MessageButtons::Ok,
                         MessageIcon icon = MessageIcon::None);
// The typed text; nothing when cancelled or not answered.
std::optional<std::string> askInput(const std::string& prompt, const std::string& title = {},
                                    const std::string& defaultText = {});
// An input box whose typed text is not shown, for a password.
InputAnswer askSecret(const std::string& prompt, const std::string& title = {});
// One rule for every path the user chooses, whatever way it comes (a file
// dialog, the command line, the file box, the name a save writes under): a
// path holding a control character is refused, since a NUL would cut it
// short and a line break or tab name a file no one meant. True when refused,
// after this message (GB2312). The file dialogs then open again.
bool refuseControlCharacterPath(const std::string& gbPath);
const std::string& controlCharacterPathMessage();
std::optional<std::string> askOpenFile(const std::string& title, const std::string& filter,
                                       const std::string& fileName = {});
std::optional<std::string> askSaveFile(const std::string& title, const std::string& filter,
                                       const std::string& defaultExtension,
                                       const std::string& fileName = {});

}  // namespace tarvel
