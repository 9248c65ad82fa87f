// Opens any bytes as a saved game. What opens must be a game the rules can
// play on, and saving it again must give a file that opens to the same text.
#include "FuzzCheck.h"
#include "SavedGame.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace vakora;

namespace {

void CheckPlayable(const SavedGame& game)
{
    const GameState& s = game.state;
    FUZZ_CHECK(s.PlayerCount >= 2 && s.PlayerCount <= MaxPlayers);
    FUZZ_CHECK(s.CurrentPlayer >= 0 && s.CurrentPlayer <= s.PlayerCount);
    FUZZ_CHECK(s.Pot >= 0);
    int playing = 0;
    for (int p = 1; p <= MaxPlayers; ++p) {
        const int position = s.PlayerState[p].Position;
        FUZZ_CHECK(position >= 0 && position <= SquareCount);
        FUZZ_CHECK(p > s.PlayerCount || position >= 1);
        FUZZ_CHECK(!s.InGame[p] || p <= s.PlayerCount);
        playing += s.InGame[p] ? 1 : 0;
    }
    FUZZ_CHECK(playing >= 1);
    for (int n = 1; n <= SquareCount; ++n) {
        const auto& street = s.Ownership[n];
        FUZZ_CHECK(street.Owner >= 0 && street.Owner <= MortgagedBy(MaxPlayers));
        FUZZ_CHECK(street.Houses >= 0 && street.Houses <= HotelHouses);
        FUZZ_CHECK(street.Houses == 0 || (street.Owner != 0 && !IsStation(n) && !IsUtility(n)));
        for (const PictureHandle picture : s.HouseImages[n])
            FUZZ_CHECK(picture == 0);
    }
    // Only a won game's buttons may both be off, or offer a new game.
    FUZZ_CHECK(s.Phase != TurnPhase::NothingPressable || playing == 1);
    FUZZ_CHECK(s.Phase != TurnPhase::GameWon || playing == 1);
    for (int p = 1; p <= MaxPlayers; ++p) {
        const PawnPlace& pawn = s.Pawns[p];
        FUZZ_CHECK(pawn.square >= 1 && pawn.square <= SquareCount);
        FUZZ_CHECK(pawn.queue >= 0 && pawn.queue <= MaxQueuePlace);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    SavedGame game;
    try {
        game = ParseSavedGame(bytes, "fuzz.straatrijk");
    } catch (const SaveError& e) {
        const std::string message = e.what();
        // A refusal is a valid outcome if worded for the player. Other exceptions escape and fail
        // the run.
        FUZZ_CHECK(message.starts_with("fuzz.straatrijk is geen bewaard spel: "));
        return 0;
    }
    CheckPlayable(game);
    const std::string text = SavedGameText(game);
    // Outside the try on purpose: text the game wrote itself must open, so a SaveError here fails
    // the run.
    const SavedGame again = ParseSavedGame(text, "fuzz.straatrijk");
    // Compares text with text, not with the input, which may spell the same game differently.
    FUZZ_CHECK(SavedGameText(again) == text);
    return 0;
}
