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
// rents), the names and kinds of the seats and the turn buttons. House
// pictures belong to the board and are not kept.
struct SavedGame {
    GameState state;
    PlayerNames names;
    Indexed<bool, 1, MaxPlayers> computer{}; // the seat is played by the computer
    BoardButtons buttons;
    PawnPlaces pawns{}; // inside the panel of each pawn's square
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
