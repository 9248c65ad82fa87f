#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace vakora::ui {

// The passwords of chat accounts, kept in the desktop's keyring and nowhere
// else: without a keyring nothing is kept and the player types it again.
// The keyring answers when it likes, so every call returns at once.
class PasswordStore : public QObject {
    Q_OBJECT
public:
    static constexpr const char* GameService = "vakora-straatrijk";
    // How long a read waits for the keyring before it counts as no answer.
    static constexpr int DefaultPatienceMs = 3000;

    // service names the entries; tests keep theirs apart from the game's.
    explicit PasswordStore(QString service = QString::fromLatin1(GameService), QObject* parent = nullptr);

    // Gets the password once, later, on this thread; empty when none is kept
    // or the keyring did not answer in time. Not called once the store is gone.
    using Found = std::function<void(const QString& password)>;
    void Read(const QString& address, Found found);
    void Write(const QString& address, const QString& password);
    void Forget(const QString& address);

    void SetPatience(int ms) { patienceMs_ = ms; }
    const QString& Service() const { return service_; }

private:
    QString service_;
    int patienceMs_ = DefaultPatienceMs;
};

} // namespace vakora::ui
