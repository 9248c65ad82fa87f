/*
 * Drives the dialog in which a player invites others to a game or joins one, and checks what it
 * starts, what it shows and what it leaves on disk. A test writes the settings with Store, opens a
 * dialog on them with MakeDialog, fills in the fields and clicks. The dialog then calls the host
 * or join action, which records the options in the fixture and answers with starts and refusal.
 * Tests that run several cases share those records between dialogs, so they either clear them or
 * rely on none being set. The password store is also tried on its own, and the last test reaches
 * the dialog through the board's menu.
 */
#include "HostSession.h"
#include "JoinSession.h"
#include "OnlineDialog.h"
#include "PasswordStore.h"
#include "PictureButton.h"
#include "Preferences.h"
#include "UiFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

namespace vakora::testing {
namespace {

// Doubles as the QSettings organization name when the tests look for entries that the keyring
// library wrote outside a keyring.
constexpr const char* TestService = "vakora-straatrijk-test";
// Long and distinctive, so that finding it in the stored files can only mean the password was
// written there; a short one such as "pw" could turn up by chance.
const QString Secret = QStringLiteral("geheim-wachtwoord-7Qz");

// A dialog on its own settings folder, its keyring entries apart from the
// game's, and a board that records what it was asked to start.
class OnlineDialogTest : public ::testing::Test {
protected:
    // Must stay the first member: folder and path are initialised from it in declaration order,
    // and it is destroyed after them, taking the files with it.
    QTemporaryDir dir;
    // The slash at the end is needed, because path is made by plain concatenation.
    std::string folder = dir.path().toStdString() + "/";
    std::string path = folder + PreferencesFileName;
    // Empty until the action runs, so a value means that the board was asked. It is filled even
    // when starts is false, and keeps its value from one dialog to the next until a test resets
    // it.
    std::optional<net::HostOptions> hosted;
    std::optional<net::JoinOptions> joined;
    bool starts = true; // what the board answers
    std::string refusal; // and why not, when it does not start

    ui::OnlineActions Actions()
    {
        // The lambdas hold this, so no dialog may outlive the fixture; the tests keep theirs in
        // local variables. The refusal is copied out whatever starts says, and hosting answers
        // null for a board with no hosted session.
        return {.host = [this](const net::HostOptions& o, std::string& why) { hosted = o; why = refusal; return starts; },
                .join = [this](const net::JoinOptions& o, std::string& why) { joined = o; why = refusal; return starts; },
                .hosting = [] { return nullptr; }};
    }
    // keyringFolder: where the keyring's module is looked for instead of beside the program.
    std::unique_ptr<ui::OnlineDialog> MakeDialog(const QString& keyringFolder = {})
    {
        auto dialog = std::make_unique<ui::OnlineDialog>(SettingsIn(folder), Actions(), QString::fromLatin1(TestService));
        // Set before open(), as is the module folder, so that whatever showing the dialog sets off
        // already works with these values.
        dialog->Passwords().SetPatience(500);
        if (!keyringFolder.isEmpty())
            dialog->Passwords().SetModuleFolder(keyringFolder);
        // Unlike exec(), open() returns at once, so the test itself can fill in fields and click
        // while the dialog shows.
        dialog->open();
        return dialog;
    }
    // Replaces the whole file. The stream is a temporary that closes at the end of the statement,
    // so the text is on disk before the next line makes a dialog.
    void Store(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    // Every file in the settings folder, and the library's own fallback.
    std::string AllStored() const
    {
        // Joins the contents without the file names. That is enough both to search for a password
        // and to notice that a stored text changed.
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return all;
    }
    // Sets all three fields, so an empty argument clears what a stored account had put there. The
    // remember box is left as it is.
    static void Fill(const ui::AccountFields& fields, const QString& address, const QString& password,
                     const QString& server)
    {
        fields.address->setText(address);
        fields.password->setText(password);
        fields.server->setText(server);
    }
};

std::string ValidInvitation()
{
    // Built by the same function that writes real invitations, so the tests need not spell out the
    // format.
    return net::InvitationText({.room = "straat-7", .service = "conference.localhost", .code = "abcdef0123456789XYZ"});
}

TEST_F(OnlineDialogTest, FaultsAreShownInTheDialogAndNothingStarts)
{
    // Seat 3 lies within the three players and is remote, so the hosting cases have a seat to
    // offer and can fail only on the field under test.
    Store("[Players]\nPlayers=3\n[Online]\nRemote3=1\n");
    // Taken before the first dialog exists, so it holds the settings alone and shows any account
    // that a failed try would save.
    const std::string before = AllStored();
    struct Case {
        const char* what;
        // Picks the tab: its fields, its button and the status line that must show the message.
        bool host;
        QString address, password, server;
        std::string invitation;
        const char* shown;
    };
    const QString fine = QStringLiteral("anna@voorbeeld.nl");
    // Each case has one fault and is otherwise fit to start. An invitation of two spaces counts as
    // none at all, while the first 30 characters of a valid one count as something that is no
    // invitation. An address with a resource, such as "/thuis", is refused although its name and
    // domain are fine.
    const Case cases[] = {
        {"no address", true, "", "pw", "", "", "Vul je XMPP-adres in"},
        {"no domain", true, "anna", "pw", "", "", "geen XMPP-adres"},
        {"a resource", false, "anna@voorbeeld.nl/thuis", "pw", "", ValidInvitation(), "geen XMPP-adres"},
        {"no password", true, fine, "", "", "", "Vul je wachtwoord in"},
        {"bad port", true, fine, "pw", "xmpp.voorbeeld.nl:poort", "", "De server is niet goed"},
        {"bad server", false, fine, "pw", "a b", ValidInvitation(), "De server is niet goed"},
        {"no invitation", false, fine, "pw", "", "  ", "Plak de uitnodiging"},
        {"not an invitation", false, fine, "pw", "", "https://voorbeeld.nl/spel", "geen uitnodiging"},
        {"a cut invitation", false, fine, "pw", "", ValidInvitation().substr(0, 30), "geen uitnodiging"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new dialog for each case, so a message left by the case before cannot pass for this
        // one's.
        auto dialog = MakeDialog();
        const auto& fields = c.host ? dialog->HostFields() : dialog->JoinFields();
        Fill(fields, c.address, c.password, c.server);
        dialog->ReceivedInvitation()->setText(QString::fromStdString(c.invitation));
        (c.host ? dialog->HostButton() : dialog->JoinButton())->click();
        EXPECT_TRUE(fields.status->text().contains(QString::fromUtf8(c.shown))) << fields.status->text().toStdString();
        EXPECT_TRUE(dialog->isVisible());
        // Neither record is cleared in this test, so a start in one case would fail the later ones
        // too.
        EXPECT_FALSE(hosted || joined) << "nothing was started";
        EXPECT_EQ(AllStored(), before) << "nothing was remembered";
    }

    // Valid fields, but no seat for a player elsewhere.
    Store("[Players]\nPlayers=2\n[Online]\nRemote3=1\n");
    // Remote3 is still set, but with two players seat 3 does not exist, so no remote seat is left.
    // The fields are in order, which leaves the seats as the only reason to refuse.
    auto dialog = MakeDialog();
    Fill(dialog->HostFields(), fine, QStringLiteral("pw"), {});
    dialog->HostButton()->click();
    EXPECT_TRUE(dialog->HostFields().status->text().contains(QStringLiteral("Geen speler op afstand")));
    EXPECT_FALSE(hosted);
}

// The board's reason for not starting shows in the dialog, which stays;
// and Tab walks the join tab in the order its fields show.
TEST_F(OnlineDialogTest, TheBoardsReasonShowsInTheDialogAndTabFollowsTheFields)
{
    // Seat 2 is remote and within the count, so hosting passes the dialog's own checks and gets as
    // far as asking the board.
    Store("[Players]\nPlayers=2\n[Online]\nRemote2=1\n");
    starts = false;
    refusal = "Er loopt al een spel met andere computers.";
    for (const bool host : {true, false}) {
        SCOPED_TRACE(host ? "hosting" : "joining");
        auto dialog = MakeDialog();
        const auto& fields = host ? dialog->HostFields() : dialog->JoinFields();
        Fill(fields, QStringLiteral("anna@voorbeeld.nl"), QStringLiteral("pw"), {});
        dialog->ReceivedInvitation()->setText(QString::fromStdString(ValidInvitation()));
        (host ? dialog->HostButton() : dialog->JoinButton())->click();
        // Compared whole, not by a part: the board's words must appear with nothing added.
        EXPECT_EQ(fields.status->text(), QString::fromStdString(refusal));
        EXPECT_TRUE(dialog->isVisible());
    }

    auto dialog = MakeDialog();
    // The join tab has to be in front, since a widget on a hidden page cannot take the focus.
    dialog->Tabs()->setCurrentIndex(1);
    const ui::AccountFields& join = dialog->JoinFields();
    // Tab skips disabled widgets, so this order also needs the remember box to be enabled.
    const std::vector<QWidget*> order = {join.address,         join.password,        join.server,
                                         dialog->ReceivedInvitation(), dialog->JoinName(), dialog->JoinSeat(),
                                         join.remember,        dialog->JoinButton()};
    // Without an active window QApplication::focusWidget() is null, and the key clicks below would
    // have no target.
    QApplication::setActiveWindow(dialog.get());
    join.address->setFocus(Qt::TabFocusReason);
    // Starts at 1 because the address already has the focus. Each key goes to the widget that
    // holds it at that moment, so one wrong step tends to fail the following ones as well.
    for (std::size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << "field " << i;
    }
}

TEST_F(OnlineDialogTest, HostingTakesTheSeatsFromPreferencesAndKeepsThePasswordOutOfFiles)
{
    // Seat 4 is beyond the count, and seat 1 is the host's own.
    Store("[Players]\nPlayers=3\n[Online]\nRemote1=1\nRemote2=1\nRemote4=1\n");
    auto dialog = MakeDialog();
    EXPECT_EQ(dialog->objectName(), QStringLiteral("OnlineDialog"));
    EXPECT_EQ(dialog->Tabs()->tabText(0), QStringLiteral("Uitnodigen"));
    EXPECT_EQ(dialog->Tabs()->tabText(1), QStringLiteral("Meedoen"));
    EXPECT_EQ(dialog->HostFields().password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog->RemoteSeats()->text(), QStringLiteral("Speler 2"));

    // The blanks around the address are there on purpose: it must be trimmed both in the options
    // and in the stored account.
    Fill(dialog->HostFields(), QStringLiteral(" anna@voorbeeld.nl "), Secret, QStringLiteral("127.0.0.1:5299"));
    // Asking to remember the password is what gives the file search below its point: even then it
    // may not land in the settings.
    dialog->HostFields().remember->setChecked(true);
    dialog->HostButton()->click();
    ASSERT_TRUE(hosted);
    EXPECT_EQ(hosted->link.address, "anna@voorbeeld.nl");
    EXPECT_EQ(hosted->link.password, Secret.toStdString());
    EXPECT_EQ(hosted->link.server, "127.0.0.1:5299");
    EXPECT_EQ(hosted->players, 3);
    // Indexed by seat minus one, so Remote2=1 sets element 1. Remote1 and Remote4 are dropped
    // although the settings have them on.
    EXPECT_EQ(hosted->remote, (std::array<bool, MaxPlayers>{false, true, false, false}));

    // Joining from the other tab, on another account.
    dialog->Tabs()->setCurrentIndex(1);
    Fill(dialog->JoinFields(), QStringLiteral("bram@elders.org"), Secret, {});
    // Blanks and a line break around the text, as pasting may bring along, must not spoil the
    // invitation.
    dialog->ReceivedInvitation()->setText(QStringLiteral("  %1\n").arg(QString::fromStdString(ValidInvitation())));
    dialog->JoinButton()->click();
    ASSERT_TRUE(joined);
    EXPECT_EQ(net::InvitationText(joined->invitation), ValidInvitation());
    EXPECT_EQ(joined->link.address, "bram@elders.org");
    EXPECT_EQ(joined->name, "bram");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), ui::OnlineDialog::JoinedResult);

    // Read back through the preferences, not the dialog, to show that each role keeps an account
    // of its own.
    const OnlineAccount host = ReadOnlineAccount(SettingsIn(folder), OnlineRole::Host);
    EXPECT_EQ(host.address, "anna@voorbeeld.nl");
    EXPECT_EQ(host.server, "127.0.0.1:5299");
    EXPECT_EQ(ReadOnlineAccount(SettingsIn(folder), OnlineRole::Join).address, "bram@elders.org");
    EXPECT_EQ(AllStored().find(Secret.toStdString()), std::string::npos) << AllStored();
    // Where the keyring library would have put it without a keyring.
    EXPECT_TRUE(QSettings(QString::fromLatin1(TestService)).allKeys().isEmpty());

    // The next showing has the accounts again; with no keyring, no password.
    auto again = MakeDialog();
    EXPECT_EQ(again->HostFields().address->text(), QStringLiteral("anna@voorbeeld.nl"));
    EXPECT_EQ(again->HostFields().server->text(), QStringLiteral("127.0.0.1:5299"));
    EXPECT_EQ(again->JoinFields().address->text(), QStringLiteral("bram@elders.org"));
    // The join account was used without a server, and must not pick up the one stored for hosting.
    EXPECT_TRUE(again->JoinFields().server->text().isEmpty());
}

TEST_F(OnlineDialogTest, GuestsFromABrowserNeedASecureWebSocket)
{
    Store("[Players]\nPlayers=2\n[Online]\nRemote2=1\n");
    struct Case {
        bool guests;
        QString webSocket;
        std::optional<std::string> hostedWith; // none: not hosted
    };
    const std::vector<Case> cases = {
        {false, {}, ""},
        {true, {}, "wss://voorbeeld.nl:5281/xmpp-websocket"},
        {true, QStringLiteral(" wss://chat.voorbeeld.nl/ws "), "wss://chat.voorbeeld.nl/ws"},
        {true, QStringLiteral("ws://127.0.0.1:5280/xmpp-websocket"), "ws://127.0.0.1:5280/xmpp-websocket"},
        {true, QStringLiteral("ws://voorbeeld.nl:5280/xmpp-websocket"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.webSocket.toStdString());
        // Without this the refused last case would still see the options of the case before it and
        // look hosted.
        hosted.reset();
        auto dialog = MakeDialog();
        EXPECT_EQ(dialog->GuestsBox()->text(), QStringLiteral("Gasten via de browser toestaan"));
        // Holds for every new dialog, also after a case that hosted with guests, so that choice
        // does not carry over.
        EXPECT_FALSE(dialog->WebSocketField()->isEnabled());
        Fill(dialog->HostFields(), QStringLiteral("anna@voorbeeld.nl"), Secret, {});
        dialog->GuestsBox()->setChecked(c.guests);
        EXPECT_EQ(dialog->WebSocketField()->isEnabled(), c.guests);
        dialog->WebSocketField()->setText(c.webSocket);
        dialog->HostButton()->click();
        // Has to be an ASSERT: past it, hosted being set means that hostedWith is set too, and may
        // be dereferenced.
        ASSERT_EQ(hosted.has_value(), c.hostedWith.has_value());
        if (hosted) {
            EXPECT_EQ(hosted->guests, c.guests);
            EXPECT_EQ(hosted->webSocket, *c.hostedWith);
        } else {
            EXPECT_EQ(dialog->HostFields().status->text(), QStringLiteral("Het WebSocket-adres moet met wss:// beginnen."));
        }
    }
}

TEST_F(OnlineDialogTest, AStoredServerThatIsNoneShowsEmpty)
{
    // The host's address lacks a domain and its server has a blank and no numeric port, so both
    // show empty. The join server is an IPv6 address in brackets with a port, which is valid and
    // must come back unchanged.
    Store("[Online]\nHostAddress=anna\nHostServer=a b:c\nJoinAddress=bram@elders.org\nJoinServer=[::1]:5222\n");
    auto dialog = MakeDialog();
    EXPECT_TRUE(dialog->HostFields().address->text().isEmpty());
    EXPECT_TRUE(dialog->HostFields().server->text().isEmpty());
    EXPECT_EQ(dialog->JoinFields().server->text(), QStringLiteral("[::1]:5222"));
}

TEST_F(OnlineDialogTest, WithoutAKeyringTheStoreAnswersEmptyAndKeepsNothing)
{
    ui::PasswordStore store(QString::fromLatin1(TestService));
    store.SetPatience(500);
    store.Write(QStringLiteral("anna@voorbeeld.nl"), Secret);
    std::optional<QString> found;
    store.Read(QStringLiteral("anna@voorbeeld.nl"), [&](const QString& password) { found = password; });
    // Callers may count on this order: Read returns first, and the callback runs from the event
    // loop, which qWaitFor below keeps going.
    EXPECT_FALSE(found) << "the answer comes later, never within the call";
    ASSERT_TRUE(QTest::qWaitFor([&] { return found.has_value(); }, 10000));
    if (!found->isEmpty()) {
        // A desktop with a keyring: it kept the password; leave nothing behind.
        EXPECT_EQ(*found, Secret);
        store.Forget(QStringLiteral("anna@voorbeeld.nl"));
    }
    EXPECT_TRUE(QSettings(QString::fromLatin1(TestService)).allKeys().isEmpty());
}

TEST_F(OnlineDialogTest, WithoutTheKeyringModuleTheDialogSaysSoAndStillPlays)
{
    Store("[Players]\nPlayers=2\n[Online]\nRemote2=1\nHostAddress=anna@voorbeeld.nl\n");
    QTemporaryDir junk;
    // Has the module's name but is no library, so it is found and then fails to load. That must
    // give another message than a folder without the file.
    std::ofstream(junk.filePath(QStringLiteral("vakora-keyring.so")).toStdString()) << "geen module\n";
    QTemporaryDir empty;
    const struct {
        const char* what;
        QString folder;
        const char* shown;
    } cases[] = {
        {"missing", empty.path() + QLatin1Char('/'), "de module vakora-keyring.so ontbreekt"},
        {"broken", junk.path() + QLatin1Char('/'), "de module vakora-keyring.so werkt niet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hosted.reset();
        auto dialog = MakeDialog(c.folder);
        for (const ui::AccountFields* fields : {&dialog->HostFields(), &dialog->JoinFields()}) {
            EXPECT_TRUE(fields->status->text().contains(QString::fromUtf8(c.shown))) << fields->status->text().toStdString();
            EXPECT_FALSE(fields->remember->isEnabled());
            EXPECT_FALSE(fields->remember->isChecked());
        }
        std::optional<QString> found;
        // The store must still answer without its module, and in the same way: later, with an
        // empty password, so a caller needs no separate path.
        dialog->Passwords().Read(QStringLiteral("anna@voorbeeld.nl"), [&](const QString& password) { found = password; });
        EXPECT_FALSE(found) << "the answer comes later, never within the call";
        ASSERT_TRUE(QTest::qWaitFor([&] { return found.has_value(); }, 1000));
        EXPECT_TRUE(found->isEmpty());

        // Only the password is typed; the address is already there from HostAddress in the
        // settings.
        dialog->HostFields().password->setText(Secret);
        dialog->HostButton()->click();
        ASSERT_TRUE(hosted) << "the game is played all the same";
        EXPECT_EQ(hosted->link.password, Secret.toStdString());
        EXPECT_EQ(AllStored().find(Secret.toStdString()), std::string::npos);
    }
}

TEST_F(BoardTest, TheFileMenuOpensTheOnlineDialog)
{
    auto* action = form.findChild<QAction*>(QStringLiteral("Online1"));
    ASSERT_NE(action, nullptr);
    action->trigger();
    ASSERT_EQ(modals.titles, (std::vector<std::string>{"Online spelen"}));
    // Checked before onlineDialog() is used below. The dialog also has to remain in the board's
    // windows after it was shown.
    ASSERT_NE(form.Windows().onlineDialog, nullptr);
    EXPECT_EQ(form.onlineDialog().objectName(), QStringLiteral("OnlineDialog"));
}

} // namespace
} // namespace vakora::testing
