/*
 * Passes passwords between the dialog and a keyring loaded from a separate module. Reads, writes
 * and removals go through Ring, which tries to load the module once and keeps either the keyring
 * or a fault text. Without a keyring, writes and removals do nothing and reads answer with an
 * empty password.
 */
#include "PasswordStore.h"

#include "Keyring.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <utility>

namespace vakora::ui {

PasswordStore::PasswordStore(QString service, QObject* parent) : QObject(parent), service_(std::move(service)) {}

PasswordStore::~PasswordStore() = default;

void PasswordStore::SetModuleFolder(const QString& folder)
{
    moduleFolder_ = folder;
}

Keyring* PasswordStore::Ring()
{
    // A failed load is not repeated, so a module folder set after the first call has no effect.
    if (tried_)
        return keyring_.get();
    tried_ = true;
    const QString folder =
        moduleFolder_.isEmpty() ? QCoreApplication::applicationDirPath() + QLatin1Char('/') : moduleFolder_;
    // Beside a build's or a portable folder's program, or where an install
    // keeps it. Never unloaded: the keyring's jobs may outlive the store.
    using Make = Keyring* (*)();
    QString problem;
    for (const char* place : {"", "../" VAKORA_MODULE_DIR "/"}) {
        const QString path = folder + QLatin1String(place) + QLatin1String(KeyringModuleName);
        if (!QFileInfo::exists(path + QStringLiteral(".so")))
            continue;
        QLibrary module(path);
        if (const auto make = reinterpret_cast<Make>(module.resolve(KeyringMaker))) {
            keyring_.reset(make());
            return keyring_.get();
        }
        // The next place is still tried. A text here later tells a module that does not work from
        // one that is missing.
        problem = module.errorString();
    }
    const QString file = QLatin1String(KeyringModuleName) + QStringLiteral(".so");
    if (problem.isEmpty()) {
        fault_ = QStringLiteral("Wachtwoorden bewaren gaat niet: de module %1 ontbreekt.").arg(file);
    } else {
        std::fprintf(stderr, "vakora-straatrijk: %s\n", qPrintable(problem));
        fault_ = QStringLiteral("Wachtwoorden bewaren gaat niet: de module %1 werkt niet.").arg(file);
    }
    return nullptr;
}

QString PasswordStore::Fault()
{
    Ring();
    return fault_;
}

void PasswordStore::Read(const QString& address, Found found)
{
    // Shared by the timer and the keyring: the first answer sets it and a later one is ignored.
    // With 3000 ms of patience, a password arriving after 3500 ms is dropped.
    auto answered = std::make_shared<bool>(false);
    auto answer = [answered, found = std::move(found)](const QString& password) {
        if (!std::exchange(*answered, true))
            found(password);
    };
    Keyring* keyring = Ring();
    if (!keyring) {
        // Goes through the event loop, so found does not run inside Read; with this as context,
        // the call lapses when the store is destroyed.
        QTimer::singleShot(0, this, [answer] { answer(QString()); });
        return;
    }
    QTimer::singleShot(patienceMs_, this, [answer] { answer(QString()); });
    keyring->Read(service_, address, this, answer);
}

void PasswordStore::Write(const QString& address, const QString& password)
{
    if (Keyring* keyring = Ring())
        keyring->Write(service_, address, password);
}

void PasswordStore::Forget(const QString& address)
{
    if (Keyring* keyring = Ring())
        keyring->Forget(service_, address);
}

} // namespace vakora::ui
