#include "LinkEvents.h"

#include <cstdio>
#include <utility>

namespace vakora::net {

LinkEvent MakeEvent(LinkEventKind kind, std::string text)
{
    LinkEvent event;
    event.kind = kind;
    event.text = std::move(text);
    return event;
}

LinkEvent Failure(LinkError error, std::string text)
{
    LinkEvent event = MakeEvent(LinkEventKind::Failed, std::move(text));
    event.error = error;
    return event;
}

LinkEvent MessageEvent(std::string from, std::string nick, std::string body, bool isPrivate)
{
    LinkEvent event = MakeEvent(LinkEventKind::Message);
    event.from = std::move(from);
    event.nick = std::move(nick);
    event.body = std::move(body);
    event.isPrivate = isPrivate;
    return event;
}

LinkEvent OccupantEvent(LinkEventKind kind, std::string from, std::string nick)
{
    LinkEvent event = MakeEvent(kind);
    event.from = std::move(from);
    event.nick = std::move(nick);
    return event;
}

void LogLine(const std::string& line)
{
    std::fprintf(stderr, "vakora-straatrijk: netwerk: %s\n", line.c_str());
}

} // namespace vakora::net
