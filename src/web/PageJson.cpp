/*
 * Turns strings, colours and dialog texts into JSON fragments by plain concatenation, with Quote
 * as the one place where text is escaped.
 */
#include "PageJson.h"

namespace vakora::web {

// --- JSON, as little as the page needs
void Quote(std::string& out, std::string_view text)
{
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        // Where char is signed, the bytes of a UTF-8 letter are negative and would pass for
        // control characters; as unsigned they are copied unchanged.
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

// Swaps the outer bytes and writes six digits, highest first: 0x0000FF becomes "#ff0000".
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


std::vector<DialogButton> ButtonsOf(DialogId dialog)
{
    // Any dialog other than Street gets the yes and no pair, and the yes button stays first in
    // both lists.
    if (dialog == DialogId::Street)
        return {{"Huis &kopen", ModalResult::Yes, "Huis kopen"},
                {"&Hypotheek", ModalResult::Retry, "Hypotheek nemen"},
                {"&Niks.", ModalResult::Cancel, "Niets doen"}};
    return {{"&Jaa.", ModalResult::Yes, "Ja"}, {"&Nee.", ModalResult::No, "Nee"}};
}

std::string DialogJson(const DialogText& text)
{
    std::string out = "{\"caption\":" + Quoted(text.caption) + ",\"lines\":[";
    for (std::size_t i = 0; i < text.lines.size(); ++i)
        out += (i ? "," : "") + Quoted(text.lines[i]);
    return out + "]}";
}

} // namespace vakora::web
