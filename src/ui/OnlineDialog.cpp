/*
 * Runs the dialog in which a player hosts or joins a game across computers. StartHosting and
 * StartJoining check the fields, build the options and pass them to the callbacks in actions_,
 * which return success or a reason for the status label. Once a game is hosted, ShowHosting reads
 * the session and, repeated by follow_, keeps the invitation and seats current. Passwords arrive
 * later from PasswordStore, while Remember saves an account only after a connection succeeded. The
 * constructor must build both tabs before anything else runs, as the methods use their widgets
 * without checking them.
 */
#include "OnlineDialog.h"

#include "GameState.h"
#include "HostSession.h"
#include "JoinSession.h"
#include "PasswordStore.h"
#include "PictureButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QClipboard>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vakora::ui {

namespace {
// Four looks a second at the hosted game.
constexpr int FollowMs = 250;
// The name the host shows for this player: the one typed, else the first
// seat's name when it was given one, else the name part of the address.
std::string JoinerName(const SettingsLocation& settings, const QString& typed, const QString& address)
{
    // Only spaces counts as nothing typed.
    if (!typed.trimmed().isEmpty())
        return typed.trimmed().toStdString();
    // A seat that still has its default name counts as unnamed. With nothing typed, the address
    // speler@server then gives "speler".
    const std::string name = ReadPlayerName(settings, 1);
    if (!name.empty() && name != DefaultPlayerName(1))
        return name;
    return address.section(u'@', 0, 0).toStdString();
}
} // namespace

OnlineDialog::OnlineDialog(const SettingsLocation& settings, OnlineActions actions, const QString& service,
                           QWidget* parent)
    : GameDialog({.name = "OnlineDialog",
                  .title = "Online spelen",
                  .size = {460, 400},
                  .position = {240, 130},
                  .fixedSize = true,
                  .colour = std::nullopt,
                  .escCloses = true},
                 parent),
      settings_(settings), actions_(std::move(actions)), passwords_(new PasswordStore(service, this))
{
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("Tabs"));
    // Fills host_ and the host tab's widgets, which ShowHosting needs; the next line does the same
    // for join_.
    tabs_->addTab(MakeHostTab(), QStringLiteral("Uitnodigen"));
    tabs_->addTab(MakeJoinTab(), QStringLiteral("Meedoen"));

    closeButton_ = AddButton(QStringLiteral("CloseButton"), {}, QStringLiteral("Sluiten"),
                             StandardGlyph(QStyle::SP_DialogCloseButton), CloseBoxResult);
    closeButton_->setFixedSize(90, 25);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(closeButton_, 0, Qt::AlignRight);

    follow_.setInterval(FollowMs);
    connect(&follow_, &QTimer::timeout, this, &OnlineDialog::ShowHosting);
    connect(this, &QDialog::finished, &follow_, &QTimer::stop);
    // Closing the dialog gives up a connection it started.
    connect(this, &QDialog::finished, this, [this] {
        // connecting_ is set only around the host and join calls, so cancel runs while such a call
        // is still in progress. After a successful join it is already false, and closing leaves
        // the new game alone.
        if (connecting_ && actions_.cancel)
            actions_.cancel();
    });
}


void OnlineDialog::BeforeShowing()
{
    for (auto [fields, role] : {std::pair{&host_, OnlineRole::Host}, std::pair{&join_, OnlineRole::Join}}) {
        // Only empty fields are filled, so what the player typed earlier survives reopening the
        // dialog.
        if (fields->address->text().isEmpty())
            fields->Fill(ReadOnlineAccount(settings_, role));
        // Asked for here because setting text from code does not emit editingFinished, the signal
        // that otherwise leads to AskPassword.
        if (fields->password->text().isEmpty())
            AskPassword(*fields);
    }
    // Without the keyring's module the game is played all the same; only
    // the password must be typed each time.
    if (const QString fault = passwords_->Fault(); !fault.isEmpty()) {
        // Both tabs share one store, so a fault counts for both. With the box off and kept_ empty,
        // Remember leaves the keyring alone.
        for (const AccountFields* fields : {&host_, &join_}) {
            fields->remember->setChecked(false);
            fields->remember->setEnabled(false);
            fields->ShowStatus(fault, true);
        }
    }
    // Read again at each opening, since the seats may have been changed in the meantime.
    remoteSeats_->setText(RemoteSeatsText());
    ShowHosting();
}

void OnlineDialog::AskPassword(const AccountFields& fields)
{
    const QString address = fields.Address();
    // A half-typed address is not looked up, and a filled password field needs no answer.
    if (!IsChatAddress(address.toStdString()) || !fields.password->text().isEmpty())
        return;
    // The answer comes later, so fields is captured as a copy of its widget pointers, and address
    // holds what was asked. If the player asks for one address and then types another, the first
    // one's password is dropped.
    passwords_->Read(address, [this, fields, address](const QString& password) {
        // Only for the address it was asked for, and never over what was typed meanwhile.
        if (password.isEmpty() || fields.Address() != address || !fields.password->text().isEmpty())
            return;
        fields.password->setText(password);
        // The box must be ticked along with kept_: unticked, the next Remember would take the
        // address out of kept_ and forget the password.
        fields.remember->setChecked(true);
        kept_.insert(address);
    });
}

void OnlineDialog::Remember(const AccountFields& fields, OnlineRole role)
{
    // Forgetting only what the keyring gave: asking it to drop what it never
    // had may make it ask to be unlocked.
    if (fields.remember->isChecked()) {
        passwords_->Write(fields.Address(), fields.password->text());
        // Write reports no result, so this notes what was asked of the keyring, not what it
        // confirmed.
        kept_.insert(fields.Address());
    } else if (kept_.remove(fields.Address())) {
        // QSet::remove returns true only when the address was in the set, so the test and the
        // update are one step.
        passwords_->Forget(fields.Address());
    }
    try {
        WriteOnlineAccount(settings_, role, fields.Account());
    } catch (const std::exception& e) {
        // The game goes on; only the fields will be empty next time.
        fields.ShowStatus(QString::fromStdString(e.what()) + QLatin1Char('.'), true);
    }
}

QString OnlineDialog::RemoteSeatsText() const
{
    QStringList seats;
    // Seats above the player count are left out: with 3 players only seats 2 and 3 are looked at.
    const int players = ReadPlayerCount(settings_);
    for (int seat = 2; seat <= players; ++seat) {
        if (ReadSeatIsRemote(settings_, seat))
            seats << QString::fromStdString(ReadPlayerName(settings_, seat));
    }
    if (seats.isEmpty())
        return QStringLiteral("nog niemand; zie de wereldbol in Preferences");
    return seats.join(QStringLiteral(", "));
}

void OnlineDialog::StartHosting()
{
    if (const QString fault = host_.Fault(); !fault.isEmpty()) {
        host_.ShowStatus(fault, true);
        return;
    }
    net::HostOptions options;
    options.link = host_.Link();
    options.players = ReadPlayerCount(settings_);
    bool anyRemote = false;
    for (int seat = 1; seat <= options.players; ++seat) {
        // Seats count from 1 and the array from 0, so seat 3 goes into remote[2].
        options.remote[static_cast<std::size_t>(seat - 1)] = ReadSeatIsRemote(settings_, seat);
        anyRemote = anyRemote || ReadSeatIsRemote(settings_, seat);
    }
    if (!anyRemote) {
        host_.ShowStatus(QStringLiteral("Geen speler op afstand. Vink bij Preferences het vakje met de wereldbol "
                                        "aan bij de spelers die elders meedoen."),
                         true);
        return;
    }
    if (guests_->isChecked()) {
        // Prosody's own https port serves both when nothing else is said.
        const std::string address = host_.Link().address;
        const std::string domain = address.substr(address.find('@') + 1);
        const std::string page = webPage_->text().trimmed().toStdString();
        const std::string socket = webSocket_->text().trimmed().toStdString();
        options.guests = true;
        options.webSocket = socket.empty() ? "wss://" + domain + ":5281/xmpp-websocket" : socket;
        // The page is not put in the options, so it is kept here for ShowHosting to build the web
        // link with.
        hostedPage_ = page.empty() ? "https://" + domain + ":5281/files/index.html" : page;
        // Checked after the default is filled in, so one test covers both the typed and the
        // derived address.
        if (!net::IsAllowedWebSocket(options.webSocket)) {
            host_.ShowStatus(QStringLiteral("Het WebSocket-adres moet met wss:// beginnen."), true);
            return;
        }
    }
    host_.ShowStatus(QStringLiteral("Verbinden met de server…"));
    // Every reason shows here, in the dialog, not in a box over it.
    std::string reason;
    connecting_ = true;
    // A missing host callback counts as failure; reason then stays empty and the general sentence
    // below is shown.
    const bool hosting = actions_.host && actions_.host(options, reason);
    connecting_ = false;
    if (!hosting) {
        host_.ShowStatus(reason.empty() ? QStringLiteral("Het spel kon niet worden geopend.")
                                        : QString::fromStdString(reason),
                         true);
        return;
    }
    // Only now, so that an account that could not connect does not replace the remembered one.
    Remember(host_, OnlineRole::Host);
    // Shows the invitation at once, and starts follow_ if the dialog is visible.
    ShowHosting();
}

void OnlineDialog::ShowHosting()
{
    const net::HostSession* session = actions_.hosting ? actions_.hosting() : nullptr;
    // A failed session still exists: the host button comes back for another try, while the
    // invitation can still be copied.
    const bool live = session && !session->Failed();
    hostButton_->setEnabled(!live);
    copyButton_->setEnabled(session != nullptr);
    if (!session) {
        invitation_->clear();
        webInvitation_->clear();
        follow_.stop();
        return;
    }
    if (!session->Invite().webSocket.empty()) {
        // Compared first, for the same reason as the invitation below: setting the same text again
        // would undo a selection.
        if (const QString link = QString::fromStdString(net::WebInvitationText(session->Invite(), hostedPage_));
            webInvitation_->text() != link) {
            webInvitation_->setText(link);
            webInvitation_->setCursorPosition(0);
            webInvitation_->setToolTip(link);
        }
    }
    // Set once, so that a selection the player is making survives; shown
    // from its start, which says what it is.
    if (const QString text = QString::fromStdString(net::InvitationText(session->Invite())); invitation_->text() != text) {
        invitation_->setText(text);
        invitation_->setCursorPosition(0);
        invitation_->setToolTip(text);
        // Another invitation has not been copied yet, so the clipboard line must go.
        copied_ = false;
    }
    // Comes after the invitation is filled in, so a failed game still shows it. Following stops,
    // as the error text is the last thing to show.
    if (session->Failed()) {
        host_.ShowStatus(QString::fromStdString(session->ErrorText()), true);
        follow_.stop();
        return;
    }
    // ShowHosting is also the timer's own slot; start on a running timer would begin its interval
    // anew.
    if (isVisible() && !follow_.isActive())
        follow_.start();
    if (!session->Open()) {
        host_.ShowStatus(QStringLiteral("Verbinden met de server…"));
        return;
    }
    // The first line sums up the room; below it comes one line for each remote seat.
    QStringList lines{session->AllSeated() ? QStringLiteral("Iedereen is er. Sluit dit venster en speel.")
                                           : QStringLiteral("Het spel is open. Stuur de uitnodiging naar je medespelers.")};
    for (int seat = 2; seat <= MaxPlayers; ++seat) {
        if (session->Kind(seat) != net::SeatKind::Remote)
            continue;
        const QString name = QString::fromStdString(session->PlayerName(seat));
        // Seat 3 without a name reads "Plaats 3: wacht op een speler"; a named player who is not
        // present gets " (weg)". Name and suffix go into one arg call, so a "%3" inside a name is
        // not replaced.
        if (name.isEmpty())
            lines << QStringLiteral("Plaats %1: wacht op een speler").arg(seat);
        else
            lines << QStringLiteral("Plaats %1: %2%3").arg(seat).arg(name, session->Present(seat) ? QString()
                                                                                              : QStringLiteral(" (weg)"));
    }
    // Once everybody is seated there is nobody left to send it to, so the reminder disappears.
    if (copied_ && !session->AllSeated())
        lines << QStringLiteral("De uitnodiging staat op het klembord.");
    host_.ShowStatus(lines.join(QLatin1Char('\n')));
}

void OnlineDialog::CopyInvitation()
{
    if (invitation_->text().isEmpty())
        return;
    QApplication::clipboard()->setText(invitation_->text());
    copied_ = true;
    // Shows the clipboard line now instead of at the next tick.
    ShowHosting();
}

void OnlineDialog::StartJoining()
{
    if (const QString fault = join_.Fault(); !fault.isEmpty()) {
        join_.ShowStatus(fault, true);
        return;
    }
    const std::string text = received_->text().toStdString();
    if (received_->text().trimmed().isEmpty()) {
        join_.ShowStatus(QStringLiteral("Plak de uitnodiging die je kreeg."), true);
        return;
    }
    // Parsed before any connection is tried, so a wrong paste costs no more than a message.
    const auto invitation = net::ParseInvitation(text);
    if (!invitation) {
        join_.ShowStatus(QStringLiteral("Dit is geen uitnodiging voor Vakora Straatrijk. Plak de hele regel die je "
                                        "kreeg, vanaf \"vakora-straatrijk:\"."),
                         true);
        return;
    }
    net::JoinOptions options;
    options.link = join_.Link();
    options.invitation = *invitation;
    options.name = JoinerName(settings_, joinName_->text(), join_.Address());
    // The number MakeJoinTab stored with the entry: 0 for any free seat, else the seat itself.
    options.seat = joinSeat_->currentData().toInt();
    join_.ShowStatus(QStringLiteral("Verbinden met de server…"));
    std::string reason;
    connecting_ = true;
    const bool joined = actions_.join && actions_.join(options, reason);
    // Must be reset before done below, whose finished signal would otherwise call cancel on the
    // game just joined.
    connecting_ = false;
    if (!joined) {
        join_.ShowStatus(reason.empty() ? QStringLiteral("Meedoen is niet gelukt.") : QString::fromStdString(reason),
                         true);
        return;
    }
    Remember(join_, OnlineRole::Join);
    join_.ShowStatus({});
    // Emits finished, which also stops follow_, and gives the caller JoinedResult to tell a join
    // from a plain close.
    done(JoinedResult);
}

} // namespace vakora::ui
