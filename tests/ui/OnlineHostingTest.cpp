/*
 * Drives the hosting side of the online dialog from filled-in account fields to a seated player.
 * Pressing the host button calls back into the test, which builds the session and lends it to the
 * dialog by pointer. The invitation then travels from the dialog's field over the clipboard into a
 * second, joining session. Both sessions advance only while the wait loops pump them, and the
 * dialog's status text shows how far hosting has come.
 */
#include "HostSession.h"
#include "JoinSession.h"
#include "OnlineDialog.h"
#include "TestServer.h"
#include "PasswordStore.h"
#include "PictureButton.h"
#include "Preferences.h"
#include "SettingsLocation.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace vakora::testing {
namespace {

// The upper limit of each wait, in milliseconds; a wait ends as soon as its condition holds.
constexpr int PatienceMs = 15000;

std::string ServerAddress() { return net::testserver::Address(); }

// The dialog against the test server: the session it starts is pumped here,
// as the board pumps its own.
TEST(OnlineHostingTest, TheInvitationShownTakesAPlayerToTheRemoteSeat)
{
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString() + "/";
    // The temporary stream closes at the end of this statement, so the settings are on disk before
    // the dialog is built on them.
    std::ofstream(folder + PreferencesFileName) << "[Players]\nPlayers=2\n[Online]\nRemote2=1\n";
    // Declared before the dialog, so it is destroyed after it and the pointer handed out below
    // stays valid for the dialog's whole life. It is null until the host button is pressed.
    std::unique_ptr<net::HostSession> session;
    ui::OnlineActions actions{.host =
                                  [&](const net::HostOptions& options, std::string&) {
                                      session = std::make_unique<net::HostSession>(options, [] { return std::string(); });
                                      return true;
                                  },
                              .join = {},
                              .hosting = [&] { return session.get(); }};
    ui::OnlineDialog dialog(SettingsIn(folder), std::move(actions), QStringLiteral("vakora-straatrijk-test"));
    dialog.Passwords().SetPatience(500);
    // Returns at once, unlike exec(), so the test can go on to fill in the fields.
    dialog.open();
    const auto& fields = dialog.HostFields();
    fields.address->setText(QStringLiteral("host@localhost"));
    fields.password->setText(QStringLiteral("hostpw"));
    fields.server->setText(QString::fromStdString(ServerAddress()));
    dialog.HostButton()->click();
    ASSERT_NE(session, nullptr);
    EXPECT_FALSE(dialog.HostButton()->isEnabled()) << "one game at a time";

    const auto shows = [&](const char* text) {
        return QTest::qWaitFor(
            [&] {
                session->Pump();
                // A failed session ends the wait early too, so the caller checks Failed()
                // separately.
                return fields.status->text().contains(QString::fromUtf8(text)) || session->Failed();
            },
            PatienceMs);
    };
    ASSERT_TRUE(shows("Plaats 2: wacht op een speler")) << fields.status->text().toStdString();
    ASSERT_FALSE(session->Failed()) << session->ErrorText();

    const auto invitation = net::ParseInvitation(dialog.InvitationField()->text().toStdString());
    ASSERT_TRUE(invitation) << dialog.InvitationField()->text().toStdString();
    EXPECT_EQ(*invitation, session->Invite());
    dialog.CopyButton()->click();
    EXPECT_EQ(QApplication::clipboard()->text(), dialog.InvitationField()->text());
    EXPECT_TRUE(fields.status->text().endsWith(QStringLiteral("De uitnodiging staat op het klembord.")));

    // A friend comes with the copied line.
    net::JoinOptions join;
    join.link.address = "seat2@localhost";
    join.link.password = "seat2pw";
    join.link.server = ServerAddress();
    join.invitation = *net::ParseInvitation(QApplication::clipboard()->text().toStdString());
    join.name = "Bram";
    net::JoinSession joiner(join);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            joiner.Pump();
            session->Pump();
            // A refused or ended joiner also stops the wait; the checks on the status and seat
            // below tell the two outcomes apart.
            return fields.status->text().contains(QStringLiteral("Plaats 2: Bram")) || joiner.Ended() != net::JoinEnd::None;
        },
        PatienceMs))
        << fields.status->text().toStdString() << " / " << joiner.EndText();
    EXPECT_TRUE(fields.status->text().startsWith(QStringLiteral("Iedereen is er.")));
    EXPECT_EQ(joiner.Seat(), 2);
}

} // namespace
} // namespace vakora::testing
