// The desktop's keyring through QtKeychain, without its plain-file fallback.
#include "platform/keyring.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <qt6keychain/keychain.h>

namespace tarvel {
namespace {

const QString kService = QStringLiteral("Tarvel");
// The lock probe is one property read; a service that does not answer it
// soon is taken as not locked.
constexpr int kProbeMilliseconds = 3000;

KeyringStatus statusOf(QKeychain::Error error) {
    switch (error) {
    case QKeychain::NoError: return KeyringStatus::Ok;
    case QKeychain::EntryNotFound: return KeyringStatus::NotFound;
    case QKeychain::AccessDenied:
    case QKeychain::AccessDeniedByUser: return KeyringStatus::Locked;
    default: return KeyringStatus::Unavailable;
    }
}

// A locked Secret Service answers a lookup whose unlock prompt was dismissed
// or could not show as "not found", and refuses a write with an error of its
// own; whether its default collection is still locked tells the two apart.
void probeLocked(std::function<void(bool)> done) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return done(false);
    QDBusMessage get = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets/aliases/default"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.freedesktop.Secret.Collection") << QStringLiteral("Locked");
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(get, kProbeMilliseconds));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [done](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<QDBusVariant> reply = *w;
        done(!reply.isError() && reply.value().variant().toBool());
        w->deleteLater();
    });
}

KeyringStatus refined(KeyringStatus status, bool locked) {
    if (status == KeyringStatus::Ok) return status;
    return locked ? KeyringStatus::Locked : status;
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
    job->setInsecureFallback(false);
    job->setKey(QString::fromUtf8(name.c_str()));
    QObject::connect(job, &QKeychain::Job::finished, job, [finish](QKeychain::Job* done) {
        const KeyringStatus status = statusOf(done->error());
        std::string secret;
        if constexpr (std::is_same_v<Job, QKeychain::ReadPasswordJob>)
            secret = static_cast<QKeychain::ReadPasswordJob*>(done)->binaryData().toStdString();
        if (status == KeyringStatus::Ok) return finish(KeyringRead{status, std::move(secret)});
        probeLocked([finish, status](bool locked) { finish(KeyringRead{refined(status, locked), {}}); });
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

Keyring& keyring() { return *current(); }

std::shared_ptr<Keyring> setKeyring(std::shared_ptr<Keyring> replacement) {
    std::shared_ptr<Keyring> old = current();
    current() = replacement ? std::move(replacement) : std::make_shared<DesktopKeyring>();
    return old;
}

}  // namespace tarvel
