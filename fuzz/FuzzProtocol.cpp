// Reads any bytes as a game message, a view call and an invitation. Whatever
// is accepted must be written back in exactly one spelling that reads again
// to the same thing, or two copies of the game could disagree. A view call
// is also played on a board, as a joiner plays the host's steps.
#include "FuzzCheck.h"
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

// A board that takes every call and keeps nothing but the pictures it made.
class NullView final : public vakora::View {
public:
    void SetSquareColour(int, vakora::Colour) override {}
    void SetSquareCaption(int, std::string_view) override {}
    void PutPawn(int, int, int, int) override {}
    void SetPawnLeft(int, int) override {}
    void ShowPawn(int, bool) override {}
    void SetMoneyText(int, std::string_view) override {}
    void ShowMoneyField(int, bool) override {}
    void ShowMoneyNote(int, std::string_view) override {}
    std::string PlayerName(int) const override { return {}; }
    void SetPlayerName(int, std::string_view) override {}
    void EnableButton(vakora::TurnButton, bool) override {}
    void SetNextState(vakora::NextButtonState) override {}
    void SetDiceTimer(bool) override {}
    void ShowDice(int, int) override {}
    void ShowBanner(std::string_view, const vakora::BannerColours&) override {}
    void FillDialog(vakora::DialogId, std::string_view, std::string_view, std::string_view,
                    std::string_view) override {}
    void SetDialogLine(vakora::DialogId, int line, std::string_view) override { FUZZ_CHECK(line >= 1 && line <= 3); }
    void EnableDialogButton(vakora::DialogId, int, bool) override {}
    vakora::ModalResult ShowModal(vakora::DialogId) override { return vakora::ModalResult::Ok; }
    void ShowAnswer(vakora::DialogId, vakora::ModalResult) override {}
    vakora::PictureHandle AddPicture(int square, vakora::Building, int, int, std::string&) override
    {
        FUZZ_CHECK(square >= 1 && square <= vakora::SquareCount);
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
    const std::optional<ViewCall> call = DecodeCall(bytes);
    if (!call)
        return;
    FUZZ_CHECK(EncodeCall(call->name, call->args) == bytes);
    NullView view;
    MirroredBoard board(view);
    board.Apply(*call);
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckMessage(bytes);
    CheckCall(bytes);
    CheckInvitation(bytes);
    return 0;
}
