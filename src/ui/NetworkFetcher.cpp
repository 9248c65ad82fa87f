// The web module: the only code that uses the network library.
#include "PageFetcher.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace vakora::ui {

namespace {
// Runs one fetch at a time: pending_ is the reply whose outcome still counts, and a reply that is
// no longer pending_ ends without its done being called.
class NetworkFetcher final : public PageFetcher {
public:
    void Fetch(const QUrl& url, qint64 maxSize, int timeoutMs, Done done) override
    {
        Abort();
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        request.setTransferTimeout(timeoutMs);
        QNetworkReply* reply = network_.get(request);
        pending_ = reply;
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxSize](qint64 received, qint64 total) {
            // The total is -1 while the size is unknown; then the received count alone decides.
            // pending_ stays set here, so done still runs, with ok false.
            if (received > maxSize || total > maxSize)
                reply->abort();
        });
        QObject::connect(reply, &QNetworkReply::finished, reply,
                         [this, reply, maxSize, done = std::move(done)] { Finished(reply, maxSize, done); });
    }

    void Abort() override
    {
        if (QNetworkReply* reply = pending_) {
            // Cleared first: abort emits finished at once, and Finished must then see a reply that
            // no longer counts.
            pending_ = nullptr;
            reply->abort();
        }
    }

    bool Busy() const override { return !pending_.isNull(); }

private:
    void Finished(QNetworkReply* reply, qint64 maxSize, const Done& done)
    {
        reply->deleteLater();
        if (reply != pending_)
            return;
        // Cleared before done, so that the callback finds Busy false and can start another fetch.
        pending_ = nullptr;
        FetchedPage page;
        page.url = reply->url();
        page.ok = reply->error() == QNetworkReply::NoError;
        if (page.ok) {
            // A fast reply may be complete before its progress is ever reported.
            page.body = reply->read(maxSize + 1);
            // The one extra byte tells: with maxSize 1000 a longer body reads as 1001 bytes and
            // fails, while one of exactly 1000 passes.
            page.ok = page.body.size() <= maxSize;
            page.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString();
        }
        done(page);
    }

    QNetworkAccessManager network_;
    QPointer<QNetworkReply> pending_;
};
} // namespace

} // namespace vakora::ui

extern "C" Q_DECL_EXPORT vakora::ui::PageFetcher* VakoraMakePageFetcher()
{
    return new vakora::ui::NetworkFetcher;
}
