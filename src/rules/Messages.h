#pragma once

#include "View.h"

#include <string>
#include <string_view>

namespace vakora {

// The dialog and caption of a message kind, or nullptr for an unknown kind.
struct MessageKindInfo {
    Message kind;
    DialogId dialog;
    const char* caption;
};
const MessageKindInfo* FindMessageKind(Message kind);

// Appends number in plain digits, as MoneyText gives them, without a
// string of its own: a kept buffer then allocates nothing.
std::string& AppendNumber(std::string& text, std::int64_t number);

// An amount as the dialogs quote it: "4000 Euro!".
std::string EuroText(std::int64_t amount);

} // namespace vakora
