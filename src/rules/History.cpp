/*
 * Turns payments and game events into Dutch sentences and keeps them as a bounded log. Record has
 * Sentence build the text with Words and passes it to Add, which cuts it, blanks control
 * characters and drops the oldest line when the log is full. An empty sentence is refused by Add,
 * and Record then reports None. Assign sends a whole list through the same Add, so those lines
 * obey the same limits.
 */
#include "History.h"

namespace vakora {

namespace {

// Pieces are appended in turn; a sentence is put together only where a
// board asks for one.
class Words {
public:
    // Keeps only a reference, so names must outlive this object.
    explicit Words(const HistoryNames& names) : names_(names) {}

    Words& operator<<(std::string_view text)
    {
        text_ += text;
        return *this;
    }
    Words& Number(std::int64_t n)
    {
        text_ += std::to_string(n);
        return *this;
    }
    Words& Euro(std::int64_t amount) { return Number(amount) << " euro"; }
    Words& Player(int seat)
    {
        // Numbers that are no seat never reach names_; seat 0 simply reads "Speler 0".
        const bool seated = seat >= 1 && seat <= MaxPlayers;
        std::string name = seated ? names_.Player(seat) : std::string();
        // An empty name would leave a sentence without a subject.
        if (name.empty())
            name = "Speler " + std::to_string(seat);
        text_ += name;
        return *this;
    }
    Words& Square(int square)
    {
        const bool onBoard = square >= 1 && square <= SquareCount;
        std::string name = onBoard ? names_.Square(square) : std::string();
        if (name.empty())
            name = "vakje " + std::to_string(square);
        text_ += name;
        return *this;
    }
    // Callable only on an expiring object, hence std::move(w).Text() below: the text is moved out,
    // not copied.
    std::string Text() && { return std::move(text_); }

private:
    const HistoryNames& names_;
    std::string text_;
};

bool IsControl(char c)
{
    // Where char is signed, the bytes of an accented letter are negative and would pass for
    // control characters without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

// At most bytes of text, never half a UTF-8 character.
std::string_view Cut(std::string_view text, std::size_t bytes)
{
    if (text.size() <= bytes)
        return text;
    std::size_t cut = bytes;
    // text[cut] is the first byte left out. While it is a continuation byte (0x80 to 0xBF), the
    // cut would split a character, so it moves back. For "aé", bytes 61 C3 A9, a limit of 2 lands
    // on A9, steps back to C3 and keeps "a".
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut);
}

} // namespace

std::string Sentence(const Payment& payment, const HistoryNames& names)
{
    Words w(names);
    const std::int64_t n = payment.amount;
    const int payer = payment.from;
    const int payee = payment.to;
    // Each case names the side that is a player; the other may be the bank or the pot, which
    // Player would turn into a "Speler" with an odd number.
    switch (payment.reason) {
    case PaymentFor::PassingStart:
        w.Player(payee) << " passeert ";
        w.Square(StartSquare) << " en krijgt ";
        w.Euro(n) << ".";
        break;
    case PaymentFor::LandingOnStart:
        w.Player(payee) << " komt precies op ";
        w.Square(StartSquare) << " en krijgt ";
        w.Euro(n) << ".";
        break;
    case PaymentFor::IncomeTax:
        w.Player(payer) << " betaalt ";
        w.Euro(n) << " inkomstenbelasting; die gaat in de pot.";
        break;
    case PaymentFor::ExtraTax:
        w.Player(payer) << " betaalt ";
        w.Euro(n) << " extra belasting; die gaat in de pot.";
        break;
    case PaymentFor::FreeParking:
        // An empty pot is still told, unlike an empty last payment further down.
        if (n == 0) {
            w.Player(payee) << " komt op ";
            w.Square(payment.square) << ", maar de pot is leeg.";
        } else {
            w.Player(payee) << " krijgt de pot: ";
            w.Euro(n) << ".";
        }
        break;
    case PaymentFor::JailFee:
        w.Player(payer) << " betaalt ";
        w.Euro(n) << " en is vrij.";
        break;
    case PaymentFor::Street:
        w.Player(payer) << " koopt ";
        w.Square(payment.square) << " voor ";
        w.Euro(n) << ".";
        break;
    case PaymentFor::House:
    case PaymentFor::Hotel:
        // The parentheses are needed: << binds tighter than the conditional operator.
        w.Player(payer) << (payment.reason == PaymentFor::Hotel ? " koopt een hotel op " : " koopt een huis op ");
        w.Square(payment.square) << " voor ";
        w.Euro(n) << ".";
        break;
    case PaymentFor::Mortgage:
        w.Player(payee) << " neemt een hypotheek op ";
        w.Square(payment.square) << " en krijgt ";
        w.Euro(n) << ".";
        break;
    case PaymentFor::Repayment:
        w.Player(payer) << " lost de hypotheek op ";
        w.Square(payment.square) << " af met ";
        w.Euro(n) << ".";
        break;
    case PaymentFor::Rent:
        w.Player(payer) << " betaalt ";
        w.Euro(n) << " huur aan ";
        // Rent goes to the bank only for a mortgaged street, so the payee alone tells which ending
        // fits.
        if (payee == BankAccount) {
            w << "de bank, want ";
            w.Square(payment.square) << " heeft een hypotheek.";
        } else {
            w.Player(payee) << ".";
        }
        break;
    case PaymentFor::LastMoney:
        // A player in debt has nothing left to give.
        if (n == 0)
            return {};
        w.Player(payee) << " krijgt de laatste ";
        w.Euro(n) << " van ";
        w.Player(payer) << ".";
        break;
    case PaymentFor::WrittenOffDebt:
        w << "De bank scheldt ";
        // The player in debt is the payee here: the payment lifts their balance.
        w.Player(payee) << " een schuld van ";
        w.Euro(n) << " kwijt.";
        break;
    }
    return std::move(w).Text();
}

std::string Sentence(const GameEvent& event, const HistoryNames& names)
{
    Words w(names);
    switch (event.kind) {
    case GameEventKind::NewGame:
        // Without a sentence, as Record clears the log for this kind before it would ask for one.
        return {};
    case GameEventKind::Throw:
    case GameEventKind::JailThrow:
        w.Player(event.player) << " gooit ";
        w.Number(event.die1) << " en ";
        w.Number(event.die2) << (event.kind == GameEventKind::JailThrow ? " in de gevangenis." : ".");
        break;
    case GameEventKind::ThirdDouble:
        w.Player(event.player) << " gooit voor de derde keer dubbel en moet naar de gevangenis.";
        break;
    case GameEventKind::GoToJail:
        w.Player(event.player) << " moet naar de gevangenis.";
        break;
    case GameEventKind::FreedByDouble:
        w.Player(event.player) << " gooit dubbel en is vrij.";
        break;
    case GameEventKind::TimeServed:
        w.Player(event.player) << " is weer vrij.";
        break;
    case GameEventKind::Bankrupt:
        w.Player(event.player) << " kan de huur van ";
        w.Euro(event.amount) << " voor ";
        w.Square(event.square) << " niet betalen en is failliet.";
        break;
    case GameEventKind::Winner:
        w.Player(event.player) << " wint het spel.";
        break;
    }
    return std::move(w).Text();
}

HistoryChange GameHistory::Record(const Payment& payment, const HistoryNames& names)
{
    return Add(Sentence(payment, names)) ? HistoryChange::Added : HistoryChange::None;
}

HistoryChange GameHistory::Record(const GameEvent& event, const HistoryNames& names)
{
    if (event.kind == GameEventKind::NewGame) {
        Clear();
        return HistoryChange::Cleared;
    }
    return Add(Sentence(event, names)) ? HistoryChange::Added : HistoryChange::None;
}

bool GameHistory::Add(std::string_view line)
{
    // Cutting first is fine: blanking swaps one byte for one byte, so the length stays within the
    // limit.
    std::string kept(Cut(line, MaxLineBytes));
    for (char& c : kept) {
        if (IsControl(c))
            c = ' ';
    }
    // True for an empty line and for one of blanks only, including one that held nothing but
    // control characters.
    if (kept.find_first_not_of(' ') == std::string::npos)
        return false;
    // Lines are added nowhere else, so the size never passes MaxLines and testing for equality is
    // enough.
    if (lines_.size() == MaxLines)
        lines_.pop_front();
    lines_.push_back(std::move(kept));
    return true;
}

void GameHistory::Assign(const std::vector<std::string>& lines)
{
    Clear();
    // Of 620 lines the first 120 are skipped. Blank lines among the rest are dropped without older
    // ones taking their place.
    const std::size_t skip = lines.size() > MaxLines ? lines.size() - MaxLines : 0;
    for (std::size_t i = skip; i < lines.size(); ++i)
        Add(lines[i]);
}

std::vector<std::string> GameHistory::Newest(std::size_t bytes) const
{
    std::size_t taken = 0;
    std::size_t used = 0;
    // Walks back from the newest line, counting one extra byte a line for its line break, and
    // stops at the first that does not fit, so no gap arises. With lines of 10, 20 and 30 bytes
    // and room for 52, the last two take 31 + 21 = 52 and the first stays out.
    for (auto it = lines_.rbegin(); it != lines_.rend() && used + it->size() + 1 <= bytes; ++it) {
        used += it->size() + 1;
        ++taken;
    }
    // Copied from the tail of the deque, so the result is still oldest first.
    return {lines_.end() - static_cast<std::ptrdiff_t>(taken), lines_.end()};
}

} // namespace vakora
