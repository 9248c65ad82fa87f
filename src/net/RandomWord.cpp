/*
 * Builds a word of the given length from lowercase letters and digits, leaving out l, o, 0 and 1.
 */
#include "HostSession.h"

namespace vakora::net {

std::string RandomWord(std::size_t length)
{
    static constexpr std::string_view letters = "abcdefghijkmnpqrstuvwxyz23456789";
    std::random_device source;
    // Both bounds are inclusive, hence the - 1.
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::string word;
    for (std::size_t i = 0; i < length; ++i)
        word += letters[pick(source)];
    return word;
}

} // namespace vakora::net
