#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace vakora::ui {

class Keyring;

// The passwords of chat accounts, kept in the desktop's keyring and nowhere
// else: without a keyring nothing is kept and the player types it again.
// The keyring answers when it likes, so every call returns at once. The
// keyring's module is loaded on the first call.
class PasswordStore : public QObject {
    Q_OBJECT
public:
    static constexpr const char* GameService = "vakora-straatrijk";
    // How long a read waits for the keyring before it counts as no answer.
    static constexpr int DefaultPatienceMs = 3000;

    // service names the entries; tests keep theirs apart from the game's.
    explicit PasswordStore(QString service = QString::fromLatin1(GameService), QObject* parent = nullptr);
    ~PasswordStore() override;

    // Gets the password once, later, on this thread; empty when none is kept
    // or the keyring did not answer in time. Not called once the store is gone.
    using Found = std::function<void(const QString& password)>;
    void Read(const QString& address, Found found);
    void Write(const QString& address, const QString& password);
    void Forget(const QString& address);

    // Why no password can be kept, as a sentence for the player: the
    // keyring's module is missing or broken. Empty when it is loaded.
    QString Fault();

    void SetPatience(int ms) { patienceMs_ = ms; }
    const QString& Service() const { return service_; }
    // Where the module is looked for (ending in '/'), before the first call;
    // by default beside the program, or in an install's module folder from there.
    void SetModuleFolder(const QString& folder);

private:
    // The keyring, loaded on first use; null without its module.
    Keyring* Ring();

    QString service_;
    int patienceMs_ = DefaultPatienceMs;
    QString moduleFolder_;
    bool tried_ = false;
    std::unique_ptr<Keyring> keyring_;
    QString fault_;
};

} // namespace vakora::ui
