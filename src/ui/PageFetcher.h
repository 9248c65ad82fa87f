#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <string>

namespace vakora::ui {

// A web page as it arrived.
struct FetchedPage {
    bool ok = false;
    // Where the page came from, after any redirects.
    QUrl url;
    QByteArray body;
    QString contentType;
};

// Fetches web pages for the rules window. It lives in a module of its own,
// loaded on the first web address, so that the network library and the
// libraries it pulls in are not loaded at every start.
class PageFetcher {
public:
    using Done = std::function<void(const FetchedPage&)>;

    virtual ~PageFetcher() = default;

    // Starts fetching url and drops any fetch under way. A body larger than
    // maxSize fails the fetch. done runs once, from the event loop, unless
    // the fetch is dropped first.
    virtual void Fetch(const QUrl& url, qint64 maxSize, int timeoutMs, Done done) = 0;
    virtual void Abort() = 0;
    virtual bool Busy() const = 0;
};

// The fetcher of the module in folder (ending in '/') or in an install's
// module folder from there, or null when the module is missing or cannot be
// loaded.
std::unique_ptr<PageFetcher> LoadPageFetcher(const std::string& folder);

} // namespace vakora::ui
