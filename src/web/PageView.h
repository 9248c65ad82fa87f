// The board as the browser page draws it, kept from the host's facts.
#pragma once

#include "History.h"
#include "PageJson.h"
#include "PersonSeat.h"
#include "Texts.h"
#include "WholeGame.h"

#include <map>
#include <string>
#include <vector>

namespace vakora::web {

// The board as the page draws it: what the facts said last, and the
// sentences and notices since the page last asked.
class PageView final : public View, public HistoryNames {
public:
    bool Seen() const override { return true; }
    void ShowStreetName(int square, std::string_view name) override
    {
        // A square outside 1 to SquareCount has no cell in the table and is dropped. The board is
        // marked dirty all the same, which costs no more than a redraw.
        if (InBoard(square))
            squares_[square].name = std::string(name);
        dirty_ = true;
    }
    void ShowOwner(int square, std::int32_t owner) override
    {
        if (InBoard(square))
            squares_[square].owner = owner;
        dirty_ = true;
    }
    void PutPawn(int player, const PawnPlace& place) override
    {
        // Of the place only the square is kept, since the page is told no more than that about a
        // pawn.
        if (IsSeat(player))
            players_[player].square = place.square;
        dirty_ = true;
    }
    void ShowPawn(int player, bool visible) override
    {
        if (IsSeat(player))
            players_[player].visible = visible;
        dirty_ = true;
    }
    void ShowMoney(int player, std::int32_t money, bool inGame) override
    {
        // The amount and the flag are stored together because the money field's text and note are
        // made from both.
        if (IsSeat(player)) {
            players_[player].money = money;
            players_[player].inGame = inGame;
        }
        dirty_ = true;
    }
    void ShowSeated(int player, bool seated) override
    {
        if (IsSeat(player))
            players_[player].seated = seated;
        dirty_ = true;
    }
    std::string PlayerName(int player) const override { return IsSeat(player) ? players_[player].name : std::string(); }
    void SetPlayerName(int player, std::string_view name) override
    {
        if (IsSeat(player))
            players_[player].name = std::string(name);
        dirty_ = true;
    }
    void ShowPhase(TurnPhase phase) override
    {
        phase_ = phase;
        dirty_ = true;
    }
    void SetDiceTimer(bool running) override
    {
        // The dice timer is only a flag here, sent to the page as "rolling".
        rolling_ = running;
        dirty_ = true;
    }
    void ShowDice(int die1, int die2) override
    {
        dice_ = {die1, die2};
        dirty_ = true;
    }
    void ShowBanner(BannerKind kind, int seat) override
    {
        bannerKind_ = kind;
        bannerSeat_ = seat;
        dirty_ = true;
    }
    void Tell(const Notice& notice) override
    {
        // The sentence is made when the notice arrives, with the name the player has at that
        // moment, so a later change of name does not alter it. dirty_ stays as it is, because
        // notices go out with every frame whether or not the board does.
        const DialogText text = NoticeText(notice, PlayerName(notice.player));
        notices_.push_back(DialogJson(text));
    }
    // Does not wait for the player: it answers Cancel at once. The questions the page shows are
    // kept by Page in ask_ and answered through Page::Answer.
    ModalResult Ask(const QuestionFacts&) override { return ModalResult::Cancel; }
    void ShowDecided(const QuestionFacts& question, ModalResult) override
    {
        // The text is made before the call returns, so nothing of the question has to be kept. The
        // decision itself is not passed on.
        notices_.push_back(DialogJson(QuestionText(question)));
    }
    PictureHandle AddPicture(int square, Building building, int, std::string&) override
    {
        // Handles count up from 1 and are not used again after FreePicture, so an old handle
        // cannot come to mean a newer picture.
        const PictureHandle handle = ++lastPicture_;
        pictures_[handle] = {square, building};
        dirty_ = true;
        return handle;
    }
    void FreePicture(PictureHandle picture) override
    {
        // Erasing a handle that is not in the map does nothing.
        pictures_.erase(picture);
        dirty_ = true;
    }
    // Quoted on the way in, because List joins its items as they are.
    void ShowError(std::string_view text) override { errors_.push_back(Quoted(text)); }
    // The history makes its line with the names this object gives it through Player and Square,
    // and Record then decides what the page has to be sent.
    void MoneyMoved(const Payment& payment) override { Record(history_.Record(payment, *this)); }
    void Happened(const GameEvent& event) override { Record(history_.Record(event, *this)); }

    std::string Player(int seat) const override { return PlayerName(seat); }
    std::string Square(int square) const override { return InBoard(square) ? squares_[square].name : std::string(); }

    void SetHistory(const std::vector<std::string>& lines)
    {
        // The next frame sends the whole history, so lines still queued are dropped; they belonged
        // to the old one.
        history_.Assign(lines);
        historyReset_ = true;
        newLines_.clear();
    }
    // lastPicture_ keeps counting, so handles from before the call do not return.
    void ForgetPictures() { pictures_.clear(); }
    // The result refers to the stored name, or to a shared empty string for a square off the
    // board. Copy it if it must survive a later ShowStreetName.
    const std::string& StreetName(int square) const
    {
        static const std::string none;
        return InBoard(square) ? squares_[square].name : none;
    }
    TurnPhase Phase() const { return phase_; }

    // What changed since the last call, as fields of the page's frame.
    void TakeChanges(std::string& out, bool myTurnDice, bool myTurnNext, int mySeat)
    {
        // The turn is kept outside this class and does not set dirty_, so the two button flags are
        // compared with those sent last. When the dice turn passes, the board goes out again even
        // though no fact about it changed.
        if (dirty_ || myTurnDice != shownDice_ || myTurnNext != shownNext_) {
            out += ",\"board\":" + BoardJson(myTurnDice, myTurnNext, mySeat);
            shownDice_ = myTurnDice;
            shownNext_ = myTurnNext;
            dirty_ = false;
        }
        // Both fields are written in every frame, as [] when there is nothing to tell. List
        // empties its argument, so each notice and error is sent once.
        out += ",\"notices\":" + List(notices_) + ",\"errors\":" + List(errors_);
        std::vector<std::string> lines;
        // Either branch yields a temporary vector, which the reference keeps alive to the end of
        // the function.
        const std::vector<std::string>& source = historyReset_ ? AllLines() : newLines_;
        for (const std::string& line : source)
            lines.push_back(Quoted(line));
        out += ",\"history\":" + List(lines) + ",\"historyReset\":" + (historyReset_ ? "true" : "false");
        // Cleared only after the flag has been written and has chosen the source; from here on new
        // lines are sent one by one again.
        historyReset_ = false;
        newLines_.clear();
    }

private:
    struct SquareShown {
        std::string name;
        // Holds the owner and the mortgage in one number, which OwnerSeat and IsMortgaged take
        // apart when the board is written.
        std::int32_t owner = 0;
    };
    struct PlayerShown {
        std::string name;
        std::int32_t money = 0;
        bool inGame = false;
        bool seated = false;
        int square = StartSquare;
        bool visible = false;
    };

    // Guards the tables below, which are indexed from 1.
    static bool InBoard(int square) { return square >= 1 && square <= SquareCount; }
    static bool IsSeat(int player) { return player >= 1 && player <= MaxPlayers; }

    // Keeps newLines_ in step with the history. While a reset is waiting, an added line is not
    // queued, because the full list to be sent already contains it and the page would show it
    // twice.
    void Record(HistoryChange change)
    {
        if (change == HistoryChange::Cleared) {
            historyReset_ = true;
            newLines_.clear();
        } else if (change == HistoryChange::Added && !historyReset_) {
            // The line just added is the last one in the history.
            newLines_.push_back(history_.Lines().back());
        }
    }
    std::vector<std::string> AllLines() const { return {history_.Lines().begin(), history_.Lines().end()}; }
    // Joins items that are already JSON and leaves the vector empty. Two items a and b give [a,b].
    static std::string List(std::vector<std::string>& items)
    {
        std::string out = "[";
        for (std::size_t i = 0; i < items.size(); ++i)
            out += (i ? "," : "") + items[i];
        items.clear();
        return out + "]";
    }

    std::string BoardJson(bool myTurnDice, bool myTurnNext, int mySeat) const
    {
        std::map<int, std::pair<int, bool>> buildings; // square -> houses, hotel
        for (const auto& [handle, picture] : pictures_) {
            // Indexing makes an entry of no houses and no hotel the first time a square turns up.
            // Three house pictures on one square thus count to 3, and a hotel sets the flag
            // without adding a house.
            auto& [houses, hotel] = buildings[picture.first];
            if (picture.second == Building::Hotel)
                hotel = true;
            else
                ++houses;
        }
        std::string out = "{\"squares\":[";
        for (int square = 1; square <= SquareCount; ++square) {
            const SquareShown& shown = squares_[square];
            // A square without a colour of its own is sent as null, which leaves the choice to the
            // page.
            const auto colour = SquareColour(square, shown.owner);
            // Looked up with find, since most squares may have no entry and the map is not to grow
            // here.
            const auto found = buildings.find(square);
            out += (square > 1 ? "," : "") + std::string("{\"name\":") + Quoted(shown.name) +
                   ",\"owner\":" + std::to_string(OwnerSeat(shown.owner)) +
                   ",\"mortgaged\":" + (IsMortgaged(shown.owner) ? "true" : "false") +
                   ",\"colour\":" + (colour ? Quoted(ColourText(*colour)) : "null") +
                   ",\"houses\":" + std::to_string(found == buildings.end() ? 0 : found->second.first) +
                   ",\"hotel\":" + (found != buildings.end() && found->second.second ? "true" : "false") + "}";
        }
        out += "],\"players\":[";
        bool first = true;
        for (int seat = 1; seat <= MaxPlayers; ++seat) {
            const PlayerShown& p = players_[seat];
            // Empty seats are left out, so the comma depends on first and not on the seat number:
            // with seats 2 and 4 taken, seat 2 is written without a comma.
            if (!p.seated)
                continue;
            out += (first ? "" : ",") + std::string("{\"seat\":") + std::to_string(seat) + ",\"name\":" + Quoted(p.name) +
                   ",\"money\":" + Quoted(MoneyFieldText(p.money, p.inGame)) +
                   ",\"note\":" + Quoted(MoneyFieldNote(p.money, p.inGame)) +
                   ",\"inGame\":" + (p.inGame ? "true" : "false") + ",\"square\":" + std::to_string(p.square) +
                   ",\"visible\":" + (p.visible ? "true" : "false") + ",\"colour\":" +
                   Quoted(ColourText(PlayerColours[static_cast<std::size_t>(ShadeIndex(seat, Shade::Medium) - 1)])) +
                   ",\"you\":" + (seat == mySeat ? "true" : "false") + "}";
            first = false;
        }
        std::string banner;
        BannerColours colours{};
        // With no seat to name, as at the start when bannerSeat_ is 0, the banner text stays
        // empty.
        if (IsSeat(bannerSeat_)) {
            banner = bannerKind_ == BannerKind::Winner ? WinnerBannerText(PlayerName(bannerSeat_))
                                                       : TurnBannerText(bannerSeat_, PlayerName(bannerSeat_));
            colours = BannerColoursOf(bannerSeat_);
        }
        // The phase says which buttons the game allows and the arguments say whose turn it is. A
        // button is enabled only when both agree.
        const TurnButtons buttons = TurnButtonsFor(phase_);
        std::string next(NextCaption(buttons.nextState));
        out += "],\"banner\":" + Quoted(banner) + ",\"bannerColour\":" + Quoted(ColourText(colours.light)) +
               ",\"bannerSeat\":" + std::to_string(bannerSeat_) +
               ",\"dice\":[" + std::to_string(dice_.first) + "," + std::to_string(dice_.second) + "]" +
               ",\"rolling\":" + (rolling_ ? "true" : "false") +
               ",\"diceButton\":" + (myTurnDice && buttons.dice ? "true" : "false") +
               ",\"nextButton\":" + (myTurnNext && buttons.next ? "true" : "false") +
               ",\"nextCaption\":" + Quoted(next) + "}";
        return out;
    }

    Indexed<SquareShown, 1, SquareCount> squares_{};
    Indexed<PlayerShown, 1, MaxPlayers> players_{};
    TurnPhase phase_ = TurnPhase::NewGameToStart;
    bool rolling_ = false;
    std::pair<int, int> dice_{1, 1};
    BannerKind bannerKind_ = BannerKind::Turn;
    int bannerSeat_ = 0;
    // Handle to square and building. Houses are not counted as they come and go; BoardJson counts
    // them anew from this map.
    std::map<PictureHandle, std::pair<int, Building>> pictures_;
    PictureHandle lastPicture_ = 0;
    GameHistory history_;
    std::vector<std::string> newLines_;
    bool historyReset_ = false;
    std::vector<std::string> notices_;
    std::vector<std::string> errors_;
    // Starts true so that the first frame carries the board.
    bool dirty_ = true;
    // The button flags as the last board sent had them.
    bool shownDice_ = false, shownNext_ = false;
};

} // namespace vakora::web
