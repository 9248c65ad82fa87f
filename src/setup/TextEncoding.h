#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vakora {

// What a Windows editor puts before a file saved as UTF-8.
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

// Whether text is UTF-8 as a strict decoder takes it: no overlong forms, no
// surrogates, nothing above U+10FFFF, no sequence left open at the end.
bool IsValidUtf8(std::string_view text);

// Each byte as the Windows-1252 character it stands for, in UTF-8. The five
// bytes that code page leaves free (0x81, 0x8D, 0x8F, 0x90, 0x9D) become
// U+0081 and so on, as Windows itself reads them.
std::string Windows1252ToUtf8(std::string_view bytes);

// The longest prefix of valid UTF-8 text, at most maxBytes long, that does
// not end inside a character.
std::size_t Utf8PrefixLength(std::string_view text, std::size_t maxBytes);

// How many characters valid UTF-8 text holds.
std::size_t Utf8CharacterCount(std::string_view text);

} // namespace vakora
