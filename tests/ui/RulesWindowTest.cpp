/*
 * Checks where the rules window takes its page from and how its browser loads local files and web
 * pages, follows links and reports failures. Local pages lie in a temporary folder, while web
 * pages come from PageServer, which answers on the loopback address. Server and browser share one
 * thread, so a reply can only arrive while the event loop runs; WaitLoaded runs it until the
 * browser is done. A page that cannot be loaded is replaced by one line of text, which Failure
 * builds for comparison.
 */
#include "DataFiles.h"
#include "PageFetcher.h"
#include "UiFixture.h"
#include "RulesWindow.h"

#include <QDir>
#include <QFile>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

namespace vakora::testing {
namespace {

// An upper bound, not a fixed delay: waiting ends as soon as the condition holds.
constexpr int WaitMs = 5000;

// QStrings compared as std::string, so that a failure prints readable text.
std::string S(const QString& text) { return text.toStdString(); }

// Creates absent parent folders and replaces an existing file. It has to return void, because
// ASSERT_TRUE leaves the function with a plain return; the calling test itself goes on after such
// a failure.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// The length is counted in bytes of the encoded body, so a page in any charset is announced
// correctly.
QByteArray Page(const QByteArray& body, const QByteArray& contentType = "text/html; charset=utf-8")
{
    return "HTTP/1.1 200 OK\r\nContent-Type: " + contentType + "\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// The location is sent as given, so it may be a path on the same server or a full address with
// another scheme.
QByteArray Redirect(const QByteArray& location)
{
    return "HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
}

// A web server on the loopback address for one test: each path gets its
// canned reply, after a delay if one is given; any other path a 404.
class PageServer {
public:
    PageServer()
    {
        // Never through a proxy the environment may name.
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        // No port is given, so the system picks a free one and Url has to ask the server for it.
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* socket = server_.nextPendingConnection())
                Serve(socket);
        });
    }

    // The path must begin with a slash, as it does in the request line. Adding a path again
    // replaces its reply.
    void Add(const QByteArray& path, const QByteArray& reply, int delayMs = 0) { replies_[path] = {reply, delayMs}; }
    QUrl Url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
    }

private:
    struct Reply {
        QByteArray bytes;
        int delayMs = 0;
    };

    void Serve(QTcpSocket* socket)
    {
        // A request can arrive in pieces, so the bytes are gathered across signals. The buffer is
        // shared because the lambda goes on using it after Serve has returned.
        auto request = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
            *request += socket->readAll();
            // An empty line ends the request's headers; until it has arrived, the handler waits
            // for more.
            if (!request->contains("\r\n\r\n"))
                return;
            // "GET /regels.html HTTP/1.1" split at the spaces gives "/regels.html" as its second
            // part. value() yields an empty path instead of failing if there is none, and that
            // ends in the 404.
            const QByteArray path = request->split(' ').value(1);
            request->clear();
            const Reply reply = replies_.value(
                path, {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", 0});
            // With the socket as context, the timer is dropped if the browser hangs up during the
            // delay and the socket is deleted.
            QTimer::singleShot(reply.delayMs, socket, [socket, bytes = reply.bytes] {
                socket->write(bytes);
                // Closes only after the bytes still waiting have been sent, so the reply is not
                // cut short.
                socket->disconnectFromHost();
            });
        });
    }

    QTcpServer server_;
    QHash<QByteArray, Reply> replies_;
};

// An address on the loopback whose port nobody listens on.
QUrl ClosedPortUrl()
{
    // Listening for a moment makes the system name a free port; once it is closed again, a
    // connection to it is refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1/regels.html").arg(port));
}

QString Failure(const QString& address)
{
    return QStringLiteral("Die Spielregeln konnten nicht geladen werden: ") + address;
}

bool WaitLoaded(ui::RulesBrowser& browser)
{
    // False means that the browser was still loading when the time ran out.
    return QTest::qWaitFor([&] { return !browser.Loading(); }, WaitMs);
}

// --- The rules window

// A settings folder of its own with a rules page in it.
class RulesWindowTest : public ::testing::Test {
protected:
    // The next two members are built from this one, so it has to stay declared before them.
    QTemporaryDir dir;
    QString folder = dir.path() + QLatin1Char('/');
    QString rules = folder + QStringLiteral("regels.html");

    void SetUp() override
    {
        WriteFile(rules, "<p>Lokale Regeln</p><a href=\"andere.html\">andere</a>");
        WriteFile(folder + QStringLiteral("andere.html"), "<p>Andere Seite</p>");
    }
    // Rewrites the whole preferences file, so nothing but the address remains in it.
    void SetAddress(const QString& address)
    {
        WriteFile(folder + QString::fromLatin1(PreferencesFileName), "[Rules]\nAddress=" + address.toUtf8() + "\n");
    }
    // The address is read when the window is shown, so the preferences and pages must be written
    // before this call. A web page may still be loading when it returns.
    std::unique_ptr<ui::RulesWindow> OpenedWindow()
    {
        auto window = std::make_unique<ui::RulesWindow>(folder.toStdString(), SettingsIn(folder.toStdString()));
        window->show();
        return window;
    }
};

TEST_F(RulesWindowTest, FillsTheWindowWithThePage)
{
    ui::RulesWindow rulesWindow(folder.toStdString(), SettingsIn(folder.toStdString()));
    EXPECT_EQ(rulesWindow.objectName(), QStringLiteral("Form6"));
    EXPECT_EQ(rulesWindow.windowTitle(), QStringLiteral("Vakora Straatrijk regels (in het Duits)"));
    EXPECT_EQ(rulesWindow.size(), QSize(392, 473));
    EXPECT_EQ(rulesWindow.pos(), QPoint(371, 132));
    EXPECT_EQ(rulesWindow.Browser()->objectName(), QStringLiteral("WebBrowser1"));
    EXPECT_EQ(rulesWindow.Browser()->palette().color(QPalette::Base), QColor(Qt::white)) << "not the window's grey";

    rulesWindow.show();
    EXPECT_EQ(rulesWindow.Browser()->geometry(), rulesWindow.rect());
    rulesWindow.resize(600, 700);
    QApplication::processEvents();
    EXPECT_EQ(rulesWindow.Browser()->geometry(), QRect(0, 0, 600, 700));
}

TEST_F(RulesWindowTest, AddressFromThePreferences)
{
    WriteFile(folder + QStringLiteral("seiten/regeln.html"), "<p>Regeln im Unterordner</p>");
    const QString sub = folder + QStringLiteral("seiten/regeln.html");
    const QString missing = folder + QStringLiteral("<i>fehlt.html"); // shown as written, not as markup
    struct Case {
        std::optional<QString> address; // none: no preferences file
        QString shows;
        QUrl source; // empty when the page fails
    };
    // No file and an empty address both lead to regels.html in the program's folder, and a
    // relative path counts from that folder. A folder, a scheme that is not supported or a
    // malformed address gives the failure line. That line shows a local file as a plain path and
    // the data address in its percent-encoded form.
    const Case cases[] = {
        {std::nullopt, "Lokale Regeln", QUrl::fromLocalFile(rules)},
        {"", "Lokale Regeln", QUrl::fromLocalFile(rules)},
        {"seiten/regeln.html", "Regeln im Unterordner", QUrl::fromLocalFile(sub)},
        {sub, "Regeln im Unterordner", QUrl::fromLocalFile(sub)},
        {QUrl::fromLocalFile(sub).toString(), "Regeln im Unterordner", QUrl::fromLocalFile(sub)},
        {QUrl::fromLocalFile(missing).toString(), Failure(missing), {}},
        {"seiten", Failure(folder + "seiten"), {}},
        {"javascript:alert(1)", Failure("javascript:alert(1)"), {}},
        {"ftp://127.0.0.1/regels.html", Failure("ftp://127.0.0.1/regels.html"), {}},
        {"qrc:/text/about.txt", Failure("qrc:/text/about.txt"), {}},
        {"http://exa mple.org/regels.html", Failure("http://exa mple.org/regels.html"), {}},
        {"data:text/html,<b>fett</b>", Failure("data:text/html,%3Cb%3Efett%3C/b%3E"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(S(c.address.value_or("(no preferences)")));
        // Clears what the previous case stored, so that the case without an address really finds
        // no preferences file.
        QFile::remove(folder + QString::fromLatin1(PreferencesFileName));
        if (c.address)
            SetAddress(*c.address);

        auto window = OpenedWindow();
        const QString text = window->Browser()->toPlainText().trimmed();
        if (c.source.isEmpty()) {
            // Compared in full: if the line were taken for markup, the "<i>" in the missing file's
            // name would not show up in the plain text.
            EXPECT_EQ(S(text), S(c.shows)) << "one line, shown as text";
        } else {
            // Only the beginning is compared, because the local rules page goes on with the text
            // of its link.
            EXPECT_TRUE(text.startsWith(c.shows)) << text.toStdString();
            EXPECT_EQ(window->Browser()->source(), c.source);
        }
    }
}

TEST_F(RulesWindowTest, EachShowingOpensTheRulesPageAfresh)
{
    auto window = OpenedWindow();
    ui::RulesBrowser* browser = window->Browser();
    // Leaves the rules page, as a player would by following its link, so that the next showing has
    // something to undo.
    browser->setSource(QUrl::fromLocalFile(folder + QStringLiteral("andere.html")));
    ASSERT_TRUE(browser->toPlainText().contains(QStringLiteral("Andere Seite")));
    window->hide();

    window->show();
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Lokale Regeln")));
    EXPECT_EQ(browser->source(), QUrl::fromLocalFile(rules));
    EXPECT_FALSE(browser->isBackwardAvailable()) << "the last showing's pages are no history";

    window->hide();
    // The address stays the same and only the content changes, so a page kept from the last
    // showing would be noticed.
    WriteFile(rules, "<p>Neue Fassung</p>");
    window->show();
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Neue Fassung"))) << "the same page is read again";

    window->hide();
    QFile::remove(rules);
    window->show();
    EXPECT_EQ(S(browser->toPlainText().trimmed()), S(Failure(rules)));
}

// Settings kept in the player's own folder: the shipped address stands until
// the player's file exists; a plain path still counts from the program.
TEST_F(RulesWindowTest, AddressFromThePlayersOwnSettings)
{
    WriteFile(folder + QStringLiteral("seiten/regeln.html"), "<p>Regeln im Unterordner</p>");
    SetAddress(QStringLiteral("seiten/regeln.html"));
    const QString own = folder + QStringLiteral("config/vakora-straatrijk/preferences.ini");
    // The player's own file comes first and the shipped one second; at this point only the shipped
    // one exists.
    ui::RulesWindow rulesWindow(folder.toStdString(),
                     {own.toStdString(), (folder + QString::fromLatin1(PreferencesFileName)).toStdString()});
    rulesWindow.show();
    EXPECT_EQ(rulesWindow.RulesAddress(), QStringLiteral("seiten/regeln.html"));
    EXPECT_EQ(rulesWindow.Browser()->source(), QUrl::fromLocalFile(folder + QStringLiteral("seiten/regeln.html")));
    rulesWindow.hide();

    // From now on only this file counts. It has no [Rules] section, and the shipped address is not
    // used to fill the gap, so the default page appears.
    WriteFile(own, "[Playernames]\nname1=Anna\n");
    rulesWindow.show();
    EXPECT_EQ(rulesWindow.RulesAddress(), QUrl::fromLocalFile(rules).toString()) << "the player's file has none";
    EXPECT_EQ(rulesWindow.Browser()->source(), QUrl::fromLocalFile(rules));
}

TEST_F(RulesWindowTest, RulesFromTheWeb)
{
    // Declared before the window, so it is destroyed after it and can answer for as long as the
    // window lives.
    PageServer server;
    server.Add("/regels.html", Page("<p>Regeln aus dem Netz</p>"));
    SetAddress(server.Url(QStringLiteral("/regels.html")).toString());

    auto window = OpenedWindow();
    ASSERT_TRUE(WaitLoaded(*window->Browser()));
    EXPECT_TRUE(window->Browser()->toPlainText().contains(QStringLiteral("Regeln aus dem Netz")));
    EXPECT_EQ(window->Browser()->source(), server.Url(QStringLiteral("/regels.html")));
}

TEST(RulesBrowserTest, TheFetcherIsLoadedFromBesideTheProgram)
{
    QTemporaryDir empty;
    // An absent module is reported by a null pointer, so callers have to check for it.
    EXPECT_EQ(ui::LoadPageFetcher(empty.path().toStdString() + "/"), nullptr) << "no module, no fetcher";
    const auto fetcher = ui::LoadPageFetcher(ExecutableFolder());
    ASSERT_NE(fetcher, nullptr) << "the module is built beside the program";
    EXPECT_FALSE(fetcher->Busy());
}

TEST(RulesBrowserTest, WebPagesAndTheirFailures)
{
    PageServer server;
    server.Add("/regels.html", Page("<p>Regeln aus dem Netz</p>"));
    server.Add("/alt.html", Redirect("/neu/regels.html"));
    server.Add("/neu/regels.html", Page("<p>Neue Regeln</p>"));
    // The byte 0xdf is "ß" in ISO-8859-1. The literal is split because "e" is a hex digit as well
    // and would otherwise be read as part of the escape.
    server.Add("/latin.html", Page("<p>Stra\xdf" "e</p>", "text/html; charset=ISO-8859-1"));
    // The header names no charset here, so the browser has to find it in the page's own meta tag.
    server.Add("/meta.html", Page("<meta charset=\"ISO-8859-1\"><p>Stra\xdf" "e</p>", "text/html"));
    // One byte over the limit, the smallest page that must be refused.
    server.Add("/gross.html", Page(QByteArray(ui::RulesBrowser::MaxPageSize + 1, 'x')));
    server.Add("/ftp.html", Redirect("ftp://127.0.0.1/regels.html"));
    const QUrl closed = ClosedPortUrl();
    struct Case {
        QUrl address;
        QString shows;
        QUrl source; // empty when the page fails
    };
    // A redirect that succeeds leaves the final address as the source. One that fails, such as
    // /ftp.html, names the address that was asked for and not the one it pointed to.
    const Case cases[] = {
        {server.Url("/regels.html"), "Regeln aus dem Netz", server.Url("/regels.html")},
        {server.Url("/alt.html"), "Neue Regeln", server.Url("/neu/regels.html")},
        {server.Url("/latin.html"), QString::fromUtf8("Straße"), server.Url("/latin.html")},
        {server.Url("/meta.html"), QString::fromUtf8("Straße"), server.Url("/meta.html")},
        {server.Url("/fehlt.html"), Failure(server.Url("/fehlt.html").toString()), {}},
        {server.Url("/gross.html"), Failure(server.Url("/gross.html").toString()), {}},
        {server.Url("/ftp.html"), Failure(server.Url("/ftp.html").toString()), {}},
        {closed, Failure(closed.toString()), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.toString().toStdString());
        ui::RulesBrowser browser;
        browser.Navigate(c.address.toString());
        ASSERT_TRUE(WaitLoaded(browser));
        const QString text = browser.toPlainText().trimmed();
        EXPECT_EQ(S(text), S(c.shows));
        if (!c.source.isEmpty()) {
            EXPECT_EQ(browser.source(), c.source);
        }
    }
}

TEST(RulesBrowserTest, LinksOnAWebPageLeadFromItsAddress)
{
    PageServer server;
    server.Add("/alt.html", Redirect("/neu/eins.html"));
    server.Add("/neu/eins.html", Page("<a href=\"zwei.html\">weiter</a>"));
    server.Add("/neu/zwei.html", Page("<p>Seite zwei</p>"));
    QTemporaryDir dir;
    const QString local = dir.filePath(QStringLiteral("lokal.html"));
    WriteFile(local, "<p>Lokale Datei</p>");

    ui::RulesBrowser browser;
    browser.resize(300, 200);
    browser.show();
    // The redirect matters: "zwei.html" must be resolved against /neu/eins.html, where the page
    // was found. Counted from /alt.html it would be /zwei.html, which the server answers with a
    // 404.
    browser.Navigate(server.Url("/alt.html").toString());
    ASSERT_TRUE(WaitLoaded(browser));
    ASSERT_EQ(S(browser.toPlainText()), "weiter");

    QTextCursor link(browser.document());
    // Position 2 lies within "weiter", so the click lands on the link. The browser was shown with
    // a size beforehand so that the text has a place on the screen.
    link.setPosition(2);
    QTest::mouseClick(browser.viewport(), Qt::LeftButton, {}, browser.cursorRect(link).center());
    ASSERT_TRUE(WaitLoaded(browser));
    EXPECT_EQ(S(browser.toPlainText()), "Seite zwei");
    EXPECT_EQ(browser.source(), server.Url("/neu/zwei.html"));

    browser.setSource(QUrl::fromLocalFile(local));
    EXPECT_EQ(S(browser.toPlainText().trimmed()), S(Failure(local))) << "a web page may not lead to local files";

    // No waiting follows, so the page must be there at once. A single step back from the refused
    // file reaches the first page, so the refusal left no entry of its own in the history.
    browser.backward();
    EXPECT_EQ(S(browser.toPlainText()), "weiter") << "a page fetched before comes from memory";
}

TEST(RulesBrowserTest, ALaterAddressWinsOverAnEarlierOneStillLoading)
{
    PageServer server;
    server.Add("/langsam.html", Page("<p>Langsame Seite</p>"), 300);
    server.Add("/schnell.html", Page("<p>Schnelle Seite</p>"));

    ui::RulesBrowser browser;
    browser.Navigate(server.Url("/langsam.html").toString());
    // Sent while the first page is still held back for 300 ms by the server.
    browser.setSource(server.Url("/schnell.html"));
    ASSERT_TRUE(WaitLoaded(browser));
    // Waits past the slow page's 300 ms, so that a late reply would have had time to replace the
    // page on display.
    QTest::qWait(500);
    EXPECT_EQ(S(browser.toPlainText()), "Schnelle Seite");
    EXPECT_EQ(browser.source(), server.Url("/schnell.html"));
}

} // namespace
} // namespace vakora::testing
