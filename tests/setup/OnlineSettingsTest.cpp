/*
 * Checks which settings make a seat remote, how the online accounts are stored, and what counts as
 * a chat address. Each test writes a preferences file in a temporary folder and reads it through
 * the same functions the settings use. Doubtful content reads as the plain choice: a seat that is
 * not remote, or an empty address.
 */
#include "Preferences.h"
#include "SettingsLocation.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace vakora {
namespace {

using testing::TempFolder;

// The second, empty part means there is no fallback file, so the file in dir alone decides.
SettingsLocation In(const TempFolder& dir) { return {dir.Path(PreferencesFileName), {}}; }

TEST(OnlineSettingsTest, OnlyAStoredOneMakesASeatRemoteAndNeverTheFirst)
{
    // Only the value 1 turns a seat remote, with blanks around it ignored; "2", "ja" and "1x" do
    // not. The key must stand in [Online] and carry the seat's own number, and seat 1 stays local
    // even when its key says 1.
    const struct {
        const char* text; // the whole file
        int seat;
        bool remote;
    } cases[] = {
        {"", 2, false},
        {"[Computer]\nplayer2=1\n", 2, false},
        {"[Online]\nRemote2=1\n", 2, true},
        {"[Online]\nRemote3= 1 \n", 3, true},
        {"[Online]\nRemote2=0\n", 2, false},
        {"[Online]\nRemote2=ja\n", 2, false},
        {"[Online]\nRemote2=2\n", 2, false},
        {"[Online]\nRemote2=\n", 2, false},
        {"[Online]\nRemote4=1x\n", 4, false},
        {"[Online]\nRemote2=1\n", 3, false},
        {"[Online]\nRemote1=1\n", 1, false},
        {"[Remote]\nRemote2=1\n", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " seat " + std::to_string(c.seat));
        TempFolder dir;
        dir.Write(PreferencesFileName, c.text);
        EXPECT_EQ(ReadSeatIsRemote(In(dir), c.seat), c.remote);
    }
}

TEST(OnlineSettingsTest, WrittenSeatsAndAccountsReadBackAndKeepTheRest)
{
    TempFolder dir;
    const std::string before = "[Players]\nPlayers=3\n[Computer]\nplayer2=1\n";
    dir.Write(PreferencesFileName, before);
    // The first write makes the [Online] section below the existing text, and the later ones add
    // their keys to it in the order of the calls.
    WriteSeatIsRemote(In(dir), 3, true);
    WriteOnlineAccount(In(dir), OnlineRole::Host, {"anna@voorbeeld.nl", "xmpp.voorbeeld.nl:5223"});
    // An empty server is stored as a key without a value, not left out.
    WriteOnlineAccount(In(dir), OnlineRole::Join, {"bram@elders.org", ""});
    EXPECT_EQ(dir.Read(PreferencesFileName),
              before + "[Online]\nRemote3=1\nHostAddress=anna@voorbeeld.nl\nHostServer=xmpp.voorbeeld.nl:5223\n"
                       "JoinAddress=bram@elders.org\nJoinServer=\n");
    EXPECT_TRUE(ReadSeatIsRemote(In(dir), 3));
    EXPECT_TRUE(ReadSeatIsComputer(In(dir), 2)) << "the computer's seats are untouched";
    const OnlineAccount host = ReadOnlineAccount(In(dir), OnlineRole::Host);
    EXPECT_EQ(host.address, "anna@voorbeeld.nl");
    EXPECT_EQ(host.server, "xmpp.voorbeeld.nl:5223");
    EXPECT_EQ(ReadOnlineAccount(In(dir), OnlineRole::Join).address, "bram@elders.org");

    // Switching a seat back must overrule the stored 1.
    WriteSeatIsRemote(In(dir), 3, false);
    EXPECT_FALSE(ReadSeatIsRemote(In(dir), 3));
}

TEST(OnlineSettingsTest, AnAddressIsANameAndADomain)
{
    // Exactly one @ with text on both sides, and no empty part between dots in the domain. A port
    // or a part after a slash is refused, while letters beyond ASCII are allowed.
    const struct {
        const char* address;
        bool fit;
    } cases[] = {
        {"anna@voorbeeld.nl", true},   {"a.b-c_d+e@xmpp.voorbeeld.nl", true}, {"host@localhost", true},
        {"anna@127.0.0.1", true},      {"jörg@bücher.de", true},              {"", false},
        {"anna", false},               {"@voorbeeld.nl", false},              {"anna@", false},
        {"anna@@voorbeeld.nl", false}, {"an@na@voorbeeld.nl", false},         {"anna@voorbeeld.nl/thuis", false},
        {"an na@voorbeeld.nl", false}, {"anna@voor beeld.nl", false},         {"anna@.nl", false},
        {"anna@voorbeeld.", false},    {"anna@voorbeeld..nl", false},         {"an<na>@voorbeeld.nl", false},
        {"anna:x@voorbeeld.nl", false}, {"anna@voorbeeld.nl:5222", false},    {"anna\t@voorbeeld.nl", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(IsChatAddress(c.address), c.fit);
        // What is no address in the file reads as none.
        TempFolder dir;
        dir.Write(PreferencesFileName, std::string("[Online]\nJoinAddress=") + c.address + "\n");
        // Reading applies the same test as IsChatAddress, so a line edited by hand cannot bring in
        // an address that the check would refuse.
        EXPECT_EQ(ReadOnlineAccount(In(dir), OnlineRole::Join).address, c.fit ? c.address : "");
    }
}

} // namespace
} // namespace vakora
