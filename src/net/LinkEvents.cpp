/*
 * Builds the link's events, leaving unset fields at their defaults, and writes network lines to
 * stderr. DropLog thins out repeats: the first line for a key goes out at once, those within the
 * next second are only counted, and the count goes out with a later line or from Flush, which runs
 * at the end or when the table is full.
 */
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

namespace {

// Senders and kinds remembered at once; past that the counts are written out and forgotten.
constexpr std::size_t MaxDropKinds = 256;

} // namespace

DropLog::~DropLog() { Flush(); }

void DropLog::Flush()
{
    for (const auto& [key, kind] : kinds_) {
        if (kind.held > 0)
            LogLine(std::to_string(kind.held) + " more dropped (" + key + ") not shown");
    }
    kinds_.clear();
}

void DropLog::Line(const std::string& key, const std::string& line)
{
    const auto now = std::chrono::steady_clock::now();
    if (!kinds_.contains(key) && kinds_.size() >= MaxDropKinds)
        Flush();
    // fresh lets a new key through whatever its default time says.
    const auto [it, fresh] = kinds_.try_emplace(key);
    Kind& kind = it->second;
    if (!fresh && now - kind.last < std::chrono::seconds(1)) {
        // last stays put, so a steady flood still shows a line a second: of lines at 0, 0.4, 0.9
        // and 1.0 seconds, the last is written with "2 more".
        ++kind.held;
        return;
    }
    LogLine(kind.held == 0 ? line
                           : line + " (and " + std::to_string(kind.held) + " more like it since the last line)");
    kind.last = now;
    kind.held = 0;
}

} // namespace vakora::net
