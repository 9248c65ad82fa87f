// The keyring module: the only code that uses the keyring library.
#include "Keyring.h"

#include <qt6keychain/keychain.h>

#include <cstdio>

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

class DesktopKeyring final : public Keyring {
public:
    void Read(const QString& service, const QString& key, QObject* context, Found found) override
    {
        auto* job = MakeJob<QKeychain::ReadPasswordJob>(service, key);
        QObject::connect(job, &QKeychain::Job::finished, context, [job, found = std::move(found)] {
            found(job->error() == QKeychain::NoError ? job->textData() : QString());
        });
        job->start();
    }

    void Write(const QString& service, const QString& key, const QString& password) override
    {
        auto* job = MakeJob<QKeychain::WritePasswordJob>(service, key);
        job->setTextData(password);
        QObject::connect(job, &QKeychain::Job::finished, job, [job] { ReportFailure(job); });
        job->start();
    }

    void Forget(const QString& service, const QString& key) override
    {
        MakeJob<QKeychain::DeletePasswordJob>(service, key)->start();
    }
};
} // namespace

} // namespace vakora::ui

extern "C" Q_DECL_EXPORT vakora::ui::Keyring* VakoraMakeKeyring()
{
    return new vakora::ui::DesktopKeyring;
}
