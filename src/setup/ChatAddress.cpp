#include "ChatAddress.h"

#include <algorithm>

namespace vakora {

bool IsChatAddress(std::string_view address)
{
    const auto at = address.find('@');
    if (at == 0 || at == std::string_view::npos || address.find('@', at + 1) != std::string_view::npos)
        return false;
    const std::string_view name = address.substr(0, at);
    const std::string_view domain = address.substr(at + 1);
    // Iterators rather than ranges: the page's compiler lacks ranges::none_of.
    const bool nameFit = std::none_of(name.begin(), name.end(), [](unsigned char c) {
        return c <= ' ' || c == 0x7F || std::string_view("\"&'/:<>").find(static_cast<char>(c)) != std::string_view::npos;
    });
    // Bytes above ASCII are a domain's own letters in UTF-8.
    const bool domainFit = std::all_of(domain.begin(), domain.end(), [](unsigned char c) {
        return ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c >= 0x80;
    });
    return nameFit && domainFit && !domain.empty() && domain.front() != '.' && domain.back() != '.' &&
           domain.find("..") == std::string_view::npos;
}

} // namespace vakora
