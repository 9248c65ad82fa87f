// The browser seat's game, compiled to WebAssembly: the joiner's own
// session, protocol, saved-game reader and mirror, behind a few C calls.
// The page's script makes the XMPP calls this asks for and draws the board
// from the JSON each call returns; it holds no rule of its own.
#include "JoinSession.h"
#include "PageJson.h"
#include "PageView.h"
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

// The link as the session sees it: events the page hands in, and what the
// session wants sent, for the page to do.
class PageLink final : public net::JoinLink {
public:
    // Sends nothing itself. The request waits in out_ as JSON until the next frame takes it to the
    // page, in the order the session made its calls.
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
        // Hands out the oldest event first, or nothing when the queue is empty.
        if (in_.empty())
            return std::nullopt;
        net::LinkEvent event = std::move(in_.front());
        in_.pop_front();
        return event;
    }
    // Does not wait. Events come in through Push alone, from the page's calls, so waiting inside
    // such a call would not bring one.
    std::optional<net::LinkEvent> WaitFor(std::chrono::milliseconds) override { return Poll(); }

    void Push(net::LinkEvent event) { in_.push_back(std::move(event)); }
    std::string TakeOut()
    {
        std::string out = "[";
        for (std::size_t i = 0; i < out_.size(); ++i)
            out += (i ? "," : "") + out_[i];
        // Emptied here so that the page does not carry out a request twice.
        out_.clear();
        return out + "]";
    }

private:
    std::deque<net::LinkEvent> in_;
    std::vector<std::string> out_;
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
    // Each part is built on parts before it. Members are constructed in the order they are
    // declared, so view_ and dice_ must stay above the fields that use them.
    Page() : person_(view_), seats_(person_), game_(view_, dice_, seats_), mirrored_(view_) {}

    // Must hold a value before Start, which reads it without a check; ws_start makes that check.
    std::optional<net::Invitation> invitation;

    // Can be called again for a new attempt. The end, question and turn of the earlier session are
    // cleared first, while the board and hasGame_ stay as they are, so the page keeps its last
    // picture.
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
        // Taken before the move, since the session owns the link afterwards. The pointer is good
        // for as long as that session lives.
        link_ = link.get();
        session_ = std::make_unique<net::JoinSession>(std::move(options), std::move(link));
        // The callbacks hold this, so the Page must stay at one address while a session exists;
        // ThePage's static object does.
        session_->welcomed = [this](const net::Welcome& welcome) { Welcomed(welcome); };
        session_->step = [this](const net::FactCall& call) {
            // Until a welcome has brought a game there is no board to apply a fact to, and the
            // fact is dropped.
            if (hasGame_)
                mirrored_.Apply(call);
        };
        session_->asked = [this](const net::Ask& ask) { Asked(ask); };
        session_->turn = [this](const net::Turn& turn) {
            // A Tick leaves turn_ alone, so turn_ holds Dice, Next or nothing. Frame relies on
            // that.
            if (turn.button != net::PressedButton::Tick)
                turn_ = turn.button;
        };
        // Stores the result as finished JSON for the next frame and drops the open question and
        // turn, which no longer have a game to go to.
        session_->over = [this](const net::Over& over) {
            over_ = "{\"winner\":" + std::to_string(over.winner) + ",\"text\":" + Quoted(over.text) + "}";
            ask_.reset();
            turn_.reset();
        };
        session_->ended = [this] {
            // Indexed by the number of the session's end kind, so the order must follow that
            // enumeration and a new kind there needs a word here.
            static constexpr std::string_view kinds[] = {"none", "refused", "linkDown", "hostGone", "version"};
            ended_ = "{\"text\":" + Quoted(session_->EndText()) + ",\"kind\":\"" +
                     std::string(kinds[static_cast<int>(session_->Ended())]) + "\"}";
            ask_.reset();
            turn_.reset();
        };
    }

    void Event(net::LinkEvent event)
    {
        // Before Start there is no session to read the event, and it is dropped.
        if (!session_)
            return;
        // Queued before the pump, so that the session finds the event when it polls the link. The
        // callbacks set up in Start then change what Frame reports.
        link_->Push(std::move(event));
        session_->Pump();
    }

    void Press(net::PressedButton button)
    {
        // The session is tried only for the button whose turn it is. When it takes the press the
        // turn ends, so the second click of a double click finds turn_ empty; when it refuses, the
        // turn stays open.
        if (session_ && turn_ == button && session_->Press())
            turn_.reset();
    }

    void Answer(const std::string& id, int result)
    {
        const auto number = net::wire::ParseId(id);
        // An id that cannot be read, or that belongs to an earlier question, changes nothing. The
        // question is closed only when the session accepts the answer.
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
        // Builds the reply to one call and empties what it reports: the requests, the notices and
        // the end. A frame thrown away loses those, so each call should make one frame and return
        // it.
        std::string out = "{\"out\":" + (link_ ? link_->TakeOut() : std::string("[]"));
        // Seat 0 matches no player, so before a session starts nobody is marked as "you".
        const int seat = session_ ? session_->Seat() : 0;
        out += ",\"seat\":" + std::to_string(seat) + ",\"game\":" + (hasGame_ ? "true" : "false");
        out += ",\"secret\":" + Quoted(session_ ? session_->Secret() : std::string());
        view_.TakeChanges(out, turn_ == net::PressedButton::Dice, turn_ == net::PressedButton::Next, seat);
        out += ",\"ask\":" + (ask_ ? AskJson(*ask_) : std::string("null"));
        // No Tick can be here, so a turn that is not Dice is Next.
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
        // A welcome without a game leaves the board as it stands.
        if (welcome.game.empty())
            return;
        SavedGame saved;
        try {
            // Parsed into a local first: when the text cannot be read, the game already open is
            // left untouched and the page gets the reason as an error.
            saved = ParseSavedGame(welcome.game, "het spel van de gastheer");
        } catch (const std::exception& e) {
            view_.ShowError(std::string(e.what()) + ".");
            return;
        }
        // Cleared in the view and the mirror before the new game opens, or the houses of the
        // earlier game would be counted along with the new ones.
        view_.ForgetPictures();
        mirrored_.ForgetPictures();
        OpenGame(game_, saved.state);
        // Set after the game is opened, so that the saved lines replace whatever opening it may
        // have recorded.
        view_.SetHistory(saved.history);
        // Set last, so that facts are applied only once the game is in place.
        hasGame_ = true;
    }

    void Asked(const net::Ask& ask)
    {
        // A question need not be about a square; outside 1 to SquareCount the street name is left
        // empty.
        const bool street = ask.square >= 1 && ask.square <= SquareCount;
        question_ = QuestionFacts{net::TopicOf(ask.question), ask.seat, ask.square, ask.amount, ask.may, {}};
        // Kept in a member and not in a local, because question_ is read again for every frame
        // while the question is open.
        streetName_ = street ? view_.StreetName(ask.square) : std::string();
        question_.street = streetName_;
        ask_ = ask;
    }

    std::string AskJson(const net::Ask& ask) const
    {
        const DialogText text = QuestionText(question_);
        std::string out = DialogJson(text);
        // Takes off the closing brace of the dialog's object so that the id and the buttons can be
        // added to it; the return puts it back.
        out.pop_back();
        out += ",\"id\":" + Quoted(net::wire::IdText(ask.id)) + ",\"buttons\":[";
        const auto buttons = ButtonsOf(text.dialog);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            // Only the first button, the yes button, can be disabled. The others stay open, so the
            // question can always be answered.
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
    // Not owned: it points into session_, and is null until the first Start.
    PageLink* link_ = nullptr;
    std::unique_ptr<net::JoinSession> session_;
    bool hasGame_ = false;
    std::optional<net::Ask> ask_;
    QuestionFacts question_{};
    std::string streetName_;
    std::optional<net::PressedButton> turn_;
    std::string over_, ended_;
};

// Made at the first call and kept to the end, so all the C calls below work on the same game.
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

// The text stays in one shared string, so the pointer is good until the next call that answers.
// The script has to copy it before calling again.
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
    // Stored even when the link holds none, which drops an earlier invitation; ws_start then does
    // nothing until a good link is opened.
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
    // Start would otherwise read an empty optional. This reply has only the "out" field, unlike a
    // full frame.
    if (!ThePage().invitation)
        return Answered("{\"out\":[]}");
    // A text that is not a seat secret is replaced by an empty one, and the start goes on.
    ThePage().Start(name, vakora::net::IsSeatSecret(secret) ? secret : "");
    return Answered(ThePage().Frame());
}

// kind: LinkEventKind's number; the texts as LinkEvent has them.
EMSCRIPTEN_KEEPALIVE const char* ws_event(int kind, const char* from, const char* nick, const char* oldNick, int owner,
                                          const char* body, int isPrivate, const char* text)
{
    vakora::net::LinkEvent event;
    // The numbers the script uses must follow the order of LinkEventKind.
    event.kind = static_cast<vakora::net::LinkEventKind>(kind);
    event.from = from;
    event.nick = nick;
    event.oldNick = oldNick;
    event.owner = owner != 0;
    event.body = body;
    event.isPrivate = isPrivate != 0;
    event.text = text;
    // The page gives no error code, so every failure is passed on as Unreachable, with the page's
    // own text beside it.
    if (event.kind == vakora::net::LinkEventKind::Failed)
        event.error = vakora::net::LinkError::Unreachable;
    ThePage().Event(std::move(event));
    return Answered(ThePage().Frame());
}

// button: 0 the dice, 1 Next.
EMSCRIPTEN_KEEPALIVE const char* ws_press(int button)
{
    // Any number other than 0 counts as Next.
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
    // The frame that follows still matters: what the session asks of the link on leaving is in its
    // "out" list, for the page to carry out.
    ThePage().Leave();
    return Answered(ThePage().Frame());
}

} // extern "C"
