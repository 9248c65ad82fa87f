// Reads any bytes as a game message, a view call and an invitation. Whatever
// is accepted must be written back in exactly one spelling that reads again
// to the same thing, or two copies of the game could disagree.
#include "FuzzCheck.h"
#include "Protocol.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using namespace vakora::net;

namespace {

void CheckMessage(std::string_view bytes)
{
    const Decoded decoded = Decode(bytes);
    FUZZ_CHECK(decoded.message.has_value() == (decoded.fault == DecodeFault::None));
    FUZZ_CHECK(decoded.message || !decoded.reason.empty());
    if (!decoded.message)
        return;
    const std::string body = Encode(*decoded.message);
    // Only the order of the keys may differ from what was read.
    FUZZ_CHECK(body.size() == bytes.size());
    const Decoded again = Decode(body);
    FUZZ_CHECK(again.message && *again.message == *decoded.message);
}

void CheckCall(std::string_view bytes)
{
    const std::optional<ViewCall> call = DecodeCall(bytes);
    if (call)
        FUZZ_CHECK(EncodeCall(call->name, call->args) == bytes);
}

void CheckInvitation(std::string_view bytes)
{
    const std::optional<Invitation> invitation = ParseInvitation(bytes);
    if (!invitation)
        return;
    const std::string text = InvitationText(*invitation);
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    const std::size_t last = bytes.find_last_not_of(" \t\r\n");
    FUZZ_CHECK(first != std::string_view::npos && bytes.substr(first, last - first + 1) == text);
    FUZZ_CHECK(ParseInvitation(text) == invitation);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckMessage(bytes);
    CheckCall(bytes);
    CheckInvitation(bytes);
    return 0;
}
