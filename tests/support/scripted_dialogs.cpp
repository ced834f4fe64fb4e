// Queue-driven dialog answers.
#include "support/scripted_dialogs.h"

#include "platform/text.h"

#include <gtest/gtest.h>

namespace tarvel::test {

// Plays the user for dialogs: a test queues answers in the order the boxes will appear, and each
// box records its request, then takes the front answer if it is of its own kind. The scope object
// installs such a queue and checks at its end that nothing is left over.
void ScriptedDialogs::expectMessage(DialogAnswer answer) { answers_.push_back(answer); }
void ScriptedDialogs::expectInput(std::optional<std::string> text) {
    answers_.push_back(Input{InputAnswer{std::move(text), true}});
}
void ScriptedDialogs::expectUnansweredInput() { answers_.push_back(Input{InputAnswer{std::nullopt, false}}); }
void ScriptedDialogs::expectFile(std::optional<std::string> path) { answers_.push_back(File{std::move(path)}); }

DialogAnswer ScriptedDialogs::message(const MessageRequest& request) {
    messages.push_back(request);
    // An answer of another kind stays at the front, so one unexpected box does not use up what a
    // later one needs.
    if (answers_.empty() || !std::holds_alternative<DialogAnswer>(answers_.front())) {
        ADD_FAILURE() << "unexpected message box: " << gbToUtf8(request.text);
        return request.buttons == MessageButtons::Ok ? DialogAnswer::Ok : DialogAnswer::Cancel;
    }
    const DialogAnswer a = std::get<DialogAnswer>(answers_.front());
    answers_.pop_front();
    return a;
}

InputAnswer ScriptedDialogs::input(const InputRequest& request) {
    inputs.push_back(request);
    if (answers_.empty() || !std::holds_alternative<Input>(answers_.front())) {
        ADD_FAILURE() << "unexpected input box: " << gbToUtf8(request.prompt);
        return {};
    }
    // Copied out first: the pop destroys the element it came from.
    InputAnswer a = std::get<Input>(answers_.front()).answer;
    answers_.pop_front();
    return a;
}

std::optional<std::string> ScriptedDialogs::file(const FileDialogRequest& request) {
    files.push_back(request);
    if (answers_.empty() || !std::holds_alternative<File>(answers_.front())) {
        ADD_FAILURE() << "unexpected file dialog: " << gbToUtf8(request.title);
        return std::nullopt;
    }
    auto a = std::get<File>(answers_.front()).path;
    answers_.pop_front();
    return a;
}

DialogScope::DialogScope() : dialogs_(std::make_shared<ScriptedDialogs>()) {
    // Keeping the earlier responder lets scopes nest, each handing back to the one around it.
    previous_ = setDialogResponder(dialogs_);
}

DialogScope::~DialogScope() {
    EXPECT_TRUE(dialogs_->allAnswered()) << "an expected dialog was never shown";
    setDialogResponder(previous_);
}

}  // namespace tarvel::test
