/*
 * Creates the login fields of a tab, lays them out, and converts between their contents and the
 * account and link structures. Make comes first, as the other methods use its widget pointers
 * without testing them. Fault is the check to make before Account or Link, which pass on what was
 * typed without judging it.
 */
#include "AccountFields.h"

#include "ServerAddress.h"
#include "XmppLink.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace vakora::ui {

namespace {
// Well above any real address, password or server, so that a slip of the
// clipboard cannot fill a field with a whole document.
constexpr int MaxFieldLength = 256;

QLineEdit* MakeField(QWidget* parent, const QString& name, const QString& hint = {})
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaxLength(MaxFieldLength);
    field->setPlaceholderText(hint);
    return field;
}

std::string Trimmed(const QLineEdit* field) { return field->text().trimmed().toStdString(); }
} // namespace

// The tab is the parent of each widget and deletes it, so copies of the returned struct share the
// same widgets and must not be used after the tab is gone.
AccountFields AccountFields::Make(QWidget* tab, const QString& prefix)
{
    AccountFields fields;
    fields.address = MakeField(tab, prefix + QStringLiteral("Address"), QStringLiteral("naam@voorbeeld.nl"));
    fields.password = MakeField(tab, prefix + QStringLiteral("Password"));
    fields.password->setEchoMode(QLineEdit::Password);
    fields.server = MakeField(tab, prefix + QStringLiteral("Server"), QStringLiteral("server of server:poort"));
    fields.remember = new QCheckBox(QStringLiteral("Wachtwoord &onthouden"), tab);
    fields.remember->setObjectName(prefix + QStringLiteral("Remember"));
    fields.status = new QLabel(tab);
    fields.status->setObjectName(prefix + QStringLiteral("Status"));
    // Plain text keeps markup in a message from being interpreted.
    fields.status->setTextFormat(Qt::PlainText);
    fields.status->setWordWrap(true);
    fields.status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for three lines from the start, so that a short message that wraps does not push the
    // layout around.
    fields.status->setMinimumHeight(3 * fields.status->fontMetrics().lineSpacing());
    return fields;
}

// The layout has no parent yet, so the caller must install it or add it to another. status is not
// in it and has to be placed separately.
QFormLayout* AccountFields::Form() const
{
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(QStringLiteral("&XMPP-adres:"), address);
    form->addRow(QStringLiteral("&Wachtwoord:"), password);
    form->addRow(QStringLiteral("&Server (optioneel):"), server);
    form->addRow(QString(), remember);
    return form;
}

// Leaves the password and the remember box as they are.
void AccountFields::Fill(const OnlineAccount& stored) const
{
    address->setText(QString::fromStdString(stored.address));
    const QString wanted = QString::fromStdString(stored.server).trimmed();
    server->setText(net::ParseServerAddress(wanted.toStdString()) ? wanted : QString());
}

QString AccountFields::Address() const { return address->text().trimmed(); }

OnlineAccount AccountFields::Account() const { return {Trimmed(address), Trimmed(server)}; }

net::LinkOptions AccountFields::Link() const
{
    net::LinkOptions link;
    link.address = Trimmed(address);
    // Not trimmed, unlike the other two, because blanks can be part of a password.
    link.password = password->text().toStdString();
    link.server = Trimmed(server);
    return link;
}

// Tests the fields from top to bottom, so the player hears of one fault at a time. An empty server
// passes, being optional.
QString AccountFields::Fault() const
{
    if (Address().isEmpty())
        return QStringLiteral("Vul je XMPP-adres in, zoals naam@voorbeeld.nl.");
    if (!IsChatAddress(Address().toStdString()))
        return QStringLiteral("\"%1\" is geen XMPP-adres. Schrijf het als naam@domein.").arg(Address());
    if (password->text().isEmpty())
        return QStringLiteral("Vul je wachtwoord in.");
    if (const std::string wanted = Trimmed(server); !wanted.empty() && !net::ParseServerAddress(wanted))
        return QStringLiteral("De server is niet goed. Schrijf hem als server of server:poort, of laat het veld leeg.");
    return {};
}

void AccountFields::ShowStatus(const QString& text, bool error) const
{
    status->setText(text);
    // An empty style sheet removes the red of an earlier error.
    status->setStyleSheet(error ? QStringLiteral("color: #b00000;") : QString());
}

} // namespace vakora::ui
