/*
 * Shows the rules page in a text browser that does its own loading. An opening runs from
 * BeforeShowing through RulesAddress to Navigate, and from there, like a clicked link, to
 * doSetSource. That shows a local file or a web page already held at once, and hands another web
 * page to the fetcher, whose callback stores the decoded text in pages_ before showing it. Show
 * and ShowFailure both end the fresh_ state that Navigate starts, so exactly one of them settles
 * an opening.
 */
#include "RulesWindow.h"

#include "DataFiles.h"
#include "IniFile.h"
#include "Preferences.h"
#include "Widgets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QVBoxLayout>

namespace vakora::ui {

namespace {
constexpr int TransferTimeoutMs = 10000;

bool IsWebAddress(const QUrl& url)
{
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

// Gives the key for pages_, so that links to two headings of one page share a single fetched text.
QUrl WithoutFragment(const QUrl& url) { return url.adjusted(QUrl::RemoveFragment); }

QString Shown(const QUrl& url) { return url.toDisplayString(QUrl::PreferLocalFile); }

QUrl ToUrl(const QString& address, const QString& folder)
{
    // Only an address without a scheme is taken as a path. With folder "/spel/", "regeln.html"
    // becomes "/spel/regeln.html", while a path that is already absolute ignores the folder.
    if (!AddressScheme(address.toStdString()).empty())
        return QUrl(address, QUrl::TolerantMode);
    return QUrl::fromLocalFile(QDir(folder).absoluteFilePath(address));
}

// The charset named in the Content-Type header wins over the page's own
// meta tag, as in any browser; without either the page is taken as UTF-8.
QString DecodePage(const QByteArray& body, const QString& contentType)
{
    static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*\"?([A-Za-z0-9._:-]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto match = charset.match(contentType);
    if (match.hasMatch()) {
        QStringDecoder decoder(match.captured(1).toLatin1().constData());
        // A charset name Qt has no decoder for falls through to the page's own declaration instead
        // of failing the page.
        if (decoder.isValid())
            return decoder.decode(body);
    }
    QStringDecoder decoder = QStringDecoder::decoderForHtml(body);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder.decode(body);
}
} // namespace

RulesBrowser::RulesBrowser(QWidget* parent) : QTextBrowser(parent)
{
    // Clicked links go through setSource and so reach doSetSource; none is handed to the desktop's
    // browser.
    setOpenLinks(true);
    setOpenExternalLinks(false);
}

void RulesBrowser::Navigate(const QString& address, const QString& folder)
{
    fresh_ = true;
    pages_.clear();
    // A changed document makes the text browser load even an address it
    // already shows, so the page is read anew at each opening.
    clear();
    // RemotePageShown reads this address, so emptying it stops the view from counting as a web
    // page.
    document()->setMetaInformation(QTextDocument::DocumentUrl, QString());
    const QUrl url = ToUrl(address, folder);
    if (url.isValid())
        setSource(url);
    else
        ShowFailure(address);
}

void RulesBrowser::doSetSource(const QUrl& url, QTextDocument::ResourceType type)
{
    // Without this, a fetch still running could put its page over the one chosen now.
    if (fetcher_)
        fetcher_->Abort();
    // A relative link counts from the page shown: "c.html" on "a/b.html" leads to "a/c.html".
    const QUrl target = url.isRelative() ? source().resolved(url) : url;
    if (target.isLocalFile()) {
        // A web page may not lead to the user's own files.
        const QFileInfo file(target.toLocalFile());
        // While fresh_ is set the address comes from Navigate, not from a link, so a local file
        // may follow a web page.
        if ((!fresh_ && RemotePageShown()) || !file.isFile() || !file.isReadable()) {
            ShowFailure(Shown(target));
            return;
        }
        Show(target, type);
    } else if (IsWebAddress(target)) {
        if (pages_.contains(WithoutFragment(target)))
            Show(target, type);
        else
            Fetch(target);
    } else {
        ShowFailure(Shown(target));
    }
}

QVariant RulesBrowser::loadResource(int type, const QUrl& name)
{
    const auto fetched = pages_.constFind(WithoutFragment(name));
    // The text browser asks for the page's text here while Show runs, and gets the string already
    // decoded by Fetched.
    if (fetched != pages_.cend())
        return *fetched;
    // Pictures on web pages are not fetched, nor local files for them.
    // Pages come here only past doSetSource or from the history.
    const bool page = type == QTextDocument::HtmlResource || type == QTextDocument::MarkdownResource;
    if (IsWebAddress(name) || (!page && RemotePageShown()))
        return {};
    return QTextBrowser::loadResource(type, name);
}

void RulesBrowser::Fetch(const QUrl& url)
{
    if (!fetcher_)
        fetcher_ = LoadPageFetcher(QCoreApplication::applicationDirPath().toStdString() + "/");
    if (!fetcher_) {
        ShowFailure(Shown(url));
        return;
    }
    // The requested address is captured by value, because the callback needs it for the fragment
    // and for the failure text.
    fetcher_->Fetch(url, MaxPageSize, TransferTimeoutMs, [this, url](const FetchedPage& page) { Fetched(page, url); });
}

void RulesBrowser::Fetched(const FetchedPage& page, const QUrl& requested)
{
    // After a redirect the page's own address is where its links lead from.
    QUrl address = page.url;
    if (!page.ok || !IsWebAddress(address)) {
        ShowFailure(Shown(requested));
        return;
    }
    // Stored before Show, since the base class reads the text back through loadResource.
    pages_.insert(WithoutFragment(address), DecodePage(page.body, page.contentType));
    // A redirect may drop the fragment. A request for "oud#bouw" answered from "nieuw" is shown as
    // "nieuw#bouw"; a fragment in the answer's own address wins.
    if (!address.hasFragment() && requested.hasFragment())
        address.setFragment(requested.fragment(QUrl::FullyEncoded), QUrl::TolerantMode);
    Show(address, QTextDocument::UnknownResource);
}

void RulesBrowser::Show(const QUrl& url, QTextDocument::ResourceType type)
{
    // Calls the base version by name: the override would find the page in pages_ and call Show
    // again without end.
    QTextBrowser::doSetSource(url, type);
    if (fresh_) {
        clearHistory();
        fresh_ = false;
    }
}

void RulesBrowser::ShowFailure(const QString& address)
{
    // Escaped, so that an address with "<" or "&" appears as written and isn't read as markup.
    setHtml(QStringLiteral("<p>Die Spielregeln konnten nicht geladen werden: %1</p>").arg(address.toHtmlEscaped()));
    document()->setMetaInformation(QTextDocument::DocumentUrl, QString());
    if (fresh_) {
        clearHistory();
        fresh_ = false;
    }
}

bool RulesBrowser::RemotePageShown() const
{
    // Asks the document rather than source(), which still holds the earlier address after
    // ShowFailure.
    return IsWebAddress(QUrl(document()->metaInformation(QTextDocument::DocumentUrl)));
}

RulesWindow::RulesWindow(const std::string& folder, const SettingsLocation& settings, QWidget* parent)
    : GameDialog({.name = "Form6",
                  .title = "Vakora Straatrijk regels (in het Duits)",
                  .size = {392, 473},
                  .position = {371, 132},
                  .fixedSize = false,
                  .colour = ButtonFace,
                  .escCloses = true},
                 parent),
      folder_(folder), settings_(settings)
{
    browser_ = new RulesBrowser(this);
    browser_->setObjectName(QStringLiteral("WebBrowser1"));
    // A page without a colour of its own is white, not the window's grey.
    PaintTextArea(browser_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
}

QString RulesWindow::RulesAddress() const
{
    // The fallback is kept as a URL, so Navigate sees a scheme and doesn't resolve it against the
    // folder again.
    const QUrl page = QUrl::fromLocalFile(QString::fromStdString(folder_ + RulesPageFileName));
    const std::string fallback = page.toString().toStdString();
    const std::string address =
        SettingsFile(settings_).ReadString(RulesSection, RulesAddressKey, fallback);
    const QString trimmed = QString::fromStdString(address).trimmed();
    // A key that is present but blank counts as missing.
    return trimmed.isEmpty() ? QString::fromStdString(fallback) : trimmed;
}

void RulesWindow::BeforeShowing() { browser_->Navigate(RulesAddress(), QString::fromStdString(folder_)); }

} // namespace vakora::ui
