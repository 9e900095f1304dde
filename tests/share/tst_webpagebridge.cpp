// The page command decision, without a web view: every command of the table, the extraction
// rules, the article page's link rule and who may send a command at all.

#include "share/WebCommandController.h"
#include "ui/WebPageBridge.h"

#include <QtTest>

using WebPageBridge::Command;
using Nav = BaseWebController::NavigationType;

// Registering both enums as metatypes lets QTest::addColumn and QFETCH carry Command and
// NavigationType values in the data rows below.
Q_DECLARE_METATYPE(WebPageBridge::Command)
Q_DECLARE_METATYPE(BaseWebController::NavigationType)

namespace {
// The origin that may send commands is this scheme, host and default port together; whoMaySend
// refuses pages that differ in any one of the three.
const QString kHost = QStringLiteral("https://m.example.com");
// The task page is both the opened page and the sending page in decideOnTaskPage; its query and
// fragment are part of the URL, yet "own page" shows that another path on the same origin is still
// accepted.
const QString kTaskPage = kHost + QStringLiteral("/h5/task.html?v=100&dtu=20103#T");
const QString kArticle = kHost + QStringLiteral("/h5/article.html");

// Builds a main-frame navigation (third field true) sent from the task page, with the task page as
// the opened URL and an empty article page, so only the command table decides; link clicks are the
// default type.
WebPageBridge::Decision decideOnTaskPage(const QString& url, Nav type = BaseWebController::LinkClickedNavigation)
{
    WebPageBridge::Navigation navigation{QUrl(url), type, true, QUrl(kTaskPage)};
    // The second argument pairs the opened URL with the article page's URL as text; an empty
    // QString means no article page, as the last articleLinks row shows.
    return WebPageBridge::decide(navigation, {QUrl(kTaskPage), QString()});
}

// Keeps absent and empty apart in the expected strings: an empty present value prints as two
// quotes, a missing one as "(absent)".
QString show(const std::optional<QString>& text)
{
    return text ? QStringLiteral("\"%1\"").arg(*text) : QStringLiteral("(absent)");
}
} // namespace

// Calls WebPageBridge::decide and shareParametersOf, and WebCommandController::panelEntry for
// share slots, on plain URLs and checks the decision's command and the fields it hands on, so no
// web view is needed.
class TestWebPageBridge : public QObject
{
    Q_OBJECT

private slots:
    // The table in its order, and what each command hands on.
    void commands_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Command>("command");
        QTest::addColumn<QString>("handedOn");
        QTest::newRow("login") << "/h5/task?target=Login" << Command::Login << "";
        QTest::newRow("pasteboard, unescaped as UTF-8")
            << "/h5/task?target=Pasteboard&value=%E9%9B%85%E6%B4%9B" << Command::Pasteboard << "value \"雅洛\"";
        // "+" is not turned into a space, while %2B unescapes to "+", so "a+b%2Bc" hands on
        // "a+b+c".
        QTest::newRow("a plus stays a plus") << "/h5/task?target=Pasteboard&value=a+b%2Bc"
                                             << Command::Pasteboard << "value \"a+b+c\"";
        // The value runs from the first "value=" to the next one, so the "&" between them stays:
        // "one&".
        QTest::newRow("value up to the next value=")
            << "/h5/task?target=Alert&value=one&value=two" << Command::Alert << "value \"one&\"";
        // With no "value=" at all the value is absent, not empty.
        QTest::newRow("no value=") << "/h5/task?target=Alert&text=x" << Command::Alert << "value (absent)";
        QTest::newRow("open 4") << "/h5/task?target=Open&value=4" << Command::Open << "value \"4\"";
        QTest::newRow("share url") << "/h5/task?target=ShareUrl&id=7" << Command::ShareUrl << "";
        QTest::newRow("refresh") << "/h5/task?target=Refresh" << Command::Refresh << "";
        QTest::newRow("back") << "/h5/task?target=Back" << Command::Back << "";
        // TryOpen must not be taken for Open although its name contains it; its three values are
        // handed on in URL order.
        QTest::newRow("try open is not open")
            << "/h5/task?target=TryOpen&a=weixin://&b=https://x/ok&c=https://x/no" << Command::TryOpen
            << "\"weixin://\" \"https://x/ok\" \"https://x/no\"";
        // Positional values are taken by position, whatever their keys are called (x, y, z here).
        QTest::newRow("check running: a, b, c")
            << "/h5/task?target=CheckRuning&x=a&y=b&z=c" << Command::CheckRuning << "\"a\" \"b\" \"c\"";
        // Unlike "value=", positional values stay percent-encoded; "b" without "=" and the missing
        // third parameter are both absent.
        QTest::newRow("positional values are not unescaped, missing ones absent")
            << "/h5/task?target=TryOpen&a=weixin%3A%2F%2F&b" << Command::TryOpen
            << "\"weixin%3A%2F%2F\" (absent) (absent)";
        QTest::newRow("download image")
            << "/h5/task?target=downloadImage&value=https://img.example.com/p.png" << Command::DownloadImage
            << "value \"https://img.example.com/p.png\"";
        // Jump with value text_detail becomes OpenArticle and hands on contentId instead of going
        // through the jump table.
        QTest::newRow("article 12, never the jump table")
            << "/h5/task?target=Jump&value=text_detail&contentId=12" << Command::OpenArticle << "contentId \"12\"";
        // contentId follows the same up-to-the-next rule as value, and is unescaped, so the "&"
        // stays at its end.
        QTest::newRow("article id up to the next contentId=")
            << "/h5/task?target=Jump&value=text_detail&contentId=%E4%B8%80&contentId=2" << Command::OpenArticle
            << "contentId \"一&\"";
        QTest::newRow("article without an id") << "/h5/task?target=Jump&value=text_detail" << Command::OpenArticle
                                               << "contentId (absent)";
        QTest::newRow("jump") << "/h5/task?target=Jump&value=me_check" << Command::Jump << "value \"me_check\"";
        // target=Alert comes first in the URL, yet Login, which comes earlier in the table, wins:
        // the table is searched in its order and a match anywhere in the URL counts.
        QTest::newRow("first match wins") << "/h5/task?target=Alert&next=task?target=Login" << Command::Login << "";
        QTest::newRow("unknown command loads") << "/h5/task?target=Dance" << Command::Load << "";
        // A path that merely starts with "task" is a page, not a command.
        QTest::newRow("a page loads") << "/h5/task_detail.html" << Command::Load << "";
    }
    void commands()
    {
        QFETCH(QString, path);
        QFETCH(Command, command);
        QFETCH(QString, handedOn);
        const WebPageBridge::Decision decision = decideOnTaskPage(kHost + path);
        QCOMPARE(decision.command, command);
        QString got;
        // Picks the one field each command hands on; commands without a payload leave got empty,
        // matching the "" rows.
        switch (command) {
        case Command::Pasteboard:
        case Command::Open:
        case Command::Alert:
        case Command::DownloadImage:
        case Command::Jump:
            got = QStringLiteral("value ") + show(decision.value);
            break;
        case Command::OpenArticle:
            got = QStringLiteral("contentId ") + show(decision.contentId);
            break;
        case Command::TryOpen:
        case Command::CheckRuning:
            // TryOpen and CheckRuning hand on their first three positional slots, printed in order
            // and separated by spaces.
            got = QStringList{show(decision.positional[0]), show(decision.positional[1]),
                              show(decision.positional[2])}
                      .join(u' ');
            break;
        default:
            break;
        }
        QCOMPARE(got, handedOn);
        // loads() is true exactly for Load, so every recognised command keeps the page from
        // loading the URL.
        QVERIFY(decision.loads() == (command == Command::Load));
    }

    void shareParameters()
    {
        // The URL holds a duplicate id, a key without "=" (flag) and a value with a second "="
        // (k=a=b), to test each rule at once.
        const WebPageBridge::Decision decision = decideOnTaskPage(
            kHost + QStringLiteral("/h5/task?target=ShareUrl&id=7&title=T%20%E4%BB%BB&platform=1,3,9"
                                   "&pic=https://img.example.com/p.png&flag&id=8&k=a=b"));
        QCOMPARE(decision.command, Command::ShareUrl);
        // flag is missing from the expected map: a key with no "=" is dropped; title shows both
        // %20 and UTF-8 escapes decoded.
        const QMap<QString, QString> expected{{"target", "ShareUrl"},
                                              {"id", "8"}, // a later duplicate replaces
                                              {"title", "T 任"},
                                              {"platform", "1,3,9"},
                                              {"pic", "https://img.example.com/p.png"},
                                              {"k", "a"}}; // between the first and second "="
        QCOMPARE(decision.share, expected);

        // Only the text between the first and the second "?" is read.
        const QMap<QString, QString> cut =
            WebPageBridge::shareParametersOf(QStringLiteral("https://h/task?target=ShareUrl&id=7?title=T"));
        // The id before the second "?" is kept, the title after it is cut off.
        QCOMPARE(cut.value(QStringLiteral("id")), QStringLiteral("7"));
        QVERIFY(!cut.contains(QStringLiteral("title")));
        // A URL without any "?" gives no parameters.
        QVERIFY(!WebPageBridge::shareParametersOf(QStringLiteral("https://h/share")).contains("id"));
    }

    // Web codes 1-5 name panel slots by share code; any other leaves an empty slot.
    void panelEntries_data()
    {
        QTest::addColumn<QString>("webCode");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("title");
        // Web codes and share channels differ: 2 maps to channel 3 and 4 to channel 2, so the
        // mapping cannot be an identity.
        QTest::newRow("1 QQ") << "1" << 1 << "QQ";
        QTest::newRow("2 WeChat chat") << "2" << 3 << "微信";
        QTest::newRow("3 Moments") << "3" << 4 << "朋友圈";
        QTest::newRow("4 Weibo") << "4" << 2 << "微博";
        QTest::newRow("5 QZone") << "5" << 5 << "QQ空间";
        // Unknown and blank codes give channel 0 and an empty title, while show stays 1 (checked
        // below).
        QTest::newRow("9 empty") << "9" << 0 << "";
        QTest::newRow("blank empty") << "" << 0 << "";
    }
    void panelEntries()
    {
        QFETCH(QString, webCode);
        QFETCH(int, channel);
        QFETCH(QString, title);
        const ShareConfig entry = WebCommandController::panelEntry(webCode);
        QCOMPARE(entry.platform, channel);
        QCOMPARE(entry.title, title);
        QCOMPARE(entry.show, 1);
    }

    // Only the main frame of a page of the opened origin sends commands, never by a redirect;
    // a refused command is not loaded either.
    void whoMaySend_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("mainFrame");
        QTest::addColumn<Nav>("type");
        QTest::addColumn<Command>("command");
        const Nav link = BaseWebController::LinkClickedNavigation;
        // A different path on the same origin still counts as the opened origin.
        QTest::newRow("own page") << kHost + "/h5/task_detail.html" << true << link << Command::Login;
        // Script-driven and form navigations may send commands; only redirects are refused by
        // type.
        QTest::newRow("by script") << kTaskPage << true << BaseWebController::OtherNavigation << Command::Login;
        QTest::newRow("form") << kTaskPage << true << BaseWebController::FormSubmittedNavigation << Command::Login;
        QTest::newRow("sub-frame") << kTaskPage << false << link << Command::Ignore;
        QTest::newRow("redirect") << kTaskPage << true << BaseWebController::RedirectNavigation << Command::Ignore;
        QTest::newRow("foreign host") << "https://evil.example.net/x" << true << link << Command::Ignore;
        // The same host on port 8443 is refused, as is plain http on the next row: the whole
        // origin must match.
        QTest::newRow("other port") << "https://m.example.com:8443/h5/task.html" << true << link << Command::Ignore;
        QTest::newRow("other scheme") << "http://m.example.com/h5/task.html" << true << link << Command::Ignore;
        // An empty page URL, before any page has loaded, is refused.
        QTest::newRow("no page yet") << "" << true << link << Command::Ignore;
    }
    void whoMaySend()
    {
        QFETCH(QString, page);
        QFETCH(bool, mainFrame);
        QFETCH(Nav, type);
        QFETCH(Command, command);
        // The target is always the Login command; only the sender's page, frame and navigation
        // type vary.
        WebPageBridge::Navigation navigation{QUrl(kHost + "/h5/task?target=Login"), type, mainFrame, QUrl(page)};
        const WebPageBridge::Decision decision = WebPageBridge::decide(navigation, {QUrl(kTaskPage), QString()});
        QCOMPARE(decision.command, command);
        // Refused commands yield Ignore rather than Load, so they are not loaded either.
        QVERIFY(!decision.loads());
    }

    // The article page opens pages reached by a link elsewhere on a page of their own.
    void articleLinks_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<Nav>("type");
        QTest::addColumn<bool>("articlePage");
        QTest::addColumn<Command>("command");
        const Nav link = BaseWebController::LinkClickedNavigation;
        const Nav script = BaseWebController::OtherNavigation;
        // Only a link click to a URL other than the article page opens a page of its own.
        QTest::newRow("link to another site") << "https://news.example.org/a" << link << true << Command::OpenLinkPage;
        QTest::newRow("same navigation by script") << "https://news.example.org/a" << script << true << Command::Load;
        // A fragment link inside the article stays on the article page and loads in place.
        QTest::newRow("link inside the article") << kArticle + "#part2" << link << true << Command::Load;
        QTest::newRow("link to another own page") << kHost + "/h5/school.html" << link << true << Command::OpenLinkPage;
        // A link to an app scheme is not opened as a link page, even when clicked.
        QTest::newRow("link to an app scheme loads nothing new") << "weixin://x" << link << true << Command::Load;
        QTest::newRow("task page: link loads in place") << "https://news.example.org/a" << link << false << Command::Load;
    }
    void articleLinks()
    {
        QFETCH(QString, url);
        QFETCH(Nav, type);
        QFETCH(bool, articlePage);
        QFETCH(Command, command);
        // The sending page is always the article; only the article-page field of the second
        // argument varies between rows.
        WebPageBridge::Navigation navigation{QUrl(url), type, true, QUrl(kArticle)};
        const WebPageBridge::Decision decision =
            WebPageBridge::decide(navigation, {QUrl(kArticle), articlePage ? kArticle : QString()});
        QCOMPARE(decision.command, command);
        // An opened link page carries the clicked URL unchanged.
        if (command == Command::OpenLinkPage)
            QCOMPARE(decision.link, QUrl(url));
    }
};

// A GUI-less main suffices because no web view is created.
QTEST_GUILESS_MAIN(TestWebPageBridge)
#include "tst_webpagebridge.moc"
