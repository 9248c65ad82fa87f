#include "OnlineDialog.h"

#include "GameState.h"
#include "HostSession.h"
#include "JoinSession.h"
#include "PasswordStore.h"
#include "PictureButton.h"
#include "ServerDial.h"

#include <QApplication>
#include <QCheckBox>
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
// Bounds well above any real address, password or invitation, so that a
// slip of the clipboard cannot fill a field with a whole document.
constexpr int MaxAddressLength = 256;
constexpr int MaxPasswordLength = 256;
constexpr int MaxInvitationLength = 256;
constexpr QSize ActionButtonSize{170, 25};

QLineEdit* MakeField(QWidget* parent, const QString& name, int maxLength)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaxLength(maxLength);
    return field;
}

PictureButton* MakeAction(QWidget* parent, const QString& name, const QString& caption, const QPixmap& glyph = {})
{
    auto* button = new PictureButton(parent, name, QRect(QPoint(), ActionButtonSize), caption, glyph);
    button->setFixedSize(ActionButtonSize);
    return button;
}

QLabel* MakeStatus(QWidget* parent, const QString& name)
{
    auto* status = new QLabel(parent);
    status->setObjectName(name);
    status->setTextFormat(Qt::PlainText);
    status->setWordWrap(true);
    status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status->setMinimumHeight(3 * status->fontMetrics().lineSpacing());
    return status;
}

std::string Trimmed(const QLineEdit* field) { return field->text().trimmed().toStdString(); }

net::LinkOptions LinkOf(const OnlineDialog::Account& fields)
{
    net::LinkOptions link;
    link.address = Trimmed(fields.address);
    link.password = fields.password->text().toStdString();
    link.server = Trimmed(fields.server);
    return link;
}

// The name the host shows for this player: the first seat's name when it was
// given one, else the name part of the address.
std::string JoinerName(const SettingsLocation& settings, const QString& address)
{
    const std::string name = ReadPlayerName(settings, 1);
    if (!name.empty() && name != DefaultPlayerName(1))
        return name;
    return address.section(u'@', 0, 0).toStdString();
}


bool IsChatAddress(const QString& address) { return vakora::IsChatAddress(address.toStdString()); }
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
}

OnlineDialog::Account OnlineDialog::MakeAccount(QWidget* tab, const QString& prefix)
{
    Account fields;
    fields.address = MakeField(tab, prefix + QStringLiteral("Address"), MaxAddressLength);
    fields.address->setPlaceholderText(QStringLiteral("naam@voorbeeld.nl"));
    fields.password = MakeField(tab, prefix + QStringLiteral("Password"), MaxPasswordLength);
    fields.password->setEchoMode(QLineEdit::Password);
    fields.server = MakeField(tab, prefix + QStringLiteral("Server"), MaxAddressLength);
    fields.server->setPlaceholderText(QStringLiteral("server of server:poort"));
    fields.remember = new QCheckBox(QStringLiteral("Wachtwoord &onthouden"), tab);
    fields.remember->setObjectName(prefix + QStringLiteral("Remember"));
    fields.status = MakeStatus(tab, prefix + QStringLiteral("Status"));
    connect(fields.address, &QLineEdit::editingFinished, this, [this, fields] { AskPassword(fields); });
    return fields;
}

namespace {
QFormLayout* AccountForm(const OnlineDialog::Account& fields)
{
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(QStringLiteral("&XMPP-adres:"), fields.address);
    form->addRow(QStringLiteral("&Wachtwoord:"), fields.password);
    form->addRow(QStringLiteral("&Server (optioneel):"), fields.server);
    form->addRow(QString(), fields.remember);
    return form;
}
} // namespace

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

    invitation_ = MakeField(tab, QStringLiteral("Invitation"), MaxInvitationLength);
    invitation_->setReadOnly(true);
    invitation_->setPlaceholderText(QStringLiteral("verschijnt hier zodra het spel open is"));
    copyButton_ = new PictureButton(tab, QStringLiteral("CopyButton"), {0, 0, 80, 25}, QStringLiteral("&Kopiëren"), {});
    copyButton_->setFixedSize(80, 25);
    copyButton_->setEnabled(false);
    connect(copyButton_, &QPushButton::clicked, this, &OnlineDialog::CopyInvitation);

    QFormLayout* form = AccountForm(host_);
    form->addRow(QStringLiteral("Op afstand:"), remoteSeats_);
    auto* invitationRow = new QHBoxLayout;
    invitationRow->addWidget(invitation_);
    invitationRow->addWidget(copyButton_);

    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(form);
    layout->addWidget(hostButton_, 0, Qt::AlignRight);
    layout->addSpacing(6);
    layout->addWidget(new QLabel(QStringLiteral("Uitnodiging voor je medespelers:"), tab));
    layout->addLayout(invitationRow);
    layout->addWidget(host_.status);
    layout->addStretch();
    return tab;
}

QWidget* OnlineDialog::MakeJoinTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("JoinTab"));
    join_ = MakeAccount(tab, QStringLiteral("Join"));

    received_ = MakeField(tab, QStringLiteral("JoinInvitation"), MaxInvitationLength);
    received_->setPlaceholderText(QStringLiteral("vakora-straatrijk:…"));
    joinButton_ = MakeAction(tab, QStringLiteral("JoinButton"), QStringLiteral("&Meedoen"),
                             StandardGlyph(QStyle::SP_DialogOkButton));
    connect(joinButton_, &QPushButton::clicked, this, &OnlineDialog::StartJoining);

    QFormLayout* form = AccountForm(join_);
    form->insertRow(3, QStringLiteral("U&itnodiging:"), received_);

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
            FillAccount(*fields, role);
        if (fields->password->text().isEmpty())
            AskPassword(*fields);
    }
    remoteSeats_->setText(RemoteSeatsText());
    ShowHosting();
}

void OnlineDialog::FillAccount(Account& fields, OnlineRole role)
{
    const OnlineAccount stored = ReadOnlineAccount(settings_, role);
    const QString server = QString::fromStdString(stored.server).trimmed();
    fields.address->setText(QString::fromStdString(stored.address));
    fields.server->setText(net::ParseServerAddress(server.toStdString()) ? server : QString());
}

void OnlineDialog::AskPassword(const Account& fields)
{
    const QString address = fields.address->text().trimmed();
    if (!IsChatAddress(address) || !fields.password->text().isEmpty())
        return;
    passwords_->Read(address, [fields, address](const QString& password) {
        // Only for the address it was asked for, and never over what was typed meanwhile.
        if (password.isEmpty() || fields.address->text().trimmed() != address || !fields.password->text().isEmpty())
            return;
        fields.password->setText(password);
        fields.remember->setChecked(true);
    });
}

QString OnlineDialog::CheckAccount(const Account& fields) const
{
    const QString address = fields.address->text().trimmed();
    if (address.isEmpty())
        return QStringLiteral("Vul je XMPP-adres in, zoals naam@voorbeeld.nl.");
    if (!IsChatAddress(address))
        return QStringLiteral("\"%1\" is geen XMPP-adres. Schrijf het als naam@domein.").arg(address);
    if (fields.password->text().isEmpty())
        return QStringLiteral("Vul je wachtwoord in.");
    const std::string server = Trimmed(fields.server);
    if (!server.empty() && !net::ParseServerAddress(server))
        return QStringLiteral("De server is niet goed. Schrijf hem als server of server:poort, of laat het veld leeg.");
    return {};
}

void OnlineDialog::Remember(const Account& fields, OnlineRole role)
{
    const QString address = fields.address->text().trimmed();
    if (fields.remember->isChecked())
        passwords_->Write(address, fields.password->text());
    else
        passwords_->Forget(address);
    try {
        WriteOnlineAccount(settings_, role, {address.toStdString(), Trimmed(fields.server)});
    } catch (const std::exception& e) {
        // The game goes on; only the fields will be empty next time.
        ShowStatus(fields, QString::fromStdString(e.what()) + QLatin1Char('.'), true);
    }
}

void OnlineDialog::ShowStatus(const Account& fields, const QString& text, bool error)
{
    fields.status->setText(text);
    fields.status->setStyleSheet(error ? QStringLiteral("color: #b00000;") : QString());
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
        return QStringLiteral("nog geen plaats; kies die bij Preferences");
    return seats.join(QStringLiteral(", "));
}

void OnlineDialog::StartHosting()
{
    if (const QString fault = CheckAccount(host_); !fault.isEmpty()) {
        ShowStatus(host_, fault, true);
        return;
    }
    net::HostOptions options;
    options.link = LinkOf(host_);
    options.players = ReadPlayerCount(settings_);
    bool anyRemote = false;
    for (int seat = 1; seat <= options.players; ++seat) {
        options.remote[static_cast<std::size_t>(seat - 1)] = ReadSeatIsRemote(settings_, seat);
        anyRemote = anyRemote || ReadSeatIsRemote(settings_, seat);
    }
    if (!anyRemote) {
        ShowStatus(host_,
                   QStringLiteral("Geen speler op afstand. Kies bij Preferences \"Op afstand\" voor de plaatsen "
                                  "van je medespelers."),
                   true);
        return;
    }
    ShowStatus(host_, QStringLiteral("Verbinden met de server…"));
    if (!actions_.host || !actions_.host(options)) {
        ShowStatus(host_, QStringLiteral("Het spel kon niet worden geopend."), true);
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
        follow_.stop();
        return;
    }
    invitation_->setText(QString::fromStdString(net::InvitationText(session->Invite())));
    if (session->Failed()) {
        ShowStatus(host_, QString::fromStdString(session->ErrorText()), true);
        follow_.stop();
        return;
    }
    if (isVisible() && !follow_.isActive())
        follow_.start();
    if (!session->Open()) {
        ShowStatus(host_, QStringLiteral("Verbinden met de server…"));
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
    ShowStatus(host_, lines.join(QLatin1Char('\n')));
}

void OnlineDialog::CopyInvitation()
{
    if (invitation_->text().isEmpty())
        return;
    QApplication::clipboard()->setText(invitation_->text());
    ShowStatus(host_, QStringLiteral("De uitnodiging staat op het klembord."));
}

void OnlineDialog::StartJoining()
{
    if (const QString fault = CheckAccount(join_); !fault.isEmpty()) {
        ShowStatus(join_, fault, true);
        return;
    }
    const std::string text = received_->text().toStdString();
    if (received_->text().trimmed().isEmpty()) {
        ShowStatus(join_, QStringLiteral("Plak de uitnodiging die je van de gastheer kreeg."), true);
        return;
    }
    const auto invitation = net::ParseInvitation(text);
    if (!invitation) {
        ShowStatus(join_,
                   QStringLiteral("Dit is geen uitnodiging voor Vakora Straatrijk. Plak de hele regel die je "
                                  "kreeg, vanaf \"vakora-straatrijk:\"."),
                   true);
        return;
    }
    net::JoinOptions options;
    options.link = LinkOf(join_);
    options.invitation = *invitation;
    options.name = JoinerName(settings_, join_.address->text().trimmed());
    ShowStatus(join_, QStringLiteral("Verbinden met de server…"));
    if (!actions_.join || !actions_.join(options)) {
        ShowStatus(join_, QStringLiteral("Meedoen is niet gelukt."), true);
        return;
    }
    Remember(join_, OnlineRole::Join);
    ShowStatus(join_, {});
    done(JoinedResult);
}

} // namespace vakora::ui
