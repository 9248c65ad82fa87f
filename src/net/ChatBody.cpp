/*
 * Decides whether a chat body can travel in an XML stream and words the outcome for the log,
 * testing size first, then UTF-8, then the characters.
 */
#include "ChatBody.h"

#include "TextEncoding.h"

namespace vakora::net {

namespace {

bool IsXmlText(std::string_view body)
{
    for (std::size_t i = 0; i < body.size(); ++i) {
        const auto c = static_cast<unsigned char>(body[i]);
        // A carriage return, 0x0D, fails here; bytes from 0x7F up pass.
        if (c < 0x20 && c != '\t' && c != '\n')
            return false;
        // U+FFFE and U+FFFF: EF BF BE and EF BF BF.
        if (c == 0xEF && i + 2 < body.size() && static_cast<unsigned char>(body[i + 1]) == 0xBF
            && (static_cast<unsigned char>(body[i + 2]) & 0xFE) == 0xBE)
            return false;
    }
    return true;
}

} // namespace

BodyFault CheckChatBody(std::string_view body)
{
    if (body.size() > MaxChatBodyBytes)
        return BodyFault::TooLarge;
    if (!IsValidUtf8(body))
        return BodyFault::NotUtf8;
    // Must follow the UTF-8 test: only then is EF sure to start a three-byte character, so that BF
    // BE after it means U+FFFE.
    if (!IsXmlText(body))
        return BodyFault::NotXmlText;
    return BodyFault::None;
}

std::string_view BodyFaultText(BodyFault fault)
{
    switch (fault) {
    case BodyFault::None:
        return "in orde";
    case BodyFault::TooLarge:
        return "te groot";
    case BodyFault::NotUtf8:
        return "geen geldige UTF-8";
    case BodyFault::NotXmlText:
        return "bevat een stuurteken";
    }
    return "onbekend";
}

} // namespace vakora::net
