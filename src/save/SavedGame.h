#pragma once

#include "ComputerLevel.h"
#include "GameState.h"
#include "Indexed.h"
#include "WholeGame.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vakora {

// A game as a player keeps it: the state with its board (names, prices and
// rents), the names and kinds of the seats, the turn's phase and the pawns,
// and how well each computer plays. House pictures belong to the board and
// are not kept. A seat played elsewhere is kept as a person's.
struct SavedGame {
    GameState state;
    Indexed<ComputerLevel, 1, MaxPlayers> levels{}; // how well a computer plays; kept for its seats only
    // What happened so far, oldest first: the last GameHistory::MaxLines.
    std::vector<std::string> history{};
};

constexpr const char* SavedGameExtension = ".straatrijk";
// A file keeps the Next button's state as the caption the button shows. A
// won game's Next, which offers a new game, is kept as a plain Next, so
// that older versions still read the file: the end shows again from the
// state when the file is opened.
constexpr const char* SavedNextCaption(NextButtonState state)
{
    return state == NextButtonState::Start ? "&Start" : "&Next";
}

// A file keeps the turn's phase as the buttons show it, as it always has.
struct SavedButtons {
    bool dice = false;
    bool next = false;
    NextButtonState caption = NextButtonState::Next;
};
constexpr SavedButtons ButtonsFor(TurnPhase phase)
{
    return {DicePressable(phase), NextPressable(phase), NextButtonFor(phase)};
}
// The phase the buttons of a file show, in a game whose dice stand still or
// roll as diceStopped says; a won game's plain Next is the one that offers
// a new game. (A won game opens on its end whatever its buttons.)
constexpr TurnPhase PhaseFor(const SavedButtons& buttons, bool diceStopped, bool won)
{
    if (buttons.dice)
        return diceStopped ? TurnPhase::DiceMayStart : TurnPhase::Rolling;
    if (buttons.next && buttons.caption == NextButtonState::Start)
        return TurnPhase::NewGameToStart;
    if (buttons.next)
        return won ? TurnPhase::GameWon : TurnPhase::NextMayBePressed;
    return TurnPhase::NothingPressable;
}

// A file names a pawn's place on its square by the pawns before it in the
// square's queue, 0 to 3, or by one of these words.
constexpr const char* SavedPawnStand(PawnStand stand)
{
    switch (stand) {
    case PawnStand::Queue:
        break;
    case PawnStand::Jail:
        return "jail";
    case PawnStand::StartRow:
        return "startrow";
    case PawnStand::NewBoard:
        return "newboard";
    }
    return "";
}
constexpr int SavedGameVersion = 1;
// Larger files are not read: a saved game takes some 5 KB.
constexpr std::size_t MaxSavedGameBytes = 1 << 20;

// A file that cannot be opened as a saved game. The text names the file and
// what is wrong, in Dutch, without a full stop: the error box adds it.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file's text, in the INI form of the game's settings.
std::string SavedGameText(const SavedGame& game);

// Reads a saved game's text into a new game. Throws SaveError, its text
// beginning with pathForMessages, when the text is not a saved game of this
// version or holds a game the rules could never reach.
SavedGame ParseSavedGame(std::string_view text, const std::string& pathForMessages);

// Reads the file at path; throws SaveError when it cannot be read, is a
// folder, is larger than MaxSavedGameBytes or is not a sound saved game.
SavedGame ReadSavedGame(const std::string& path);

// Writes the game to path, making missing folders for the owner only. The
// old file is replaced at once or not at all. Throws IoError "Unable to
// write to <path>" when that fails; the old file is then as it was.
void WriteSavedGame(const std::string& path, const SavedGame& game);

} // namespace vakora
