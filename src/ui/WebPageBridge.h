#pragma once

#include "ui/BaseWebController.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>

#include <array>
#include <optional>

// The command URLs that the service's article and task pages send to the app (for example
// "…/task?target=Login"), decided without a web view: one pure function from a navigation to
// the command it carries, or to "load it".
//
// A command is recognised by containment in the URL's full (percent-encoded) text, tested in a
// fixed order; the first match wins. A command URL is never loaded. It runs only when it comes
// from the main frame of a page of the same origin as the URL the screen opened, and not through
// a redirect (a redirect can come from any server the page went to); otherwise it is ignored.
namespace WebPageBridge {

enum class Command {
    Load,          // not a command: let it load
    Ignore,        // a command from a page that may not send one: not loaded, not run
    OpenLinkPage,  // article page: a link to another page opens "推荐文章"
    Login,
    Pasteboard,
    Open,
    ShareUrl,
    Alert,
    Refresh,
    Back,
    TryOpen,
    CheckRuning,
    DownloadImage,
    OpenArticle,
    Jump,
};

// What one navigation is.
struct Navigation
{
    QUrl url;
    BaseWebController::NavigationType type = BaseWebController::OtherNavigation;
    bool mainFrame = true;
    QUrl pageUrl; // the page the main frame shows now
};

// How the page that asks differs.
struct PageRules
{
    QUrl openedUrl;    // the URL the screen opened: its origin may send commands
    // The article page's address: a link click to a URL that does not begin with it opens a
    // new "推荐文章" page. Null on the task page (every other URL loads in place).
    QString articleUrl;
};

struct Decision
{
    Command command = Command::Load;
    // Pasteboard, Open, Alert, DownloadImage, Jump: the text after the first "value=" up to the
    // next one, percent-unescaped; absent when there is no "value=".
    std::optional<QString> value;
    // ShareUrl: key → value from the text between the first and the second "?".
    QMap<QString, QString> share;
    // TryOpen, CheckRuning: the app URL, the success page, the failure page (not unescaped).
    std::array<std::optional<QString>, 3> positional;
    // OpenArticle: the text after the first "contentId=" up to the next one, unescaped.
    std::optional<QString> contentId;
    // OpenLinkPage: the page to open.
    QUrl link;

    bool loads() const { return command == Command::Load; }
};

Decision decide(const Navigation& navigation, const PageRules& rules);

// Whether a command carried by this navigation may run: it comes from the main frame of a page
// of the same origin as `openedUrl`, and not through a redirect. The service's other pages that
// send commands (the withdrawal page) use the same rule.
bool mayRunCommand(const Navigation& navigation, const QUrl& openedUrl);
// The text after the first `marker` up to the next one (or the end), percent-unescaped as
// UTF-8; absent when the text has no marker.
std::optional<QString> unescapedBetween(const QString& text, const QString& marker);

// The command a URL text contains, in table order (Load when none).
Command commandOf(const QString& urlText);
// The extraction rules, on the URL's full text.
std::optional<QString> valueOf(const QString& urlText);
std::optional<QString> contentIdOf(const QString& urlText);
QMap<QString, QString> shareParametersOf(const QString& urlText);
std::array<std::optional<QString>, 3> positionalParametersOf(const QString& urlText);

// The text a URL is matched on (its absolute, percent-encoded form).
QString urlText(const QUrl& url);
// The command's name for logs ("ShareUrl", ...).
QString nameOf(Command command);

} // namespace WebPageBridge
