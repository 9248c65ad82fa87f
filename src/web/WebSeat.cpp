// The browser seat's game, compiled to WebAssembly: the joiner's own
// session, protocol, saved-game reader and mirror, behind a few C calls.
// The page's script makes the XMPP calls this asks for and draws the board
// from the JSON each call returns; it holds no rule of its own.
#include "History.h"
#include "JoinSession.h"
#include "SavedGame.h"
#include "Texts.h"
#include "ViewMirror.h"
#include "WholeGame.h"
#include "WireText.h"

#include "PersonSeat.h"

#include <emscripten/emscripten.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vakora::web {
namespace {

// --- JSON, as little as the page needs
void Quote(std::string& out, std::string_view text)
{
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            out += "\\u00";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

std::string Quoted(std::string_view text)
{
    std::string out;
    Quote(out, text);
    return out;
}

std::string ColourText(Colour colour)
{
    static constexpr char hex[] = "0123456789abcdef";
    // The board's colours are blue-green-red, as the old files keep them.
    const unsigned rgb = ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
    std::string text = "#";
    for (int shift = 20; shift >= 0; shift -= 4)
        text += hex[(rgb >> shift) & 15];
    return text;
}

// The dialogs' buttons as the desktop's dialogs have them: caption, modal
// result, spoken name; the first is the yes button.
struct DialogButton {
    std::string_view caption;
    ModalResult result;
    std::string_view name;
};

std::vector<DialogButton> ButtonsOf(DialogId dialog)
{
    if (dialog == DialogId::Street)
        return {{"Huis &kopen", ModalResult::Yes, "Huis kopen"},
                {"&Hypotheek", ModalResult::Retry, "Hypotheek nemen"},
                {"&Niks.", ModalResult::Cancel, "Niets doen"}};
    return {{"&Jaa.", ModalResult::Yes, "Ja"}, {"&Nee.", ModalResult::No, "Nee"}};
}

QuestionTopic TopicOf(net::Question question)
{
    switch (question) {
    case net::Question::Buy:
        return QuestionTopic::BuyStreet;
    case net::Question::Street:
        return QuestionTopic::OwnStreet;
    case net::Question::Repay:
        return QuestionTopic::RepayMortgage;
    case net::Question::Jail:
        break;
    }
    return QuestionTopic::LeaveJail;
}

std::string DialogJson(const DialogText& text)
{
    std::string out = "{\"caption\":" + Quoted(text.caption) + ",\"lines\":[";
    for (std::size_t i = 0; i < text.lines.size(); ++i)
        out += (i ? "," : "") + Quoted(text.lines[i]);
    return out + "]}";
}

// The link as the session sees it: events the page hands in, and what the
// session wants sent, for the page to do.
class PageLink final : public net::JoinLink {
public:
    void JoinRoom(const std::string& room, const std::string& nick, const std::string& password) override
    {
        out_.push_back("{\"op\":\"join\",\"room\":" + Quoted(room) + ",\"nick\":" + Quoted(nick) +
                       ",\"password\":" + Quoted(password) + "}");
    }
    void SendPrivate(const std::string& to, const std::string& body) override
    {
        out_.push_back("{\"op\":\"send\",\"to\":" + Quoted(to) + ",\"body\":" + Quoted(body) + "}");
    }
    void Disconnect() override { out_.push_back("{\"op\":\"leave\"}"); }
    std::optional<net::LinkEvent> Poll() override
    {
        if (in_.empty())
            return std::nullopt;
        net::LinkEvent event = std::move(in_.front());
        in_.pop_front();
        return event;
    }
    std::optional<net::LinkEvent> WaitFor(std::chrono::milliseconds) override { return Poll(); }

    void Push(net::LinkEvent event) { in_.push_back(std::move(event)); }
    std::string TakeOut()
    {
        std::string out = "[";
        for (std::size_t i = 0; i < out_.size(); ++i)
            out += (i ? "," : "") + out_[i];
        out_.clear();
        return out + "]";
    }

private:
    std::deque<net::LinkEvent> in_;
    std::vector<std::string> out_;
};

// The board as the page draws it: what the facts said last, and the
// sentences and notices since the page last asked.
class PageView final : public View, public HistoryNames {
public:
    bool Seen() const override { return true; }
    void ShowStreetName(int square, std::string_view name) override
    {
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
        const DialogText text = NoticeText(notice, PlayerName(notice.player));
        notices_.push_back(DialogJson(text));
    }
    ModalResult Ask(const QuestionFacts&) override { return ModalResult::Cancel; }
    void ShowDecided(const QuestionFacts& question, ModalResult) override
    {
        notices_.push_back(DialogJson(QuestionText(question)));
    }
    PictureHandle AddPicture(int square, Building building, int, std::string&) override
    {
        const PictureHandle handle = ++lastPicture_;
        pictures_[handle] = {square, building};
        dirty_ = true;
        return handle;
    }
    void FreePicture(PictureHandle picture) override
    {
        pictures_.erase(picture);
        dirty_ = true;
    }
    void ShowError(std::string_view text) override { errors_.push_back(Quoted(text)); }
    void MoneyMoved(const Payment& payment) override { Record(history_.Record(payment, *this)); }
    void Happened(const GameEvent& event) override { Record(history_.Record(event, *this)); }

    std::string Player(int seat) const override { return PlayerName(seat); }
    std::string Square(int square) const override { return InBoard(square) ? squares_[square].name : std::string(); }

    void SetHistory(const std::vector<std::string>& lines)
    {
        history_.Assign(lines);
        historyReset_ = true;
        newLines_.clear();
    }
    void ForgetPictures() { pictures_.clear(); }
    const std::string& StreetName(int square) const
    {
        static const std::string none;
        return InBoard(square) ? squares_[square].name : none;
    }
    TurnPhase Phase() const { return phase_; }

    // What changed since the last call, as fields of the page's frame.
    void TakeChanges(std::string& out, bool myTurnDice, bool myTurnNext, int mySeat)
    {
        if (dirty_ || myTurnDice != shownDice_ || myTurnNext != shownNext_) {
            out += ",\"board\":" + BoardJson(myTurnDice, myTurnNext, mySeat);
            shownDice_ = myTurnDice;
            shownNext_ = myTurnNext;
            dirty_ = false;
        }
        out += ",\"notices\":" + List(notices_) + ",\"errors\":" + List(errors_);
        std::vector<std::string> lines;
        const std::vector<std::string>& source = historyReset_ ? AllLines() : newLines_;
        for (const std::string& line : source)
            lines.push_back(Quoted(line));
        out += ",\"history\":" + List(lines) + ",\"historyReset\":" + (historyReset_ ? "true" : "false");
        historyReset_ = false;
        newLines_.clear();
    }

private:
    struct SquareShown {
        std::string name;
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

    static bool InBoard(int square) { return square >= 1 && square <= SquareCount; }
    static bool IsSeat(int player) { return player >= 1 && player <= MaxPlayers; }

    void Record(HistoryChange change)
    {
        if (change == HistoryChange::Cleared) {
            historyReset_ = true;
            newLines_.clear();
        } else if (change == HistoryChange::Added && !historyReset_) {
            newLines_.push_back(history_.Lines().back());
        }
    }
    std::vector<std::string> AllLines() const { return {history_.Lines().begin(), history_.Lines().end()}; }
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
            auto& [houses, hotel] = buildings[picture.first];
            if (picture.second == Building::Hotel)
                hotel = true;
            else
                ++houses;
        }
        std::string out = "{\"squares\":[";
        for (int square = 1; square <= SquareCount; ++square) {
            const SquareShown& shown = squares_[square];
            const auto colour = SquareColour(square, shown.owner);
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
        if (IsSeat(bannerSeat_)) {
            banner = bannerKind_ == BannerKind::Winner ? WinnerBannerText(PlayerName(bannerSeat_))
                                                       : TurnBannerText(bannerSeat_, PlayerName(bannerSeat_));
            colours = BannerColoursOf(bannerSeat_);
        }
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
    std::map<PictureHandle, std::pair<int, Building>> pictures_;
    PictureHandle lastPicture_ = 0;
    GameHistory history_;
    std::vector<std::string> newLines_;
    bool historyReset_ = false;
    std::vector<std::string> notices_;
    std::vector<std::string> errors_;
    bool dirty_ = true;
    bool shownDice_ = false, shownNext_ = false;
};

// Dice the page never throws: the host throws them.
class NoDice final : public DiceSource {
public:
    void Reseed() override {}
    int Roll() override { return 1; }
};

// The page's one seat at the host's game.
class Page {
public:
    Page() : person_(view_), seats_(person_), game_(view_, dice_, seats_), mirrored_(view_) {}

    std::optional<net::Invitation> invitation;

    void Start(std::string name, std::string secret)
    {
        over_.clear();
        ended_.clear();
        ask_.reset();
        turn_.reset();
        net::JoinOptions options;
        // The nickname starts with "web"; a guest's address is not the player's to show.
        options.link.address = "web@guest";
        options.invitation = *invitation;
        options.name = std::move(name);
        options.secret = std::move(secret);
        auto link = std::make_unique<PageLink>();
        link_ = link.get();
        session_ = std::make_unique<net::JoinSession>(std::move(options), std::move(link));
        session_->welcomed = [this](const net::Welcome& welcome) { Welcomed(welcome); };
        session_->step = [this](const net::FactCall& call) {
            if (hasGame_)
                mirrored_.Apply(call);
        };
        session_->asked = [this](const net::Ask& ask) { Asked(ask); };
        session_->turn = [this](const net::Turn& turn) {
            if (turn.button != net::PressedButton::Tick)
                turn_ = turn.button;
        };
        session_->over = [this](const net::Over& over) {
            over_ = "{\"winner\":" + std::to_string(over.winner) + ",\"text\":" + Quoted(over.text) + "}";
            ask_.reset();
            turn_.reset();
        };
        session_->ended = [this] {
            static constexpr std::string_view kinds[] = {"none", "refused", "linkDown", "hostGone", "version"};
            ended_ = "{\"text\":" + Quoted(session_->EndText()) + ",\"kind\":\"" +
                     std::string(kinds[static_cast<int>(session_->Ended())]) + "\"}";
            ask_.reset();
            turn_.reset();
        };
    }

    void Event(net::LinkEvent event)
    {
        if (!session_)
            return;
        link_->Push(std::move(event));
        session_->Pump();
    }

    void Press(net::PressedButton button)
    {
        if (session_ && turn_ == button && session_->Press())
            turn_.reset();
    }

    void Answer(const std::string& id, int result)
    {
        const auto number = net::wire::ParseId(id);
        if (session_ && ask_ && number && *number == ask_->id && session_->Answer(*number, static_cast<ModalResult>(result)))
            ask_.reset();
    }

    void Leave()
    {
        if (session_)
            session_->Leave();
    }

    std::string Frame()
    {
        std::string out = "{\"out\":" + (link_ ? link_->TakeOut() : std::string("[]"));
        const int seat = session_ ? session_->Seat() : 0;
        out += ",\"seat\":" + std::to_string(seat) + ",\"game\":" + (hasGame_ ? "true" : "false");
        out += ",\"secret\":" + Quoted(session_ ? session_->Secret() : std::string());
        view_.TakeChanges(out, turn_ == net::PressedButton::Dice, turn_ == net::PressedButton::Next, seat);
        out += ",\"ask\":" + (ask_ ? AskJson(*ask_) : std::string("null"));
        out += ",\"turn\":" + std::string(!turn_ ? "null" : *turn_ == net::PressedButton::Dice ? "\"dice\"" : "\"next\"");
        // The end is told once.
        out += ",\"over\":" + (over_.empty() ? std::string("null") : over_);
        out += ",\"ended\":" + (ended_.empty() ? std::string("null") : ended_);
        over_.clear();
        ended_.clear();
        return out + "}";
    }

private:
    void Welcomed(const net::Welcome& welcome)
    {
        if (welcome.game.empty())
            return;
        SavedGame saved;
        try {
            saved = ParseSavedGame(welcome.game, "het spel van de gastheer");
        } catch (const std::exception& e) {
            view_.ShowError(std::string(e.what()) + ".");
            return;
        }
        view_.ForgetPictures();
        mirrored_.ForgetPictures();
        OpenGame(game_, saved.state);
        view_.SetHistory(saved.history);
        hasGame_ = true;
    }

    void Asked(const net::Ask& ask)
    {
        const bool street = ask.square >= 1 && ask.square <= SquareCount;
        question_ = QuestionFacts{TopicOf(ask.question), ask.seat, ask.square, ask.amount, ask.may, {}};
        streetName_ = street ? view_.StreetName(ask.square) : std::string();
        question_.street = streetName_;
        ask_ = ask;
    }

    std::string AskJson(const net::Ask& ask) const
    {
        const DialogText text = QuestionText(question_);
        std::string out = DialogJson(text);
        out.pop_back();
        out += ",\"id\":" + Quoted(net::wire::IdText(ask.id)) + ",\"buttons\":[";
        const auto buttons = ButtonsOf(text.dialog);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const bool enabled = i != 0 || YesEnabled(question_);
            out += (i ? "," : "") + std::string("{\"caption\":") + Quoted(buttons[i].caption) + ",\"result\":" +
                   std::to_string(static_cast<int>(buttons[i].result)) + ",\"name\":" + Quoted(buttons[i].name) +
                   ",\"enabled\":" + (enabled ? "true" : "false") + "}";
        }
        return out + "]}";
    }

    PageView view_;
    NoDice dice_;
    PersonSeat person_;
    Seats seats_;
    Game game_;
    net::MirroredBoard mirrored_;
    PageLink* link_ = nullptr;
    std::unique_ptr<net::JoinSession> session_;
    bool hasGame_ = false;
    std::optional<net::Ask> ask_;
    QuestionFacts question_{};
    std::string streetName_;
    std::optional<net::PressedButton> turn_;
    std::string over_, ended_;
};

Page& ThePage()
{
    static Page page;
    return page;
}

std::string& Reply()
{
    static std::string reply;
    return reply;
}

const char* Answered(std::string text)
{
    Reply() = std::move(text);
    return Reply().c_str();
}

} // namespace
} // namespace vakora::web

using vakora::web::Answered;
using vakora::web::ThePage;

extern "C" {

// The invitation in the link, for the page to connect with; {"ok":false}
// when the link holds none.
EMSCRIPTEN_KEEPALIVE const char* ws_open(const char* link)
{
    ThePage().invitation = vakora::net::ParseWebInvitation(link);
    const auto& invitation = ThePage().invitation;
    if (!invitation)
        return Answered("{\"ok\":false}");
    using vakora::web::Quoted;
    return Answered("{\"ok\":true,\"room\":" + Quoted(invitation->room) + ",\"service\":" + Quoted(invitation->service) +
                    ",\"host\":" + Quoted(invitation->host) + ",\"ws\":" + Quoted(invitation->webSocket) +
                    ",\"guest\":" + Quoted(invitation->guestDomain) + "}");
}

EMSCRIPTEN_KEEPALIVE const char* ws_start(const char* name, const char* secret)
{
    if (!ThePage().invitation)
        return Answered("{\"out\":[]}");
    ThePage().Start(name, vakora::net::IsSeatSecret(secret) ? secret : "");
    return Answered(ThePage().Frame());
}

// kind: LinkEventKind's number; the texts as LinkEvent has them.
EMSCRIPTEN_KEEPALIVE const char* ws_event(int kind, const char* from, const char* nick, const char* oldNick, int owner,
                                          const char* body, int isPrivate, const char* text)
{
    vakora::net::LinkEvent event;
    event.kind = static_cast<vakora::net::LinkEventKind>(kind);
    event.from = from;
    event.nick = nick;
    event.oldNick = oldNick;
    event.owner = owner != 0;
    event.body = body;
    event.isPrivate = isPrivate != 0;
    event.text = text;
    if (event.kind == vakora::net::LinkEventKind::Failed)
        event.error = vakora::net::LinkError::Unreachable;
    ThePage().Event(std::move(event));
    return Answered(ThePage().Frame());
}

// button: 0 the dice, 1 Next.
EMSCRIPTEN_KEEPALIVE const char* ws_press(int button)
{
    ThePage().Press(button == 0 ? vakora::net::PressedButton::Dice : vakora::net::PressedButton::Next);
    return Answered(ThePage().Frame());
}

// id as the ask gave it, 16 hexadecimal digits: a JS number cannot hold 64 bits.
EMSCRIPTEN_KEEPALIVE const char* ws_answer(const char* id, int result)
{
    ThePage().Answer(id, result);
    return Answered(ThePage().Frame());
}

EMSCRIPTEN_KEEPALIVE const char* ws_leave()
{
    ThePage().Leave();
    return Answered(ThePage().Frame());
}

} // extern "C"
