#pragma once

#include "XmppLink.h"

#include <string>

namespace vakora::net {

LinkEvent MakeEvent(LinkEventKind kind, std::string text = {});
LinkEvent Failure(LinkError error, std::string text);
LinkEvent MessageEvent(std::string from, std::string nick, std::string body, bool isPrivate);
LinkEvent OccupantEvent(LinkEventKind kind, std::string from, std::string nick);

// One line on stderr about the link, for whoever looks into a failed game.
void LogLine(const std::string& line);

} // namespace vakora::net
