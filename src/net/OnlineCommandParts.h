#pragma once

#include "OnlineCommands.h"
#include "XmppLink.h"

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What --host and --join share of their command lines.
namespace vakora::net {

struct CommandWords {
    std::map<std::string, std::string> values; // option -> its value
    std::vector<std::string> plain;            // the words that are no option
};

// Options in valued take one value each, at most once; any other word
// starting with '-' is refused.
std::optional<CommandWords> ReadCommandWords(const std::vector<std::string>& args,
                                             const std::vector<std::string>& valued, std::string& error);
// The address under addressOption, the password from --password-file's first
// line, and --server.
std::optional<LinkOptions> ReadLinkOptions(const CommandWords& words, const std::string& addressOption,
                                           std::string& error);
// Says why the link failed and gives the exit status for it.
int ConnectionExit(LinkError error, const std::string& text, std::ostream& err);

} // namespace vakora::net
