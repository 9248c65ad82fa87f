#pragma once

#include <cstddef>
#include <string_view>

namespace vakora::net {

// A saved game is about 5 KB; servers cap a whole stanza at 256 KiB or so.
constexpr std::size_t MaxChatBodyBytes = 64 * 1024;

enum class BodyFault {
    None,
    TooLarge,   // more than MaxChatBodyBytes
    NotUtf8,
    NotXmlText, // a control character other than tab and newline, or U+FFFE/U+FFFF
};

// Whether a chat body may go out or come in. The server closes the stream
// over a byte XML cannot carry, and a carriage return would arrive as a
// newline, so those are refused on the way out as well.
BodyFault CheckChatBody(std::string_view body);

// A short Dutch phrase for the log: "te groot", "geen geldige UTF-8", ...
std::string_view BodyFaultText(BodyFault fault);

} // namespace vakora::net
