#pragma once

#include "GameDialog.h"

#include "AccountFields.h"
#include "Preferences.h"
#include "SettingsLocation.h"

#include <QSet>
#include <QTimer>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace vakora::net {
struct HostOptions;
struct JoinOptions;
class HostSession;
} // namespace vakora::net

namespace vakora::ui {

class PasswordStore;
class PictureButton;

// What the dialog asks of the board; each returns whether the game
// started, and else puts why in reason.
struct OnlineActions {
    std::function<bool(const net::HostOptions&, std::string& reason)> host;
    std::function<bool(const net::JoinOptions&, std::string& reason)> join;
    // The game this copy hosts, once it does.
    std::function<const net::HostSession*()> hosting;
    // The connection in progress is given up, as the dialog closes.
    std::function<void()> cancel = {};
};

// The way into a game across computers: invite friends to a game hosted
// here, or join one with the invitation a friend sent. The account used
// last is filled in for each; the password only from the desktop's keyring.
class OnlineDialog : public GameDialog {
    Q_OBJECT
public:
    // Joined: the board now shows the host's game.
    static constexpr int JoinedResult = 1;

    // Passwords are kept in the keyring under service.
    OnlineDialog(const SettingsLocation& settings, OnlineActions actions, const QString& service,
                 QWidget* parent = nullptr);

    PasswordStore& Passwords() const { return *passwords_; }
    QTabWidget* Tabs() const { return tabs_; }
    const AccountFields& HostFields() const { return host_; }
    const AccountFields& JoinFields() const { return join_; }
    QLabel* RemoteSeats() const { return remoteSeats_; }
    PictureButton* HostButton() const { return hostButton_; }
    QLineEdit* InvitationField() const { return invitation_; }
    PictureButton* CopyButton() const { return copyButton_; }
    // "Gasten via de browser toestaan", the page and WebSocket for them, and the web link.
    QCheckBox* GuestsBox() const { return guests_; }
    QLineEdit* WebPageField() const { return webPage_; }
    QLineEdit* WebSocketField() const { return webSocket_; }
    QLineEdit* WebInvitationField() const { return webInvitation_; }
    QLineEdit* ReceivedInvitation() const { return received_; }
    QLineEdit* JoinName() const { return joinName_; }
    QComboBox* JoinSeat() const { return joinSeat_; }
    PictureButton* JoinButton() const { return joinButton_; }
    PictureButton* CloseButton() const { return closeButton_; }

public slots:
    void BeforeShowing() override;
    void StartHosting();
    void StartJoining();
    void CopyInvitation();
    // The hosted game's invitation, room and seats as they are now.
    void ShowHosting();

private:
    QWidget* MakeHostTab();
    QWidget* MakeJoinTab();
    AccountFields MakeAccount(QWidget* tab, const QString& prefix);
    // The keyring's password for the address shown, if the field is empty.
    void AskPassword(const AccountFields& fields);
    // The account is remembered, the password only in the keyring.
    void Remember(const AccountFields& fields, OnlineRole role);
    void ShowStatus(const AccountFields& fields, const QString& text, bool error = false);
    // The seats set to be played from elsewhere, as Preferences left them.
    QString RemoteSeatsText() const;

    SettingsLocation settings_;
    OnlineActions actions_;
    PasswordStore* passwords_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    AccountFields host_;
    AccountFields join_;
    QLabel* remoteSeats_ = nullptr;
    PictureButton* hostButton_ = nullptr;
    QLineEdit* invitation_ = nullptr;
    PictureButton* copyButton_ = nullptr;
    QCheckBox* guests_ = nullptr;
    QLineEdit* webPage_ = nullptr;
    QLineEdit* webSocket_ = nullptr;
    QLineEdit* webInvitation_ = nullptr;
    std::string hostedPage_; // the page of the hosted game's web link
    QLineEdit* received_ = nullptr;
    QLineEdit* joinName_ = nullptr;
    QComboBox* joinSeat_ = nullptr;
    bool connecting_ = false; // a host or join action is under way
    PictureButton* joinButton_ = nullptr;
    PictureButton* closeButton_ = nullptr;
    // The addresses whose password the keyring holds, as far as we know.
    QSet<QString> kept_;
    bool copied_ = false;
    // Follows the hosted game while the dialog shows it.
    QTimer follow_;
};

} // namespace vakora::ui
