#include "PasswordStore.h"

#include <qt6keychain/keychain.h>

#include <QTimer>

#include <cstdio>
#include <memory>
#include <utility>

namespace vakora::ui {

namespace {
// The jobs have no parent: one still waiting for the keyring when the store
// goes must not be torn down under the keyring's reply. Each deletes itself
// once it has finished.
template <typename Job>
Job* MakeJob(const QString& service, const QString& address)
{
    auto* job = new Job(service);
    job->setAutoDelete(true);
    // Without a keyring the library would keep the password in a plain
    // settings file instead; never that.
    job->setInsecureFallback(false);
    job->setKey(address);
    return job;
}

// Only a write is worth a line: without a keyring a read or a removal
// failing is the normal case.
void ReportFailure(QKeychain::Job* job)
{
    if (job->error() != QKeychain::NoError)
        std::fprintf(stderr, "vakora-straatrijk: password not kept: %s\n", qPrintable(job->errorString()));
}
} // namespace

PasswordStore::PasswordStore(QString service, QObject* parent) : QObject(parent), service_(std::move(service)) {}

void PasswordStore::Read(const QString& address, Found found)
{
    auto* job = MakeJob<QKeychain::ReadPasswordJob>(service_, address);
    auto answered = std::make_shared<bool>(false);
    auto answer = [answered, found = std::move(found)](const QString& password) {
        if (!std::exchange(*answered, true))
            found(password);
    };
    connect(job, &QKeychain::Job::finished, this, [job, answer] {
        answer(job->error() == QKeychain::NoError ? job->textData() : QString());
    });
    QTimer::singleShot(patienceMs_, this, [answer] { answer(QString()); });
    job->start();
}

void PasswordStore::Write(const QString& address, const QString& password)
{
    auto* job = MakeJob<QKeychain::WritePasswordJob>(service_, address);
    job->setTextData(password);
    connect(job, &QKeychain::Job::finished, job, [job] { ReportFailure(job); });
    job->start();
}

void PasswordStore::Forget(const QString& address)
{
    MakeJob<QKeychain::DeletePasswordJob>(service_, address)->start();
}

} // namespace vakora::ui
