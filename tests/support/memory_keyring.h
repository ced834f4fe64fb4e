// A stand-in for the desktop's keyring: secrets in a map, answers from the
// event loop, and a state for each way a desktop keyring behaves.
#pragma once

#include "platform/file_password.h"
#include "platform/keyring.h"

#include <QCoreApplication>
#include <QTest>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvel::test {

class MemoryKeyring : public Keyring, public std::enable_shared_from_this<MemoryKeyring> {
public:
    enum class State {
        Unlocked,
        LockedWithPrompt,     // every call waits for answerPrompt()
        LockedWithoutPrompt,  // the prompt cannot show: refused at once
        NoService,
        RefusesWrites,        // reads answer, writes are refused as by a locked keyring
    };

    void read(const std::string& name, ReadDone done) override {
        ++reads;
        submit([this, name, done] {
            if (const auto refused = refusal(false)) return done({*refused, {}});
            const auto it = secrets.find(name);
            done(it == secrets.end() ? KeyringRead{KeyringStatus::NotFound, {}} : KeyringRead{KeyringStatus::Ok, it->second});
        });
    }
    void write(const std::string& name, const std::string& secret, Done done) override {
        ++writes;
        submit([this, name, secret, done] {
            if (const auto refused = refusal(true)) return done(*refused);
            secrets[name] = secret;
            done(KeyringStatus::Ok);
        });
    }
    void remove(const std::string& name, Done done) override {
        submit([this, name, done] {
            if (const auto refused = refusal(true)) return done(*refused);
            done(secrets.erase(name) ? KeyringStatus::Ok : KeyringStatus::NotFound);
        });
    }

    // The keyring's unlock prompt is up while calls wait for it.
    bool promptShowing() const { return !waiting_.empty(); }
    // The user unlocks the keyring or dismisses the prompt; the waiting calls answer.
    void answerPrompt(bool unlock) {
        state = unlock ? State::Unlocked : State::LockedWithoutPrompt;
        std::vector<std::function<void()>> waiting = std::move(waiting_);
        waiting_.clear();
        for (auto& call : waiting) later(std::move(call));
    }

    State state = State::Unlocked;
    std::map<std::string, std::string> secrets;
    int reads = 0;
    int writes = 0;

private:
    std::optional<KeyringStatus> refusal(bool writing) const {
        switch (state) {
        case State::NoService: return KeyringStatus::Unavailable;
        case State::LockedWithPrompt:
        case State::LockedWithoutPrompt: return KeyringStatus::Locked;
        case State::RefusesWrites: return writing ? std::optional(KeyringStatus::Locked) : std::nullopt;
        case State::Unlocked: return std::nullopt;
        }
        return std::nullopt;
    }
    void submit(std::function<void()> call) {
        if (state == State::LockedWithPrompt) waiting_.push_back(std::move(call));
        else later(std::move(call));
    }
    // Never from inside the call, as the desktop's keyring; a keyring that is
    // gone by then answers nothing.
    void later(std::function<void()> call) {
        std::weak_ptr<MemoryKeyring> self = weak_from_this();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self, call] { if (self.lock()) call(); }, Qt::QueuedConnection);
    }

    std::vector<std::function<void()>> waiting_;
};

// Sets the password as the password page does and waits for the keyring's
// answer; nothing when the choice could not be stored or no answer came.
inline std::optional<PasswordKeeping> setFilePasswordAndWait(const std::string& password) {
    std::optional<std::optional<PasswordKeeping>> answer;
    setFilePassword(password, [&answer](std::optional<PasswordKeeping> kept) { answer = kept; });
    // No answer in time shows as nothing, as a refused one does.
    (void)QTest::qWaitFor([&answer] { return answer.has_value(); }, 5000);
    return answer.value_or(std::nullopt);
}

// Lets the run's keyring read answer.
inline bool waitForFilePasswordRead() {
    return QTest::qWaitFor([] { return filePasswordReadAnswered(); }, 5000);
}

}  // namespace tarvel::test
