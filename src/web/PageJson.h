// The little JSON the browser page reads, and the dialogs' buttons as the
// desktop's dialogs have them.
#pragma once

#include "Protocol.h"
#include "Texts.h"

#include <string>
#include <string_view>
#include <vector>

namespace vakora::web {

// The dialogs' buttons as the desktop's dialogs have them: caption, modal
// result, spoken name; the first is the yes button.
struct DialogButton {
    std::string_view caption;
    ModalResult result;
    std::string_view name;
};

void Quote(std::string& out, std::string_view text);
std::string Quoted(std::string_view text);
std::string ColourText(Colour colour);
std::vector<DialogButton> ButtonsOf(DialogId dialog);
std::string DialogJson(const DialogText& text);

} // namespace vakora::web
