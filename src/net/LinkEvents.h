#pragma once

#include "XmppLink.h"

#include <chrono>
#include <cstddef>
#include <map>
#include <string>

namespace vakora::net {

LinkEvent MakeEvent(LinkEventKind kind, std::string text = {});
LinkEvent Failure(LinkError error, std::string text);
LinkEvent MessageEvent(std::string from, std::string nick, std::string body, bool isPrivate);
LinkEvent OccupantEvent(LinkEventKind kind, std::string from, std::string nick);

// One line on stderr about the link, for whoever looks into a failed game.
void LogLine(const std::string& line);

// Lines about messages that were dropped, at most one a second for each
// sender and kind: a flood would otherwise fill the disk. The next line of
// that kind, or the end, tells how many were held back.
class DropLog {
public:
    DropLog() = default;
    ~DropLog();
    DropLog(const DropLog&) = delete;
    DropLog& operator=(const DropLog&) = delete;

    // key: who sent it and what it was.
    void Line(const std::string& key, const std::string& line);

private:
    struct Kind {
        std::chrono::steady_clock::time_point last{};
        std::size_t held = 0;
    };
    void Flush();

    std::map<std::string, Kind> kinds_;
};

} // namespace vakora::net
