#pragma once

#include <QString>

#include <functional>

class QObject;

namespace vakora::ui {

// The desktop's keyring, in the module vakora-keyring with the keyring
// library, so that a game at one window loads neither it nor what it talks
// to the keyring through. Every call returns at once.
class Keyring {
public:
    using Found = std::function<void(const QString& password)>;

    virtual ~Keyring() = default;

    // found gets the password once, later, on context's thread, or empty
    // when none is kept; never once context is gone.
    virtual void Read(const QString& service, const QString& key, QObject* context, Found found) = 0;
    virtual void Write(const QString& service, const QString& key, const QString& password) = 0;
    virtual void Forget(const QString& service, const QString& key) = 0;
};

// The module's name without its suffix, and its maker: extern "C" Keyring* ().
inline constexpr const char* KeyringModuleName = "vakora-keyring";
inline constexpr const char* KeyringMaker = "VakoraMakeKeyring";

} // namespace vakora::ui
