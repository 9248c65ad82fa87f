#pragma once

#include "GameDialog.h"
#include "PageFetcher.h"
#include "SettingsLocation.h"

#include <QDialog>
#include <QHash>
#include <QTextBrowser>
#include <QUrl>

#include <memory>
#include <string>

namespace vakora::ui {

// A page view that loads only local files and web pages. Web pages are
// fetched here, since the text browser itself reads files only; whatever
// cannot be loaded becomes one line of text in place of the page.
class RulesBrowser : public QTextBrowser {
    Q_OBJECT
public:
    // Pages larger than this are not loaded: the address is the user's to
    // set, and a page is read whole before it is shown.
    static constexpr qint64 MaxPageSize = 4 * 1024 * 1024;

    explicit RulesBrowser(QWidget* parent = nullptr);

    // Opens an address as the user wrote it, afresh: the page shown, its
    // history and the pages fetched before are dropped. The address is a
    // file, http or https URL or a plain path, which counts from folder.
    void Navigate(const QString& address, const QString& folder = {});
    bool Loading() const { return fetcher_ && fetcher_->Busy(); }

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    // Every way to a page passes here: links, setSource and the address.
    void doSetSource(const QUrl& url, QTextDocument::ResourceType type) override;

private:
    void Fetch(const QUrl& url);
    void Fetched(const FetchedPage& page, const QUrl& requested);
    void Show(const QUrl& url, QTextDocument::ResourceType type);
    void ShowFailure(const QString& address);
    bool RemotePageShown() const;

    // Loaded on the first web address.
    std::unique_ptr<PageFetcher> fetcher_;
    // The web pages fetched since the last Navigate, by address without fragment.
    QHash<QUrl, QString> pages_;
    // Set by Navigate until its page or its failure is shown.
    bool fresh_ = false;
};

// The rules window.
class RulesWindow : public GameDialog {
    Q_OBJECT
public:
    // folder holds the rules page beside the program and ends in '/'.
    RulesWindow(const std::string& folder, const SettingsLocation& settings, QWidget* parent = nullptr);

    RulesBrowser* Browser() const { return browser_; }
    // The rules page: [Rules] Address in the settings, else the page beside
    // the program.
    QString RulesAddress() const;

public slots:
    void BeforeShowing() override;

private:
    std::string folder_;
    SettingsLocation settings_;
    RulesBrowser* browser_ = nullptr;
};

} // namespace vakora::ui
