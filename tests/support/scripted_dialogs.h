// A dialog responder for tests: answers come from a queue, and any dialog
// nobody expected fails the test instead of blocking on a window.
#pragma once

#include "platform/dialogs.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tarvel::test {

class ScriptedDialogs : public DialogResponder {
public:
    // Out of line: inlined, GCC warns of the variant's string as uninitialised.
    void expectMessage(DialogAnswer answer);
    void expectInput(std::optional<std::string> text);
    // The input box ends without the user's answer, as when the quit closes it.
    void expectUnansweredInput();
    void expectFile(std::optional<std::string> path);

    DialogAnswer message(const MessageRequest& request) override;
    InputAnswer input(const InputRequest& request) override;
    std::optional<std::string> file(const FileDialogRequest& request) override;

    // What was asked, in order.
    std::vector<MessageRequest> messages;
    std::vector<InputRequest> inputs;
    std::vector<FileDialogRequest> files;
    bool allAnswered() const { return answers_.empty(); }

private:
    struct Input { InputAnswer answer; };
    struct File { std::optional<std::string> path; };
    std::deque<std::variant<DialogAnswer, Input, File>> answers_;
};

// Installs a fresh ScriptedDialogs for the scope of a test and removes it after.
class DialogScope {
public:
    DialogScope();
    ~DialogScope();
    ScriptedDialogs& operator*() { return *dialogs_; }
    ScriptedDialogs* operator->() { return dialogs_.get(); }

private:
    std::shared_ptr<ScriptedDialogs> dialogs_;
    std::shared_ptr<DialogResponder> previous_;
};

}  // namespace tarvel::test
