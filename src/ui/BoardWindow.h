#pragma once

#include "ComputerLevel.h"
#include "Decisions.h"
#include "Dice.h"
#include "GameDialog.h"
#include "Game.h"
#include "GameWindows.h"
#include "History.h"
#include "HostSession.h"
#include "JoinSession.h"
#include "Modal.h"
#include "PersonSeat.h"
#include "SavedGame.h"
#include "SettingsLocation.h"
#include "Table.h"
#include "Texts.h"
#include "View.h"
#include "ViewMirror.h"

#include <QImage>
#include <QMainWindow>
#include <QTimer>

#include <array>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QLabel;

namespace vakora::ui {

class ScaledLayout;

// The board's area: the ring of squares and the column beside it.
constexpr QSize BoardSize{780, 700};
// The board's own colour, which also fills the window around a board drawn
// larger.
constexpr Colour WindowColour = 0xFF8000;

// The board window: the squares, pawns, dice, buttons and money fields. It
// shows what the rules tell it to, and hands the player's presses to its
// table, which plays the game here, hosts it, or joins one elsewhere.
class BoardWindow : public QMainWindow, public View {
    Q_OBJECT
public:
    // folder holds the data files and ends in '/'.
    BoardWindow(const std::string& folder, const SettingsLocation& settings, std::unique_ptr<DiceSource> dice = nullptr);
    ~BoardWindow() override;

    // The windows it opens, made when first asked for.
    QuestionDialog& questionDialog();
    PreferencesDialog& preferencesDialog();
    StreetDialog& streetDialog();
    NoticeDialog& noticeDialog();
    RulesWindow& rulesWindow();
    AboutDialog& aboutDialog();
    SplashScreen& splashScreen();
    OnlineDialog& onlineDialog();
    HistoryWindow& historyWindow();
    // Those made so far.
    const GameWindows& Windows() const { return windows_; }
    // Where the window stands, for the dialogs it opens.
    BoardPlace PlaceOnScreen() const;

    Game& game() { return game_; }
    // Set when the rent table could not be read at start: the full path and
    // the reason. The game is then not fit for play.
    const std::string& SetupError() const { return setupError_; }

    // Controls by their composed names: "Panel" + n, "Image" + p, "LabeledEdit" + p.
    BevelPanel* Square(int square) const;
    QLabel* Pawn(int player) const;
    MoneyField* MoneyFieldOf(int player) const;
    PictureButton* DiceButton() const { return diceButton_; }
    PictureButton* NextButton() const { return nextButton_; }
    QTimer* DiceTimer() { return &diceTimer_; }
    QTimer* SplashTimer() { return &splashTimer_; }
    QWidget* Board() const { return board_; }
    // How much larger than laid out the board is drawn: it fills the window
    // as far as its proportions allow.
    qreal BoardScale() const;
    // Whether full screen draws the board as large as the screen allows,
    // as the settings say; else at its laid-out size and offsets.
    bool FullScreenScaled() const;

    // Fills the dialog of the game's MessageKind with three lines; other
    // kinds change nothing.
    void InsertMessage(const std::string& line1, const std::string& line2, const std::string& line3);

    // The seat whose action the buttons wait for: the player whose turn it
    // is, or the one Start gives the first turn to.
    int ActingPlayer() const;

    // --- Play across computers
    // A new game for options.players players, hosted in a room of the chat
    // server; the seats options.remote names are played from other
    // computers. False, with the reason shown, when no room could be opened.
    bool HostOnline(const net::HostOptions& options);
    // Takes a seat in a game hosted elsewhere: this board then only shows
    // the host's game, and its buttons and dialogs are this seat's.
    // False, with the reason shown, when no seat was given.
    bool JoinOnline(const net::JoinOptions& options);
    // The game as it is played now: here, hosted here, or joined elsewhere.
    Table& CurrentTable() { return *table_; }
    // The game on the board as the room's players are sent it: the newest
    // part of the history only, so that it fits in a message.
    std::string GameTextForRoom() const;
    // Who the board waits for; hidden when nobody.
    WaitingLabel* Waiting() const { return waitingLabel_; }

    // --- Saved games
    // The game on the board as a file keeps it.
    SavedGame CurrentGame() const;
    // Puts a saved game on the board in place of the one there.
    void ShowSavedGame(const SavedGame& saved);
    // Opens a saved game; a file that is not one is reported in an error box
    // and the game on the board stays as it was.
    bool OpenGameFile(const std::string& path);
    // Where the game in progress is kept between sessions; empty keeps nothing.
    void SetAutosavePath(const std::string& path) { autosavePath_ = path; }
    // A saved game to open once the opening picture is gone, in place of the
    // question about the last session's game.
    void OpenAtStart(const std::string& path) { openAtStart_ = path; }
    // Keeps the game in progress for the next session: on closing, the game
    // still being played is saved as it stood after its last whole step, and
    // a finished one forgotten.
    void AutosaveOnClose();

    // What happened in the game on the board, as the history window shows it.
    const GameHistory& History() const { return history_; }

    // The screen that full-screen mode fills; tests set their own.
    QSize screenSize;

    // --- View
    void ShowStreetName(int square, std::string_view name) override;
    void ShowOwner(int square, std::int32_t owner) override;
    void PutPawn(int player, const PawnPlace& place) override;
    void ShowPawn(int player, bool visible) override;
    void ShowMoney(int player, std::int32_t money, bool inGame) override;
    void ShowSeated(int player, bool seated) override;
    std::string PlayerName(int player) const override;
    void SetPlayerName(int player, std::string_view name) override;
    void ShowPhase(TurnPhase phase) override;
    void SetDiceTimer(bool running) override;
    void ShowDice(int die1, int die2) override;
    void ShowBanner(BannerKind kind, int seat) override;
    void Tell(const Notice& notice) override;
    void ShowTold(const Notice& notice) override;
    ModalResult Ask(const QuestionFacts& question) override;
    void ShowDecided(const QuestionFacts& question, ModalResult answer) override;
    PictureHandle AddPicture(int square, Building building, int house, std::string& error) override;
    void FreePicture(PictureHandle picture) override;
    void ShowError(std::string_view text) override;
    void MoneyMoved(const Payment& payment) override;
    void Happened(const GameEvent& event) override;

    // --- The widgets the facts change
    // Enables or disables a turn button, as the phase has it.
    void EnableButton(TurnButton button, bool enabled);
    void FillDialog(const DialogText& text);
    void EnableDialogButton(DialogId dialog, int button, bool enabled);
    ModalResult ShowModal(DialogId dialog);
    void ShowAnswer(DialogId dialog, ModalResult answer);

signals:
    // A player elsewhere came or went, or a seat changed hands: for a
    // window that shows the seats of the hosted game.
    void OnlineSeatsChanged();

public slots:
    void PressDice();
    void PressNext();
    void DiceTick();
    void ShowSplash();
    void Restart();
    void OpenPreferences();
    void OpenOnline();
    void ExitGame();
    void ToggleFullScreen();
    void ToggleFullScreenScaled();
    void ShowRules();
    void ShowAbout();
    void ShowHistory();
    void ChooseGameToOpen();
    void SaveGameAs();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void CreateMenu();
    void CreateKeys();
    // --- The board at the window's size, in BoardWindowScale.cpp
    void MakeStage();
    // Lays the board out at the largest scale the window's board area allows,
    // centred in it.
    void FitBoard();
    // The size the settings keep, and keeping it for the next session.
    void RestoreWindowSize();
    void KeepWindowSize();
    // A board control moved at run time, in laid-out pixels.
    void MoveControl(QWidget* control, QPoint designed);
    void PlaceControl(QWidget* control, QRect designed);
    // ---
    // The screen full screen covers.
    QSize FullScreenSize() const;
    // In full screen: the board as large as the screen allows, or at its
    // laid-out size with every control shifted by one offset towards the
    // middle of the screen. Out of it (scaled): every control at its place.
    void ShiftBoard(bool scaled);
    void SetUpGame();
    // The turn banner's text, and its bands in the shades of the seat to play.
    void SetBanner(const QString& text, const BannerColours& colours);
    MessageDialog& Dialog(DialogId dialog);
    // Runs a handler; an error of the player's files or of the platform is shown
    // in a box. A broken invariant, the program's own fault, goes on up.
    void Guard(const std::function<void()>& handler);
    // Any game that takes the board's place: a decision in progress is dropped first.
    void ReplaceGame(std::function<void()> start);
    // Exit and the close box: the game is kept, every wait ends, the program quits.
    void EndProgram();
    // The saved game in a file; none when it is not one, as a box said.
    std::optional<SavedGame> ReadGameFile(const std::string& path);
    QList<QWidget*> BoardControls() const;
    // Runs a window of the menu; the computer waits while it is open.
    int RunMenuWindow(QDialog& window);
    // Next on a won game: the same players again, the first to throw.
    void PressNewGame();
    // After each change that may give a computer or a player elsewhere the move.
    void ScheduleComputer() { table_->Schedule(); }
    void ShowName(int player);
    void SetNextState(NextButtonState state);
    // Fills a question's dialog; the yes button as the question allows it.
    DialogId FillQuestion(const QuestionFacts& question);
    // --- What a screen reader says of the controls, in BoardWindowAccess.cpp
    void DescribeSquare(int square);
    void DescribeSquaresOf(int player);
    // The square whose panel this is; 0 for none.
    int SquareOf(const QWidget* widget) const;
    void DescribeMoneyField(int player);
    void DescribeDie(int die, int face);
    void DescribeDiceButton(bool rolling);
    void DescribeNextButton();
    // Who plays a seat as this window shows it: here, a computer, or elsewhere.
    net::SeatKind ShownKind(int player) const;
    // The names the settings give seats 1..players; the other seats keep theirs.
    PlayerNames SettingsNames(int players) const;
    // Once the opening picture is gone: the file named at start, or the
    // question whether to go on with the last session's game.
    void StartFromFiles();
    bool StartFilesPending() const;
    bool GameOver() const;
    // A file picked in the file dialog, the computer waiting meanwhile.
    QString ChooseGameFile(FileChoice choice);
    // The history window shows the change, when it is made.
    void HistoryChanged(HistoryChange change);
    void SetHistory(const std::vector<std::string>& lines);

    // The menu's actions that put another game on the board.
    QList<QAction*> GameActions() const;
    void EnableGameActions(bool enabled);

    // --- Play across computers
    void MakeOnlineControls();
    // A game of this window's own takes the board's place, also of a game
    // joined elsewhere.
    void OwnGame();
    // Every house and hotel goes from the board.
    void ForgetPictures();

    // Holds the computer while a window of the menu is open (MenuWindow.h).
    class MenuWindow;

    std::string folder_;
    SettingsLocation settings_;
    std::unique_ptr<DiceSource> dice_;
    // Every change the rules make to the board passes here, so that the
    // room of a hosted game sees it too.
    net::ViewMirror mirror_{*this, [this](const net::FactCall& call) { table_->Publish(call); }};
    // People at this window answer every seat's questions in its dialogs.
    PersonSeat person_{mirror_};
    Seats seats_{person_};
    Game game_;
    Indexed<std::string, 1, MaxPlayers> names_;
    Decisions decisions_;
    bool menuWindowOpen_ = false;

    // The game as it is played now: here, hosted here, or joined, with its
    // computers.
    std::unique_ptr<Table> table_;
    friend class Table;
    WaitingLabel* waitingLabel_ = nullptr;

    // Sentences name players and squares as the board shows them.
    friend class ShownNames;
    std::unique_ptr<HistoryNames> MakeShownNames() const;
    std::unique_ptr<HistoryNames> shownNames_ = MakeShownNames();
    GameHistory history_;

    std::string autosavePath_;
    std::string openAtStart_;
    bool startFilesDone_ = false;
    QString lastFolder_;
    QAction* saveAsAction_ = nullptr;
    GameWindows windows_;
    std::string setupError_;
    // The splash's title, read ahead on a second thread.
    std::future<QImage> splashTitle_;

    QWidget* board_ = nullptr;
    // The window's area under the menu, in the window's colour: the board
    // stands centred in it.
    QWidget* stage_ = nullptr;
    ScaledLayout* boardLayout_ = nullptr;
    QAction* fullScreenScaledAction_ = nullptr;
    // Full screen as it was entered: scaled or at the laid-out size.
    bool fullScreenScaledNow_ = false;
    // Where the window stood before full screen, to go back to.
    QRect normalGeometry_;
    bool normalMaximized_ = false;
    std::array<QLabel*, 2> dieLabels_{};
    PictureButton* diceButton_ = nullptr;
    PictureButton* nextButton_ = nullptr;
    NextButtonState nextState_ = NextButtonState::Next; // as the button is made
    QAction* fullScreenAction_ = nullptr;
    QTimer diceTimer_;
    QTimer splashTimer_;
    QPoint fullscreenOffset_;
    QPoint normalInset_; // the board from the frame's corner, in the normal layout
    std::map<PictureHandle, QLabel*> pictures_;
    // The owner each square's colour showed last, for a screen reader: grey
    // alone does not tell whose mortgage it is.
    Indexed<int, 1, SquareCount> shownOwners_{};
    PictureHandle lastPicture_ = 0;
};

} // namespace vakora::ui
