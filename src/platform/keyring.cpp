// The desktop's keyring through QtKeychain, without its plain-file fallback.
#include "platform/keyring.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QStringList>

#include <qt6keychain/keychain.h>

namespace tarvel {
namespace {

// Reads, writes and deletes secrets as QtKeychain jobs and turns each outcome into a
// KeyringStatus. A successful job reports straight away; after a failed one two D-Bus questions
// are asked, and their answers decide between a missing entry, a locked keyring and no service.
// Both paths end in a call queued to the application object, so a QCoreApplication must exist and
// its event loop must run. The keyring in use sits behind one shared pointer that can be swapped.
const QString kService = QStringLiteral("Tarvel");
// How long a probe of the keyring around a failed answer may take.
constexpr int kProbeMilliseconds = 3000;

// Both kinds of denial become one answer. Errors without a case of their own become OtherError,
// which desktopKeyringStatus settles with the probe.
DesktopKeyringAnswer answerOf(QKeychain::Error error) {
    switch (error) {
    case QKeychain::NoError: return DesktopKeyringAnswer::Ok;
    case QKeychain::EntryNotFound: return DesktopKeyringAnswer::NotFound;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser: return DesktopKeyringAnswer::Denied;
    case QKeychain::NoBackendAvailable: return DesktopKeyringAnswer::NoBackend;
    default: return DesktopKeyringAnswer::OtherError;
    }
}

// Names a keyring service holds on the session bus.
const char* const kKeyringServices[] = {"org.freedesktop.secrets", "org.kde.kwalletd6", "org.kde.kwalletd5",
                                        "org.kde.kwalletd"};

// The callback also runs when the call failed or timed out, so it must test isError() before it
// trusts the value.
template <typename Reply, typename Then>
void callAsync(QDBusConnection& bus, const QDBusMessage& call, Then then) {
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kProbeMilliseconds));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [then](QDBusPendingCallWatcher* w) {
        then(QDBusPendingReply<Reply>(*w));
        // The watcher has no parent and is still emitting its signal here, so it frees itself
        // later from the event loop.
        w->deleteLater();
    });
}

// Whether a keyring service runs and whether its default collection is
// locked; each question is one call, and a service that does not answer
// soon counts as neither.
void probeKeyring(std::function<void(DesktopKeyringProbe)> done) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus the callback runs inside this call, with both flags false.
    if (!bus.isConnected()) return done({});
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets/aliases/default"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
    callAsync<QDBusVariant>(bus, get, [done](const QDBusPendingReply<QDBusVariant>& locked) {
        DesktopKeyringProbe probe;
        probe.defaultLocked = !locked.isError() && locked.value().variant().toBool();
        QDBusConnection bus = QDBusConnection::sessionBus();
        const QDBusMessage names = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames"));
        // Asked only once the first answer is in, so two silent calls can take 2 × 3000 ms, about
        // six seconds, before the caller hears anything.
        callAsync<QStringList>(bus, names, [done, probe](const QDBusPendingReply<QStringList>& listed) {
            // The captured probe is const inside this lambda, hence the copy.
            DesktopKeyringProbe found = probe;
            if (!listed.isError())
                for (const char* name : kKeyringServices)
                    found.running = found.running || listed.value().contains(QLatin1String(name));
            done(found);
        });
    });
}

// A job may finish inside start() (no backend at all); the callers are
// promised their answer from the event loop.
template <typename Finish>
auto later(Finish finish) {
    return [finish](KeyringRead read) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [finish, read] { finish(read); }, Qt::QueuedConnection);
    };
}

template <typename Job, typename Finish>
void run(Job* job, const std::string& name, Finish answer) {
    auto finish = later(std::move(answer));
    job->setAutoDelete(true);
    // With no keyring backend the job then fails instead of storing the secret in plain settings.
    job->setInsecureFallback(false);
    job->setKey(QString::fromUtf8(name.c_str()));
    // Connected before start(), since a job that finishes inside it would otherwise go unheard.
    QObject::connect(job, &QKeychain::Job::finished, job, [finish](QKeychain::Job* done) {
        const DesktopKeyringAnswer answer = answerOf(done->error());
        std::string secret;
        // Only a read job carries data; writes and deletes leave the secret empty.
        if constexpr (std::is_same_v<Job, QKeychain::ReadPasswordJob>)
            secret = static_cast<QKeychain::ReadPasswordJob*>(done)->binaryData().toStdString();
        if (answer == DesktopKeyringAnswer::Ok) return finish(KeyringRead{KeyringStatus::Ok, std::move(secret)});
        // The job deletes itself after finishing, so the lambda keeps the converted answer and
        // never the job pointer.
        probeKeyring([finish, answer](DesktopKeyringProbe probe) {
            finish(KeyringRead{desktopKeyringStatus(answer, probe), {}});
        });
    });
    job->start();
}

class DesktopKeyring : public Keyring {
public:
    void read(const std::string& name, ReadDone done) override {
        run(new QKeychain::ReadPasswordJob(kService), name, std::move(done));
    }
    void write(const std::string& name, const std::string& secret, Done done) override {
        auto* job = new QKeychain::WritePasswordJob(kService);
        // Stored as binary, so bytes that are not valid text come back unchanged.
        job->setBinaryData(QByteArray::fromStdString(secret));
        run(job, name, [done](const KeyringRead& r) { done(r.status); });
    }
    void remove(const std::string& name, Done done) override {
        run(new QKeychain::DeletePasswordJob(kService), name, [done](const KeyringRead& r) { done(r.status); });
    }
};

std::shared_ptr<Keyring>& current() {
    static std::shared_ptr<Keyring> k = std::make_shared<DesktopKeyring>();
    return k;
}

}  // namespace

KeyringStatus desktopKeyringStatus(DesktopKeyringAnswer answer, DesktopKeyringProbe probe) {
    switch (answer) {
    case DesktopKeyringAnswer::Ok: return KeyringStatus::Ok;
    case DesktopKeyringAnswer::NotFound: return probe.defaultLocked ? KeyringStatus::Locked : KeyringStatus::NotFound;
    case DesktopKeyringAnswer::Denied: return KeyringStatus::Locked;
    case DesktopKeyringAnswer::NoBackend: break;
    case DesktopKeyringAnswer::OtherError:
        // For example, OtherError with running true and defaultLocked false gives Locked, while
        // with both false it falls through to Unavailable.
        if (probe.running || probe.defaultLocked) return KeyringStatus::Locked;
        break;
    }
    return KeyringStatus::Unavailable;
}

Keyring& keyring() { return *current(); }

// A reference from keyring() stays valid across a swap only while someone holds the returned
// pointer.
std::shared_ptr<Keyring> setKeyring(std::shared_ptr<Keyring> replacement) {
    std::shared_ptr<Keyring> old = current();
    current() = replacement ? std::move(replacement) : std::make_shared<DesktopKeyring>();
    return old;
}

}  // namespace tarvel
