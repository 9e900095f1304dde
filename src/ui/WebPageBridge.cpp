/*
 * Sorts a navigation URL into a page command or a plain load, and cuts the command's arguments out
 * of the URL text. decide() matches the encoded text against the ordered table and checks through
 * mayRunCommand() that the page may send commands. It then applies that command's extraction rule,
 * built on between(), afterFirstEquals() and unescaped().
 */
#include "ui/WebPageBridge.h"

namespace WebPageBridge {

namespace {
struct Entry
{
    const char* text;
    Command command;
    const char* name;
};

// The command table, in the order it is tested: the article opener before the other jumps.
const Entry kTable[] = {
    {"task?target=Login", Command::Login, "Login"},
    {"task?target=Pasteboard", Command::Pasteboard, "Pasteboard"},
    {"task?target=Open", Command::Open, "Open"},
    {"task?target=ShareUrl", Command::ShareUrl, "ShareUrl"},
    {"task?target=Alert", Command::Alert, "Alert"},
    {"task?target=Refresh", Command::Refresh, "Refresh"},
    {"task?target=Back", Command::Back, "Back"},
    {"task?target=TryOpen", Command::TryOpen, "TryOpen"},
    {"task?target=CheckRuning", Command::CheckRuning, "CheckRuning"},
    {"task?target=downloadImage", Command::DownloadImage, "downloadImage"},
    {"task?target=Jump&value=text_detail", Command::OpenArticle, "Jump text_detail"},
    {"task?target=Jump", Command::Jump, "Jump"},
};

QString unescaped(const QString& text)
{
    // Decodes percent escapes as UTF-8: "hi%21" becomes "hi!".
    return QUrl::fromPercentEncoding(text.toUtf8());
}

// The text after the first `marker` up to the next one (or the end); absent without a marker.
std::optional<QString> between(const QString& text, const QString& marker)
{
    const qsizetype at = text.indexOf(marker);
    if (at < 0)
        return std::nullopt;
    const qsizetype start = at + marker.size();
    const qsizetype next = text.indexOf(marker, start);
    // Example: for "…Alert&value=hi%21" and the marker "value=", no second marker follows, so the
    // rest, "hi%21", is returned.
    return text.mid(start, next < 0 ? -1 : next - start);
}

// The text between the first and the second "=" of a part; absent without a "=".
std::optional<QString> afterFirstEquals(const QString& part)
{
    const qsizetype first = part.indexOf(u'=');
    if (first < 0)
        return std::nullopt;
    const qsizetype second = part.indexOf(u'=', first + 1);
    // Example: "k=v" gives "v", "k=a=b" gives "a", "k=" gives an empty text, and "k" gives
    // nothing.
    return part.mid(first + 1, second < 0 ? -1 : second - first - 1);
}
} // namespace

QString urlText(const QUrl& url)
{
    return url.toString(QUrl::FullyEncoded);
}

Command commandOf(const QString& text)
{
    for (const Entry& entry : kTable) {
        // A plain substring test on the whole URL text, so a marker anywhere in it matches; the
        // first table row found wins.
        if (text.contains(QLatin1String(entry.text)))
            return entry.command;
    }
    return Command::Load;
}

QString nameOf(Command command)
{
    for (const Entry& entry : kTable) {
        if (entry.command == command)
            return QString::fromLatin1(entry.name);
    }
    switch (command) {
    case Command::Load: return QStringLiteral("load");
    case Command::Ignore: return QStringLiteral("ignored");
    case Command::OpenLinkPage: return QStringLiteral("link page");
    default: return QString();
    }
}

std::optional<QString> unescapedBetween(const QString& text, const QString& marker)
{
    const std::optional<QString> raw = between(text, marker);
    if (!raw)
        return std::nullopt;
    return unescaped(*raw);
}

std::optional<QString> valueOf(const QString& text)
{
    return unescapedBetween(text, QStringLiteral("value="));
}

std::optional<QString> contentIdOf(const QString& text)
{
    return unescapedBetween(text, QStringLiteral("contentId="));
}

QMap<QString, QString> shareParametersOf(const QString& text)
{
    QMap<QString, QString> parameters;
    const qsizetype first = text.indexOf(u'?');
    if (first < 0)
        return parameters;
    const qsizetype second = text.indexOf(u'?', first + 1);
    const QString query = text.mid(first + 1, second < 0 ? -1 : second - first - 1);
    for (const QString& part : query.split(u'&')) {
        const std::optional<QString> value = afterFirstEquals(part);
        if (!value)
            continue;
        parameters.insert(unescaped(part.left(part.indexOf(u'='))), unescaped(*value));
    }
    return parameters;
}

std::array<std::optional<QString>, 3> positionalParametersOf(const QString& text)
{
    std::array<std::optional<QString>, 3> values;
    const QStringList parts = text.split(u'&');
    for (int i = 0; i < 3; ++i) {
        // Part 0 holds the command itself, so parts 1 to 3 fill the three slots.
        // "…TryOpen&a=x&b=y&c=z" gives x, y, z; a missing part leaves its slot absent.
        if (i + 1 < parts.size())
            values[i] = afterFirstEquals(parts.at(i + 1));
    }
    return values;
}

bool mayRunCommand(const Navigation& navigation, const QUrl& openedUrl)
{
    // The origin compared is that of the page now shown (pageUrl) against the screen's opened URL;
    // the navigation's own URL is not checked for origin.
    return navigation.mainFrame && navigation.type != BaseWebController::RedirectNavigation
           && BaseWebController::isSameOrigin(openedUrl, navigation.pageUrl);
}

Decision decide(const Navigation& navigation, const PageRules& rules)
{
    Decision decision;
    const QString text = urlText(navigation.url);
    const Command command = commandOf(text);

    if (command == Command::Load) {
        // The article page opens other pages reached by a link on a page of their own.
        if (!rules.articleUrl.isNull()
            && navigation.type == BaseWebController::LinkClickedNavigation
            && !text.startsWith(urlText(QUrl(rules.articleUrl)))
            && BaseWebController::shouldLoad(navigation.url, navigation.mainFrame)) {
            decision.command = Command::OpenLinkPage;
            decision.link = navigation.url;
        }
        return decision;
    }

    // Only command URLs reach this test; a plain load never goes through it.
    if (!mayRunCommand(navigation, rules.openedUrl)) {
        decision.command = Command::Ignore;
        return decision;
    }

    decision.command = command;
    // Login, Refresh and Back carry no arguments, so they fall to the default and the decision
    // holds only the command.
    switch (command) {
    case Command::Pasteboard:
    case Command::Open:
    case Command::Alert:
    case Command::DownloadImage:
    case Command::Jump:
        decision.value = valueOf(text);
        break;
    case Command::ShareUrl:
        decision.share = shareParametersOf(text);
        break;
    case Command::TryOpen:
    case Command::CheckRuning:
        decision.positional = positionalParametersOf(text);
        break;
    case Command::OpenArticle:
        decision.contentId = contentIdOf(text);
        break;
    default:
        break;
    }
    return decision;
}

} // namespace WebPageBridge
