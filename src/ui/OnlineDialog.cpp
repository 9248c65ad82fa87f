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
constexpr int FollowMs = 250;
constexpr QSize ActionButtonSize{170, 25};
// Well above any real invitation.
constexpr int MaxInvitationLength = 256;

QLineEdit* MakeInvitationField(QWidget* parent, const QString& name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaxLength(MaxInvitationLength);
    return field;
}

PictureButton* MakeAction(QWidget* parent, const QString& name, const QString& caption, const QPixmap& glyph = {})
{
    auto* button = new PictureButton(parent, name, QRect(QPoint(), ActionButtonSize), caption, glyph);
    button->setFixedSize(ActionButtonSize);
    return button;
}

// The name the host shows for this player: the one typed, else the first
// seat's name when it was given one, else the name part of the address.
std::string JoinerName(const SettingsLocation& settings, const QString& typed, const QString& address)
{
    if (!typed.trimmed().isEmpty())
        return typed.trimmed().toStdString();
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
        if (connecting_ && actions_.cancel)
            actions_.cancel();
    });
}

AccountFields OnlineDialog::MakeAccount(QWidget* tab, const QString& prefix)
{
    const AccountFields fields = AccountFields::Make(tab, prefix);
    connect(fields.address, &QLineEdit::editingFinished, this, [this, fields] { AskPassword(fields); });
    return fields;
}

QWidget* OnlineDialog::MakeHostTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("HostTab"));
    host_ = MakeAccount(tab, QStringLiteral("Host"));

    remoteSeats_ = new QLabel(tab);
    remoteSeats_->setObjectName(QStringLiteral("RemoteSeats"));
    remoteSeats_->setTextFormat(Qt::PlainText);
    remoteSeats_->setWordWrap(true);
    hostButton_ = MakeAction(tab, QStringLiteral("HostButton"), QStringLiteral("&Uitnodiging maken"),
                             StandardGlyph(QStyle::SP_DialogOkButton));
    connect(hostButton_, &QPushButton::clicked, this, &OnlineDialog::StartHosting);

    invitation_ = MakeInvitationField(tab, QStringLiteral("Invitation"));
    invitation_->setReadOnly(true);
    invitation_->setPlaceholderText(QStringLiteral("verschijnt hier zodra het spel open is"));
    copyButton_ = new PictureButton(tab, QStringLiteral("CopyButton"), {0, 0, 80, 25}, QStringLiteral("&Kopiëren"), {});
    copyButton_->setFixedSize(80, 25);
    copyButton_->setEnabled(false);
    connect(copyButton_, &QPushButton::clicked, this, &OnlineDialog::CopyInvitation);

    // Guests from a web browser need the server's WebSocket and a page to open.
    guests_ = new QCheckBox(QStringLiteral("Gasten via de browser toestaan"), tab);
    guests_->setObjectName(QStringLiteral("GuestsBox"));
    webPage_ = new QLineEdit(tab);
    webPage_->setObjectName(QStringLiteral("WebPage"));
    webPage_->setPlaceholderText(QStringLiteral("https://server:5281/files/index.html"));
    webSocket_ = new QLineEdit(tab);
    webSocket_->setObjectName(QStringLiteral("WebSocket"));
    webSocket_->setPlaceholderText(QStringLiteral("wss://server:5281/xmpp-websocket"));
    webInvitation_ = MakeInvitationField(tab, QStringLiteral("WebInvitation"));
    webInvitation_->setReadOnly(true);
    webInvitation_->setPlaceholderText(QStringLiteral("de link voor gasten in de browser"));
    for (QLineEdit* field : {webPage_, webSocket_})
        field->setEnabled(false);
    connect(guests_, &QCheckBox::toggled, this, [this](bool on) {
        webPage_->setEnabled(on);
        webSocket_->setEnabled(on);
    });

    QFormLayout* form = host_.Form();
    form->addRow(QStringLiteral("Op afstand:"), remoteSeats_);
    form->addRow(QString(), guests_);
    form->addRow(QStringLiteral("Webpagina:"), webPage_);
    form->addRow(QStringLiteral("WebSocket:"), webSocket_);
    auto* invitationRow = new QHBoxLayout;
    invitationRow->addWidget(invitation_);
    invitationRow->addWidget(copyButton_);

    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(form);
    layout->addWidget(hostButton_, 0, Qt::AlignRight);
    layout->addSpacing(6);
    layout->addWidget(new QLabel(QStringLiteral("Uitnodiging voor je medespelers:"), tab));
    layout->addLayout(invitationRow);
    layout->addWidget(webInvitation_);
    layout->addWidget(host_.status);
    layout->addStretch();
    return tab;
}

QWidget* OnlineDialog::MakeJoinTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("JoinTab"));
    join_ = MakeAccount(tab, QStringLiteral("Join"));

    received_ = MakeInvitationField(tab, QStringLiteral("JoinInvitation"));
    received_->setPlaceholderText(QStringLiteral("vakora-straatrijk:…"));
    joinButton_ = MakeAction(tab, QStringLiteral("JoinButton"), QStringLiteral("&Meedoen"),
                             StandardGlyph(QStyle::SP_DialogOkButton));
    connect(joinButton_, &QPushButton::clicked, this, &OnlineDialog::StartJoining);

    joinName_ = new QLineEdit(tab);
    joinName_->setObjectName(QStringLiteral("JoinName"));
    joinName_->setMaxLength(static_cast<int>(net::MaxPlayerName));
    joinName_->setPlaceholderText(QStringLiteral("de naam van je account"));
    joinSeat_ = new QComboBox(tab);
    joinSeat_->setObjectName(QStringLiteral("JoinSeat"));
    joinSeat_->addItem(QStringLiteral("een vrije plaats"), 0);
    for (int seat = 2; seat <= MaxPlayers; ++seat)
        joinSeat_->addItem(QStringLiteral("plaats %1").arg(seat), seat);

    QFormLayout* form = join_.Form();
    form->insertRow(3, QStringLiteral("U&itnodiging:"), received_);
    form->insertRow(4, QStringLiteral("Je &naam:"), joinName_);
    form->insertRow(5, QStringLiteral("&Plaats:"), joinSeat_);
    // The fields in the order they show, the invitation too.
    QWidget::setTabOrder(join_.address, join_.password);
    QWidget::setTabOrder(join_.password, join_.server);
    QWidget::setTabOrder(join_.server, received_);
    QWidget::setTabOrder(received_, joinName_);
    QWidget::setTabOrder(joinName_, joinSeat_);
    QWidget::setTabOrder(joinSeat_, join_.remember);
    QWidget::setTabOrder(join_.remember, joinButton_);

    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(form);
    layout->addWidget(joinButton_, 0, Qt::AlignRight);
    layout->addWidget(join_.status);
    layout->addStretch();
    return tab;
}

void OnlineDialog::BeforeShowing()
{
    for (auto [fields, role] : {std::pair{&host_, OnlineRole::Host}, std::pair{&join_, OnlineRole::Join}}) {
        if (fields->address->text().isEmpty())
            fields->Fill(ReadOnlineAccount(settings_, role));
        if (fields->password->text().isEmpty())
            AskPassword(*fields);
    }
    // Without the keyring's module the game is played all the same; only
    // the password must be typed each time.
    if (const QString fault = passwords_->Fault(); !fault.isEmpty()) {
        for (const AccountFields* fields : {&host_, &join_}) {
            fields->remember->setChecked(false);
            fields->remember->setEnabled(false);
            fields->ShowStatus(fault, true);
        }
    }
    remoteSeats_->setText(RemoteSeatsText());
    ShowHosting();
}

void OnlineDialog::AskPassword(const AccountFields& fields)
{
    const QString address = fields.Address();
    if (!IsChatAddress(address.toStdString()) || !fields.password->text().isEmpty())
        return;
    passwords_->Read(address, [this, fields, address](const QString& password) {
        // Only for the address it was asked for, and never over what was typed meanwhile.
        if (password.isEmpty() || fields.Address() != address || !fields.password->text().isEmpty())
            return;
        fields.password->setText(password);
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
        kept_.insert(fields.Address());
    } else if (kept_.remove(fields.Address())) {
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
        hostedPage_ = page.empty() ? "https://" + domain + ":5281/files/index.html" : page;
        if (!net::IsAllowedWebSocket(options.webSocket)) {
            host_.ShowStatus(QStringLiteral("Het WebSocket-adres moet met wss:// beginnen."), true);
            return;
        }
    }
    host_.ShowStatus(QStringLiteral("Verbinden met de server…"));
    // Every reason shows here, in the dialog, not in a box over it.
    std::string reason;
    connecting_ = true;
    const bool hosting = actions_.host && actions_.host(options, reason);
    connecting_ = false;
    if (!hosting) {
        host_.ShowStatus(reason.empty() ? QStringLiteral("Het spel kon niet worden geopend.")
                                        : QString::fromStdString(reason),
                         true);
        return;
    }
    Remember(host_, OnlineRole::Host);
    ShowHosting();
}

void OnlineDialog::ShowHosting()
{
    const net::HostSession* session = actions_.hosting ? actions_.hosting() : nullptr;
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
        copied_ = false;
    }
    if (session->Failed()) {
        host_.ShowStatus(QString::fromStdString(session->ErrorText()), true);
        follow_.stop();
        return;
    }
    if (isVisible() && !follow_.isActive())
        follow_.start();
    if (!session->Open()) {
        host_.ShowStatus(QStringLiteral("Verbinden met de server…"));
        return;
    }
    QStringList lines{session->AllSeated() ? QStringLiteral("Iedereen is er. Sluit dit venster en speel.")
                                           : QStringLiteral("Het spel is open. Stuur de uitnodiging naar je medespelers.")};
    for (int seat = 2; seat <= MaxPlayers; ++seat) {
        if (session->Kind(seat) != net::SeatKind::Remote)
            continue;
        const QString name = QString::fromStdString(session->PlayerName(seat));
        if (name.isEmpty())
            lines << QStringLiteral("Plaats %1: wacht op een speler").arg(seat);
        else
            lines << QStringLiteral("Plaats %1: %2%3").arg(seat).arg(name, session->Present(seat) ? QString()
                                                                                              : QStringLiteral(" (weg)"));
    }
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
    options.seat = joinSeat_->currentData().toInt();
    join_.ShowStatus(QStringLiteral("Verbinden met de server…"));
    std::string reason;
    connecting_ = true;
    const bool joined = actions_.join && actions_.join(options, reason);
    connecting_ = false;
    if (!joined) {
        join_.ShowStatus(reason.empty() ? QStringLiteral("Meedoen is niet gelukt.") : QString::fromStdString(reason),
                         true);
        return;
    }
    Remember(join_, OnlineRole::Join);
    join_.ShowStatus({});
    done(JoinedResult);
}

} // namespace vakora::ui
