// The run's file password: read from the keyring without blocking, asked for
// where the read failed, set with the keyring's true answer.
#include "platform/file_password.h"

#include "platform/crypto.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/keyring.h"
#include "platform/registry.h"
#include "platform/text.h"

#include <QEventLoop>
#include <QPointer>

#include <vector>

namespace tarvel {

const char* const kDefaultFilePassword = "qarnvet";

namespace {

// The password is never written to a file: the keyring holds it, and the
// registry only whether one is set and whether the keyring's copy is it, so
// a run knows to read or to ask. Older builds kept the password itself
// under kOldPasswordValue.
const char* const kSettingsKey = "Software\\Tarvel\\Settings";
const char* const kOldPasswordValue = "FilePassword";
const char* const kPasswordSetValue = "FilePasswordSet";
const char* const kKeyringName = "filePassword";

enum PasswordSet : uint32_t {
    kNotSet = 0,
    kInKeyring = 1,
    kRunOnly = 2,  // set in a run whose keyring refused it: its copy there, if any, is older
};

struct RunState {
    std::optional<std::string> password;
    PasswordKeeping keeping = PasswordKeeping::Waiting;
    bool started = false;
    bool answered = false;
    std::vector<std::function<void()>> afterRead;
    int run = 0;     // answers meant for a forgotten run are dropped
    int writes = 0;  // only the last set's answer counts
};

RunState& state() {
    static RunState s;
    return s;
}

uint32_t passwordSet() {
    return readRegistryNumber(RegistryRoot::CurrentUser, kSettingsKey, kPasswordSetValue).value_or(kNotSet);
}

bool markPasswordSet(uint32_t set) {
    if (set != kNotSet) return writeRegistryNumber(RegistryRoot::CurrentUser, kSettingsKey, kPasswordSetValue, set);
    deleteRegistryValue(RegistryRoot::CurrentUser, kSettingsKey, kPasswordSetValue);
    return passwordSet() == kNotSet;
}

PasswordKeeping runOnly(KeyringStatus status) {
    switch (status) {
    case KeyringStatus::Locked: return PasswordKeeping::RunOnlyLocked;
    case KeyringStatus::Unavailable: return PasswordKeeping::RunOnlyNoService;
    default: return PasswordKeeping::RunOnlyNotHeld;
    }
}

void answer() {
    RunState& s = state();
    s.answered = true;
    std::vector<std::function<void()>> waiting = std::move(s.afterRead);
    s.afterRead.clear();
    for (const auto& then : waiting) then();
}

void onRead(const KeyringRead& read, bool keyringCopyIsOlder) {
    RunState& s = state();
    // A password set while the read was out is the one in use.
    if (!s.password) {
        const bool usable = read.status == KeyringStatus::Ok && !read.secret.empty() && !keyringCopyIsOlder;
        if (usable) s.password = read.secret;
        s.keeping = usable ? PasswordKeeping::Keyring : runOnly(read.status);
    }
    answer();
}

// Where the keyring has an answer for a set password: the registry's mark
// follows it, so the next run reads the keyring or asks.
PasswordKeeping onWritten(KeyringStatus status) {
    if (status == KeyringStatus::Ok && markPasswordSet(kInKeyring)) return PasswordKeeping::Keyring;
    return status == KeyringStatus::Ok ? PasswordKeeping::RunOnlyNotHeld : runOnly(status);
}

// Sets the run's password and hands it to the keyring; `done` gets the
// keyring's answer for this password unless a later one replaced it.
void keepPassword(const std::string& password, std::function<void(PasswordKeeping)> done) {
    RunState& s = state();
    s.password = password;
    s.keeping = PasswordKeeping::Waiting;
    s.started = true;
    const int run = s.run, write = ++s.writes;
    keyring().write(kKeyringName, password, [run, write, done](KeyringStatus status) {
        RunState& now = state();
        if (now.run != run || now.writes != write) return;
        now.keeping = onWritten(status);
        if (done) done(now.keeping);
    });
    if (!s.answered) answer();
}

// A password an older build left in the registry file moves to the keyring,
// or into this run's memory where the keyring refuses it.
bool migratedOldPassword() {
    const std::optional<std::string> stored =
        readRegistryText(RegistryRoot::CurrentUser, kSettingsKey, kOldPasswordValue);
    if (!stored) return false;
    if (stored->empty() || *stored == kDefaultFilePassword) {
        deleteRegistryValue(RegistryRoot::CurrentUser, kSettingsKey, kOldPasswordValue);
        return false;
    }
    const bool marked = markPasswordSet(kRunOnly);
    if (marked) deleteRegistryValue(RegistryRoot::CurrentUser, kSettingsKey, kOldPasswordValue);
    // Without the mark it is kept where it is rather than lost.
    keepPassword(*stored, [](PasswordKeeping keeping) {
        if (keeping == PasswordKeeping::Keyring) return;
        showMessage(gb("文件密码已不再保存在设置文件中。\r\n") + filePasswordKeepingText(keeping) +
                        gb("\r\n以后每次运行第一次用到时会询问文件密码。"),
                    gb("文件密码"), MessageButtons::Ok, MessageIcon::Information);
    });
    return true;
}

std::string whyAsked(PasswordKeeping keeping) {
    switch (keeping) {
    case PasswordKeeping::RunOnlyLocked: return gb("密钥环已锁定，");
    case PasswordKeeping::RunOnlyNoService: return gb("没有运行密钥环服务，");
    default: return gb("密钥环中没有保存文件密码，");
    }
}

// Asked once per run, only after the keyring's read has failed; a cancel
// keeps the default for the run, and says so. A box the user did not answer
// (the quit closed it) gives nothing, and the next use asks again.
std::optional<std::string> askedPassword() {
    RunState& s = state();
    const InputAnswer answer = askSecret(
        whyAsked(s.keeping) + gb("没有读到文件密码。请输入文件密码（本次运行只询问一次）："), gb("文件密码"));
    if (!answer.answered) return std::nullopt;
    const std::optional<std::string>& typed = answer.text;
    if (typed && !typed->empty()) return *typed;
    showMessage(gb("你已经取消了输入文件密码！本次运行使用默认密码。"), gb("文件密码"), MessageButtons::Ok,
                MessageIcon::Information);
    s.keeping = PasswordKeeping::DefaultForRun;
    return kDefaultFilePassword;
}

// False when the loop ended before the answer: the program quits, and every
// loop of the thread ends with it. An answer after that finds no loop to end.
bool waitForRead() {
    if (state().answered) return true;
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    afterFilePasswordRead([waiting] {
        if (waiting) waiting->quit();
    });
    loop.exec();
    return state().answered;
}

}  // namespace

std::string filePasswordKeepingText(PasswordKeeping keeping) {
    switch (keeping) {
    case PasswordKeeping::Default: return gb("没有设置密码，使用默认密码。");
    case PasswordKeeping::Waiting: return gb("正在等待密钥环的回答。");
    case PasswordKeeping::Keyring: return gb("密码保存在桌面的密钥环中，不写进任何文件。");
    case PasswordKeeping::RunOnlyLocked: return gb("密码只保存在本次运行的内存中：密钥环已锁定。");
    case PasswordKeeping::RunOnlyNoService: return gb("密码只保存在本次运行的内存中：没有运行密钥环服务。");
    case PasswordKeeping::RunOnlyNotHeld: return gb("密码只保存在本次运行的内存中：密钥环中没有保存这个密码。");
    case PasswordKeeping::DefaultForRun: return gb("本次运行使用默认密码：没有读到文件密码，输入文件密码已取消。");
    }
    return {};
}

void startFilePasswordRead() {
    RunState& s = state();
    if (s.started) return;
    s.started = true;
    if (migratedOldPassword()) return;
    const uint32_t set = passwordSet();
    if (set == kNotSet) {
        s.password = kDefaultFilePassword;
        s.keeping = PasswordKeeping::Default;
        return answer();
    }
    s.keeping = PasswordKeeping::Waiting;
    const int run = s.run;
    keyring().read(kKeyringName, [run, set](const KeyringRead& read) {
        if (state().run == run) onRead(read, set == kRunOnly);
    });
}

void afterFilePasswordRead(std::function<void()> then) {
    if (state().answered) return then();
    state().afterRead.push_back(std::move(then));
}

bool filePasswordReadAnswered() { return state().answered; }

std::optional<std::string> filePassword() {
    RunState& s = state();
    if (!s.password) {
        startFilePasswordRead();
        if (!waitForRead()) return std::nullopt;
    }
    if (!s.password) s.password = askedPassword();
    return s.password;
}

bool filePasswordHeld() { return state().password.has_value(); }

const std::string& passwordNotReadReason() {
    static const std::string notRead = gb("没有等到密钥环回答文件密码，什么也没有做");
    static const std::string notAnswered = gb("文件密码框没有得到回答就关闭了，什么也没有做");
    return state().answered ? notAnswered : notRead;
}

bool fileNeedsPassword(const std::string& path) {
    const std::optional<std::string> bytes = readFileBytes(path);
    return bytes && isEncryptedBlock(*bytes);
}

std::optional<std::string> decryptWithFilePassword(const std::string& bytes) {
    if (!isEncryptedBlock(bytes)) return std::string();
    const std::optional<std::string> password = filePassword();
    if (!password) return std::nullopt;
    return decryptData(bytes, *password);
}

void setFilePassword(const std::string& password, std::function<void(std::optional<PasswordKeeping>)> done) {
    RunState& s = state();
    if (password.empty() || password == kDefaultFilePassword) {
        deleteRegistryValue(RegistryRoot::CurrentUser, kSettingsKey, kOldPasswordValue);
        if (!markPasswordSet(kNotSet)) return done(std::nullopt);
        ++s.writes;
        s.password = kDefaultFilePassword;
        s.keeping = PasswordKeeping::Default;
        s.started = true;
        if (!s.answered) answer();
        // The mark already says no password is set; the keyring's copy is only tidied away.
        keyring().remove(kKeyringName, [](KeyringStatus) {});
        return done(PasswordKeeping::Default);
    }
    // Marked as kept for this run until the keyring says otherwise: a run that
    // ends before its answer never meets an older copy as its password.
    if (!markPasswordSet(kRunOnly)) return done(std::nullopt);
    deleteRegistryValue(RegistryRoot::CurrentUser, kSettingsKey, kOldPasswordValue);
    keepPassword(password, [done](PasswordKeeping keeping) { done(keeping); });
}

PasswordKeeping filePasswordKeeping() { return state().keeping; }

void forgetFilePassword() {
    RunState& s = state();
    const int run = s.run + 1;
    s = RunState{};
    s.run = run;
}

}  // namespace tarvel
