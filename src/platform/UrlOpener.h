#pragma once

#include <QUrl>

#include <memory>

// Opening URLs in other apps and in the system browser. Only http, https, tel and mailto are
// ever handed to the system; anything else is refused.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    virtual bool canOpenUrl(const QUrl& url) const;
    // Returns whether the URL was handed over.
    virtual bool openUrl(const QUrl& url);

    static bool isAllowedScheme(const QUrl& url);

    static UrlOpener* shared();
    // Tests install a recording opener; nullptr returns to the desktop one.
    static void setShared(std::shared_ptr<UrlOpener> opener);
};
