// Reads any bytes as a game message, a step's fact and an invitation.
// Whatever is accepted must be written back in exactly one spelling that
// reads again to the same thing, or two copies of the game could disagree.
// A fact is also shown on a board, as a joiner shows the host's steps.
#include "FuzzCheck.h"
#include "Facts.h"
#include "Protocol.h"
#include "ViewMirror.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using namespace vakora::net;

namespace {

void CheckMessage(std::string_view bytes)
{
    const Decoded decoded = Decode(bytes);
    FUZZ_CHECK(decoded.message.has_value() == (decoded.fault == DecodeFault::None));
    FUZZ_CHECK(decoded.message || !decoded.reason.empty());
    if (!decoded.message)
        return;
    const std::string body = Encode(*decoded.message);
    // Only the order of the keys may differ from what was read.
    FUZZ_CHECK(body.size() == bytes.size());
    const Decoded again = Decode(body);
    FUZZ_CHECK(again.message && *again.message == *decoded.message);
}

// A board that takes every fact and keeps nothing but the pictures it made.
class NullView final : public vakora::View {
public:
    void ShowStreetName(int square, std::string_view) override { FUZZ_CHECK(square >= 1 && square <= vakora::SquareCount); }
    void ShowOwner(int square, std::int32_t owner) override
    {
        FUZZ_CHECK(square >= 1 && square <= vakora::SquareCount);
        FUZZ_CHECK(owner >= 0 && owner <= vakora::MortgagedBy(vakora::MaxPlayers));
    }
    void PutPawn(int player, const vakora::PawnPlace& place) override
    {
        FUZZ_CHECK(player >= 1 && player <= vakora::MaxPlayers);
        FUZZ_CHECK(place.queue >= 0 && place.queue <= vakora::MaxQueuePlace);
    }
    void ShowPawn(int, bool) override {}
    void ShowMoney(int player, std::int32_t, bool) override { FUZZ_CHECK(player >= 1 && player <= vakora::MaxPlayers); }
    void ShowSeated(int, bool) override {}
    std::string PlayerName(int) const override { return {}; }
    void SetPlayerName(int, std::string_view) override {}
    void ShowPhase(vakora::TurnPhase) override {}
    void SetDiceTimer(bool) override {}
    void ShowDice(int, int) override {}
    void ShowBanner(vakora::BannerKind, int seat) override { FUZZ_CHECK(seat >= 1 && seat <= vakora::MaxPlayers); }
    void Tell(const vakora::Notice&) override {}
    vakora::ModalResult Ask(const vakora::QuestionFacts&) override { return vakora::ModalResult::Ok; }
    void ShowDecided(const vakora::QuestionFacts& question, vakora::ModalResult) override
    {
        FUZZ_CHECK(question.square >= 0 && question.square <= vakora::SquareCount);
    }
    vakora::PictureHandle AddPicture(int square, vakora::Building, int house, std::string&) override
    {
        FUZZ_CHECK(square >= 1 && square <= vakora::SquareCount);
        FUZZ_CHECK(house >= 1 && house < vakora::HotelHouses);
        return ++pictures_;
    }
    void FreePicture(vakora::PictureHandle picture) override { FUZZ_CHECK(picture >= 1 && picture <= pictures_); }
    void ShowError(std::string_view) override {}
    void MoneyMoved(const vakora::Payment& payment) override
    {
        FUZZ_CHECK(payment.from >= vakora::BankAccount && payment.from <= vakora::PotAccount);
        FUZZ_CHECK(payment.to >= vakora::BankAccount && payment.to <= vakora::PotAccount);
        FUZZ_CHECK(payment.square >= 0 && payment.square <= vakora::SquareCount);
    }
    void Happened(const vakora::GameEvent& event) override
    {
        FUZZ_CHECK(event.player >= 0 && event.player <= vakora::MaxPlayers);
        FUZZ_CHECK(event.square >= 0 && event.square <= vakora::SquareCount);
    }

private:
    vakora::PictureHandle pictures_ = 0;
};

void CheckCall(std::string_view bytes)
{
    const std::optional<FactCall> call = DecodeCall(bytes);
    if (!call)
        return;
    FUZZ_CHECK(EncodeCall(call->name, call->args) == bytes);
    // A fact the table reads is written back as it came.
    const std::optional<Fact> fact = ReadFact(*call);
    if (fact)
        FUZZ_CHECK(WriteFact(*fact) == *call);
    NullView view;
    MirroredBoard board(view);
    FUZZ_CHECK(board.Apply(*call) == fact.has_value());
}

void CheckInvitation(std::string_view bytes)
{
    const std::optional<Invitation> invitation = ParseInvitation(bytes);
    if (!invitation)
        return;
    const std::string text = InvitationText(*invitation);
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    const std::size_t last = bytes.find_last_not_of(" \t\r\n");
    FUZZ_CHECK(first != std::string_view::npos && bytes.substr(first, last - first + 1) == text);
    FUZZ_CHECK(ParseInvitation(text) == invitation);
}

// The web form may spell a value in more than one way, but what it writes
// reads back the same.
void CheckWebInvitation(std::string_view bytes)
{
    const std::optional<Invitation> invitation = ParseWebInvitation(bytes);
    if (!invitation)
        return;
    FUZZ_CHECK(IsAllowedWebSocket(invitation->webSocket));
    FUZZ_CHECK(ParseWebInvitation(WebInvitationText(*invitation, "https://example.org/")) == invitation);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckMessage(bytes);
    CheckCall(bytes);
    CheckWebInvitation(bytes);
    CheckInvitation(bytes);
    return 0;
}
