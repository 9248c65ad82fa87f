// The online dialog's two tabs, to invite and to join, as they are laid out.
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
// Shared by the two buttons that start a game, so that both tabs look alike.
constexpr QSize ActionButtonSize{170, 25};
// Well above any real invitation.
constexpr int MaxInvitationLength = 256;

// Used for the invitation, the web link and the received invitation, so one length limit holds for
// all three.
QLineEdit* MakeInvitationField(QWidget* parent, const QString& name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    // QLineEdit cuts off whatever goes beyond this length.
    field->setMaxLength(MaxInvitationLength);
    return field;
}

PictureButton* MakeAction(QWidget* parent, const QString& name, const QString& caption, const QPixmap& glyph = {})
{
    auto* button = new PictureButton(parent, name, QRect(QPoint(), ActionButtonSize), caption, glyph);
    // The layout decides the position and would also stretch the button; the fixed size prevents
    // that.
    button->setFixedSize(ActionButtonSize);
    return button;
}

} // namespace

AccountFields OnlineDialog::MakeAccount(QWidget* tab, const QString& prefix)
{
    const AccountFields fields = AccountFields::Make(tab, prefix);
    // fields is captured by value, as this local is gone when the signal comes. The signal fires
    // on Enter or when the field loses focus, not at each key, so the keyring is not asked for
    // half an address.
    connect(fields.address, &QLineEdit::editingFinished, this, [this, fields] { AskPassword(fields); });
    return fields;
}

QWidget* OnlineDialog::MakeHostTab()
{
    // Made without a parent: addTab in the constructor takes the widget over.
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("HostTab"));
    // Must come first, since the form and the status label placed below belong to host_.
    host_ = MakeAccount(tab, QStringLiteral("Host"));

    remoteSeats_ = new QLabel(tab);
    remoteSeats_->setObjectName(QStringLiteral("RemoteSeats"));
    // Player names are shown here, and plain text keeps any markup in a name from being
    // interpreted.
    remoteSeats_->setTextFormat(Qt::PlainText);
    remoteSeats_->setWordWrap(true);
    hostButton_ = MakeAction(tab, QStringLiteral("HostButton"), QStringLiteral("&Uitnodiging maken"),
                             StandardGlyph(QStyle::SP_DialogOkButton));
    connect(hostButton_, &QPushButton::clicked, this, &OnlineDialog::StartHosting);

    invitation_ = MakeInvitationField(tab, QStringLiteral("Invitation"));
    // The text can still be selected and copied by hand.
    invitation_->setReadOnly(true);
    invitation_->setPlaceholderText(QStringLiteral("verschijnt hier zodra het spel open is"));
    copyButton_ = new PictureButton(tab, QStringLiteral("CopyButton"), {0, 0, 80, 25}, QStringLiteral("&Kopiëren"), {});
    copyButton_->setFixedSize(80, 25);
    // There is nothing to copy yet; ShowHosting enables the button once a session exists.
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
    // The box starts unticked and sends no toggled signal for that, so the starting state is set
    // by hand. From then on the connection below keeps the fields in step with the box.
    for (QLineEdit* field : {webPage_, webSocket_})
        field->setEnabled(false);
    connect(guests_, &QCheckBox::toggled, this, [this](bool on) {
        webPage_->setEnabled(on);
        webSocket_->setEnabled(on);
    });

    // The account's rows are already in this form; the rows added here follow them.
    QFormLayout* form = host_.Form();
    form->addRow(QStringLiteral("Op afstand:"), remoteSeats_);
    form->addRow(QString(), guests_);
    form->addRow(QStringLiteral("Webpagina:"), webPage_);
    form->addRow(QStringLiteral("WebSocket:"), webSocket_);
    // Puts the copy button beside the field it copies from.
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
    // Made along with the account fields, but placed here, below everything it reports on.
    layout->addWidget(host_.status);
    // Takes up the spare height, so the rows stay together at the top.
    layout->addStretch();
    return tab;
}

QWidget* OnlineDialog::MakeJoinTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("JoinTab"));
    // As in the host tab, the account comes first: its form, status label and tab order are used
    // below.
    join_ = MakeAccount(tab, QStringLiteral("Join"));

    received_ = MakeInvitationField(tab, QStringLiteral("JoinInvitation"));
    received_->setPlaceholderText(QStringLiteral("vakora-straatrijk:…"));
    joinButton_ = MakeAction(tab, QStringLiteral("JoinButton"), QStringLiteral("&Meedoen"),
                             StandardGlyph(QStyle::SP_DialogOkButton));
    connect(joinButton_, &QPushButton::clicked, this, &OnlineDialog::StartJoining);

    joinName_ = new QLineEdit(tab);
    joinName_->setObjectName(QStringLiteral("JoinName"));
    // Limits typing to the longest name the net code names, so a player sees the limit while
    // typing.
    joinName_->setMaxLength(static_cast<int>(net::MaxPlayerName));
    joinName_->setPlaceholderText(QStringLiteral("de naam van je account"));
    joinSeat_ = new QComboBox(tab);
    joinSeat_->setObjectName(QStringLiteral("JoinSeat"));
    // The number stored with each entry is what StartJoining reads; 0 means no particular seat.
    joinSeat_->addItem(QStringLiteral("een vrije plaats"), 0);
    // Seat 1 is not offered. Text and stored number match: "plaats 3" carries 3.
    for (int seat = 2; seat <= MaxPlayers; ++seat)
        joinSeat_->addItem(QStringLiteral("plaats %1").arg(seat), seat);

    QFormLayout* form = join_.Form();
    // Rows count from 0, so this goes below the first three account rows. Each insertion pushes
    // the rest down: what was row 3 ends up as row 6 after all three. The numbers must therefore
    // rise in this order.
    form->insertRow(3, QStringLiteral("U&itnodiging:"), received_);
    form->insertRow(4, QStringLiteral("Je &naam:"), joinName_);
    form->insertRow(5, QStringLiteral("&Plaats:"), joinSeat_);
    // The fields in the order they show, the invitation too.
    QWidget::setTabOrder(join_.address, join_.password);
    // Each call links one pair, so the pairs have to follow on from each other; in another
    // sequence the chain would come out differently.
    QWidget::setTabOrder(join_.password, join_.server);
    QWidget::setTabOrder(join_.server, received_);
    QWidget::setTabOrder(received_, joinName_);
    QWidget::setTabOrder(joinName_, joinSeat_);
    // The remember box comes after the inserted rows, because they pushed it down in the form.
    QWidget::setTabOrder(joinSeat_, join_.remember);
    QWidget::setTabOrder(join_.remember, joinButton_);

    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(form);
    layout->addWidget(joinButton_, 0, Qt::AlignRight);
    layout->addWidget(join_.status);
    // Keeps the rows at the top, as in the host tab.
    layout->addStretch();
    return tab;
}

} // namespace vakora::ui
