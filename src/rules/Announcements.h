#pragma once

#include "History.h"
#include "Texts.h"
#include "View.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vakora {

// What a screen reader is told as the game goes on, made from the facts the
// board is shown: who threw what and where the pawn came, what followed,
// whose turn it is, and the money of the players at this board. Whatever a
// dialog says already is left out, so that nothing is heard twice.
class TurnAnnouncements {
public:
    explicit TurnAnnouncements(const HistoryNames& names) : names_(names) {}

    void Event(const GameEvent& event);
    void Payment(const Payment& payment);
    // own: the seat is played by a person at this board.
    void Money(int player, std::int32_t money, bool own);
    void PawnTo(int player, int square);
    void Turn(int seat);
    // A dialog that tells of the next payment or event of its kind.
    void Told(NoticeKind kind);
    // A person answered a question: what follows is their own doing.
    void Asked(QuestionTopic topic);

    bool Empty() const { return pending_.empty(); }
    // What gathered since the last time, as one text; then it starts afresh.
    std::string Take();

private:
    void Add(std::string sentence);

    const HistoryNames& names_;
    std::vector<std::string> pending_;
    // Whose throw waits for the square the pawn comes to, and where in
    // pending_ its sentence stands (or -1 once it was taken).
    int thrower_ = 0;
    int throwAt_ = -1;
    int lastTurn_ = 0;
    // What a dialog told of already: skipped once when it comes.
    std::vector<PaymentFor> toldPayments_;
    std::vector<GameEventKind> toldEvents_;
    Indexed<std::int64_t, 1, MaxPlayers> money_{};
    Indexed<bool, 1, MaxPlayers> moneyKnown_{};
};

// A seat as the key that tells where everyone stands reads it.
struct Standing {
    std::string name;
    std::string square;
    std::int32_t money = 0;
    bool inGame = true;
    std::vector<std::string> owns = {};
};
// "Anna: Dorpsstraat, 28600 euro, bezit Kade en Dorpsstraat. Bram: uit het spel."
std::string StandingsText(const std::vector<Standing>& seats);

// "Hier staat Anna.", "Hier staan Anna en Bram."; empty for nobody.
std::string PawnsHereText(const std::vector<std::string>& names);

} // namespace vakora
