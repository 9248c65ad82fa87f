#pragma once

#include "View.h"

#include <string>

namespace vakora {

// The message kinds: each picks a dialog and gives it its caption.
namespace message {
constexpr int BuyStreet = 0;
constexpr int OwnStreet = 1;
constexpr int RepayMortgage = 2;
constexpr int Rent = 3;
constexpr int TooLittleMoney = 4;
constexpr int CannotPayRent = 5;
constexpr int Out = 6;
constexpr int PassedStart = 7;
constexpr int LandedOnStart = 8;
constexpr int IncomeTax = 9;
constexpr int ExtraTax = 10;
constexpr int FreeParking = 11;
constexpr int Jailed = 12;
constexpr int GoToJail = 13;
constexpr int Winner = 3000;
} // namespace message

// The dialog and caption of a message kind, or nullptr for an unknown kind.
struct MessageKindInfo {
    int kind;
    DialogId dialog;
    const char* caption;
};
const MessageKindInfo* FindMessageKind(int kind);

// Fills the dialog of a message kind with three lines and its caption; an
// unknown kind changes nothing.
void FillMessage(View& view, int kind, const std::string& line1, const std::string& line2,
                 const std::string& line3);

// An amount as the dialogs quote it: "4000 Euro!".
std::string EuroText(std::int64_t amount);

} // namespace vakora
