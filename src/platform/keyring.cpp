// The desktop's keyring through QtKeychain, without its plain-file fallback.
#include "platform/keyring.h"

#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace tarvel {
namespace {

const QString kService = QStringLiteral("Tarvel");
// A keyring that does not answer in this time counts as not running.
constexpr int kAnswerMilliseconds = 10000;

KeyringStatus statusOf(const QKeychain::Job& job) {
    switch (job.error()) {
    case QKeychain::NoError: return KeyringStatus::Ok;
    case QKeychain::EntryNotFound: return KeyringStatus::NotFound;
    default: return KeyringStatus::Unavailable;
    }
}

// The jobs answer through the event loop; the callers need the answer now.
// A job that does not answer in time deletes itself when it finally does.
template <typename Job>
KeyringRead finished(Job* job, const std::string& name) {
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(QString::fromUtf8(name.c_str()));
    QEventLoop loop;
    bool done = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    QTimer::singleShot(kAnswerMilliseconds, &loop, &QEventLoop::quit);
    job->start();
    if (!done) loop.exec();
    if (!done) {
        QObject::connect(job, &QKeychain::Job::finished, job, &QObject::deleteLater);
        return {};
    }
    KeyringRead read{statusOf(*job), {}};
    if constexpr (std::is_same_v<Job, QKeychain::ReadPasswordJob>) read.secret = job->binaryData().toStdString();
    delete job;
    return read;
}

class DesktopKeyring : public Keyring {
public:
    KeyringRead read(const std::string& name) override {
        return finished(new QKeychain::ReadPasswordJob(kService), name);
    }
    KeyringStatus write(const std::string& name, const std::string& secret) override {
        auto* job = new QKeychain::WritePasswordJob(kService);
        job->setBinaryData(QByteArray::fromStdString(secret));
        return finished(job, name).status;
    }
    KeyringStatus remove(const std::string& name) override {
        return finished(new QKeychain::DeletePasswordJob(kService), name).status;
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
