/*
 * Qt Test suite for the member profile tab, covering menu dispatch, tiles, the header, the notice
 * bar, the sign-in cards and the red-packet envelope. Before each test, init() creates a fresh
 * ShareFixture whose scripted service answers API paths, and installs a recording URL opener and a
 * fake share sheet as shared singletons. showTab() scripts the member answer, builds the tab
 * inside a navigation stack and waits for two userChanged emissions before a test looks at it.
 * menuEntry and memberAnswer build JSON in the server's envelope shape. popup<T>() finds the live
 * overlay card of a given type.
 */
#include "ShareFixture.h"

#include "member/FunctionCell.h"
#include "member/InvitePoster.h"
#include "member/ProfileMenu.h"
#include "member/ProfileViewController.h"
#include "member/ReusableProfileHeaderView.h"
#include "member/ShowCashViewController.h"
#include "member/SystemEnvelope.h"
#include "member/YarroSiginAlertView.h"
#include "platform/Analytics.h"
#include "platform/SystemShareSheet.h"
#include "platform/UrlOpener.h"
#include "ui/BaseNavigationController.h"
#include "ui/BaseWebController.h"
#include "ui/ScreenRegistry.h"

#include <QJsonDocument>

// Registering ProfileMenu::Kind as a metatype lets QTest::addColumn and QFETCH carry it through
// dispatchTable's data rows.
Q_DECLARE_METATYPE(ProfileMenu::Kind)

namespace {
// A screen pushed by a plugged-in target, remembering what it was made with.
class TargetScreen : public BaseViewController
{
public:
    // Keeps a copy of the arguments the registry's factory passed in, so tests can check the title
    // and other values afterwards.
    explicit TargetScreen(const ScreenArgs& args) : args(args) {}
    // Returns a placeholder QML view, because tests only need to find this screen on the
    // navigation stack.
    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/YarrowletTools/PlaceholderView.qml")); }
    ScreenArgs args;
};

// Builds one entry of the member menu array. url and name default to empty and "ico" is always
// empty, so a tile uses its built-in image unless a test inserts an icon.
QJsonObject menuEntry(const QString& key, int type, const QString& url = QString(), const QString& name = QString())
{
    return QJsonObject{{"key", key}, {"type", type}, {"url", url}, {"name", name}, {"ico", ""}};
}

// Wraps a baseline member m1 in a success envelope (code 0). yesterdayIncome is non-numeric text,
// which headerShowsTheFigures expects to show as 0.00.
QJsonObject memberAnswer(const QJsonObject& extra = {})
{
    QJsonObject data{{"memberId", "m1"}, {"token", ShareFixture::Token}, {"money", 12.5},
                     {"todayIncome", "1.2"}, {"yesterdayIncome", "abc"}, {"pupilNum", "3"},
                     {"todayPupilPayIncome", "0.4"}};
    // Keys in extra are inserted after the baseline, so a same-named key replaces it; for example
    // {"money": 1} would turn 12.5 into 1.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        data.insert(it.key(), it.value());
    return QJsonObject{{"code", 0}, {"message", ""}, {"data", data}};
}

template <class T>
T* popup()
{
    // Walks the overlay popups in order and returns the first of type T that is not already
    // dismissing. A card still in its closing animation is therefore skipped, and nullptr comes
    // back when nothing matches.
    for (QObject* object : Overlays::shared()->popups()) {
        if (auto* found = qobject_cast<T*>(object); found && !found->isDismissing())
            return found;
    }
    return nullptr;
}
} // namespace

// Each private slot is one test case; Qt Test runs init before and cleanup after every slot, so
// these members hold per-test state only.
class ProfileTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<ShareFixture> f;
    // Installed as the shared URL opener; its opened list records each external address the tab
    // hands to the system.
    std::shared_ptr<RecordingUrlOpener> opener;
    // Installed as the system share sheet; tests set its answer and read presented to see whether
    // sharing was offered.
    std::shared_ptr<FakeSystemShareSheet> sheet;
    // cleanup deletes this stack and only resets profile to null, so profile is never deleted on
    // its own.
    BaseNavigationController* navigation = nullptr;
    ProfileViewController* profile = nullptr;

    // The tab on its stack, with the member answer applied.
    void showTab(const QJsonObject& answer)
    {
        // The answer is scripted before loadViewIfNeeded, so the member request that loading sends
        // receives it.
        f->service->setAnswer(QStringLiteral("api/member/getMemberInfo"), ScriptedAnswer::json(answer));
        // 375 is the width; headerShowsTheFigures derives the expected header height from it.
        profile = new ProfileViewController(375);
        // The spy is attached before loading so that neither emission is missed.
        QSignalSpy changed(profile, &ProfileViewController::userChanged);
        navigation = new BaseNavigationController(profile);
        profile->loadViewIfNeeded();
        // The first change is the stored member; the second is the answer.
        QTRY_VERIFY(changed.count() >= 2);
    }
    // The root tab is index 0, so 0 means nothing has been pushed; with no stack the count is also
    // 0.
    int pushedCount() const { return navigation ? int(navigation->viewControllers().size()) - 1 : 0; }

private slots:
    void init()
    {
        f = std::make_unique<ShareFixture>();
        // start() must succeed before the service can be used as the API base.
        QVERIFY(f->start());
        // With the scripted service as API base, every request the tab sends reaches the answers
        // the tests set up.
        f->service->useAsApiUrl();
        opener = std::make_shared<RecordingUrlOpener>();
        UrlOpener::setShared(opener);
        sheet = std::make_shared<FakeSystemShareSheet>();
        SystemShareSheet::install(sheet);
        // Clears targets plugged by earlier tests, so unplugged screens open nothing.
        ScreenRegistry::unplugAll();
        // Auto-login makes the tab treat the member as logged in; memberRequestsOnAppearing
        // changes it for each loop pass.
        UserManger::manger()->setAutoLogin(true);
    }
    void cleanup()
    {
        // The UI stack is torn down first and the fixture with its service last.
        delete navigation;
        navigation = nullptr;
        profile = nullptr;
        ScreenRegistry::unplugAll();
        f.reset();
    }

    // The dispatch table, one row per rule.
    void dispatchTable_data()
    {
        // Each row gives the Kind and screen name that ProfileMenu::actionFor is expected to
        // return for one key and type.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("type");
        QTest::addColumn<ProfileMenu::Kind>("kind");
        QTest::addColumn<QString>("screen");
        using K = ProfileMenu::Kind;
        namespace T = ScreenName;
        // signin maps to SignIn for every type shown, 0 to 3, so the type does not matter for this
        // key.
        QTest::newRow("signin 1") << "signin" << 1 << K::SignIn << QString();
        QTest::newRow("signin 2") << "signin" << 2 << K::SignIn << QString();
        QTest::newRow("signin 3") << "signin" << 3 << K::SignIn << QString();
        QTest::newRow("signin 0") << "signin" << 0 << K::SignIn << QString();
        // With type 1, known screen keys yield a Screen action naming their target, while
        // contactUs, game and unknown keys yield Nothing.
        QTest::newRow("cashRecord 1") << "cashRecord" << 1 << K::Screen << T::CashRecord;
        QTest::newRow("edit 1") << "edit" << 1 << K::Screen << T::ProfileForm;
        QTest::newRow("school 1") << "school" << 1 << K::Screen << T::School;
        QTest::newRow("setting 1") << "setting" << 1 << K::Screen << T::Settings;
        QTest::newRow("sharePupil 1") << "sharePupil" << 1 << K::Screen << T::Recruiting;
        QTest::newRow("callPupil 1") << "callPupil" << 1 << K::Screen << T::Pupils;
        QTest::newRow("incomeRanking 1") << "incomeRanking" << 1 << K::Screen << T::Ranking;
        QTest::newRow("contactUs 1") << "contactUs" << 1 << K::Nothing << QString();
        QTest::newRow("game 1") << "game" << 1 << K::Nothing << QString();
        QTest::newRow("unknown 1") << "lottery" << 1 << K::Nothing << QString();
        // Type 2 gives Web and type 3 gives Browser for the keys shown, even for edit, which as
        // type 1 names a screen. Type 4, and an empty key with type 0, give Nothing.
        QTest::newRow("unknown 2") << "lottery" << 2 << K::Web << QString();
        QTest::newRow("edit 2") << "edit" << 2 << K::Web << QString();
        QTest::newRow("game 3") << "game" << 3 << K::Browser << QString();
        QTest::newRow("cashRecord 4") << "cashRecord" << 4 << K::Nothing << QString();
        QTest::newRow("empty key 0") << "" << 0 << K::Nothing << QString();
    }
    void dispatchTable()
    {
        QFETCH(QString, key);
        QFETCH(int, type);
        QFETCH(ProfileMenu::Kind, kind);
        QFETCH(QString, screen);
        // actionFor is called as a static function, so no tab is needed.
        const ProfileMenu::Action action = ProfileMenu::actionFor(key, type);
        QVERIFY(action.kind == kind);
        QCOMPARE(action.screen, screen);
    }

    void contactUrlIsReplacedAsText_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("result");
        // The expected results keep the text before the first %s and append the version, dropping
        // the rest. So "?ver=%s&x=1" becomes "?ver=2.1.3", and "%s%s" collapses into a single
        // version.
        QTest::newRow("version") << "https://s/a.html?ver=%s&x=1" << "https://s/a.html?ver=2.1.3";
        QTest::newRow("no marker") << "https://s/a.html?x=1" << "https://s/a.html?x=1";
        // %d and %n stay literal in the result, so the URL is not treated as a printf-style
        // format.
        QTest::newRow("format characters") << "https://s/%d%n?v=%s%s" << "https://s/%d%n?v=2.1.3";
    }
    void contactUrlIsReplacedAsText()
    {
        QFETCH(QString, url);
        QFETCH(QString, result);
        QCOMPARE(ProfileMenu::contactUrl(url, QStringLiteral("2.1.3")), result);
    }

    // A menu entry's tile falls back to its key's built-in title and image; a fixed tile
    // (setDict) shows its own image name and title and keeps its dictionary.
    void tilesFallBackToTheBuiltInTitle()
    {
        // Each call fills a fresh cell from one menu record and returns it by value.
        auto cellOf = [](const QJsonObject& entry) {
            FunctionCell cell;
            cell.update(makeRecord<UserMenu>(entry));
            return cell;
        };
        QJsonObject withIcon = menuEntry("signin", 1);
        withIcon.insert("ico", "https://example.com/sign.png");
        // With an icon URL, the key still supplies the built-in title and image, while iconUrl
        // carries the server's address.
        const FunctionCell sign = cellOf(withIcon);
        QCOMPARE(sign.title(), QStringLiteral("签到领钱"));
        QCOMPARE(sign.image(), QStringLiteral("personal_sign"));
        QCOMPARE(sign.iconUrl(), QStringLiteral("https://example.com/sign.png"));
        // A non-empty name from the server takes precedence over the built-in title.
        QCOMPARE(cellOf(menuEntry("signin", 1, {}, "每日签到")).title(), QStringLiteral("每日签到"));
        // An unknown key has no built-ins, so with an empty name both the title and the image stay
        // empty.
        const FunctionCell unknown = cellOf(menuEntry("lottery", 1));
        QVERIFY(unknown.title().isEmpty());
        QVERIFY(unknown.image().isEmpty());

        // A cell that showed an entry shows the dictionary alone once given one.
        FunctionCell fixed = sign;
        const QVariantMap dict{{"icon", "profile_cash"}, {"des", "编辑资料"}};
        fixed.setDict(dict);
        QCOMPARE(fixed.dict(), dict);
        QCOMPARE(fixed.title(), QStringLiteral("编辑资料"));
        QCOMPARE(fixed.image(), QStringLiteral("profile_cash"));
        // The server icon URL from the earlier entry no longer shows.
        QVERIFY(fixed.iconUrl().isEmpty());
    }

    // The nine fixed tiles, made once; the grid keeps showing the member's menu.
    void functionDataIsTheNineFixedTiles()
    {
        // The member menu holds a single entry, yet the fixed list still has nine tiles, so
        // functionData is not derived from the menu.
        showTab(memberAnswer({{"appMyMenu", QJsonArray{menuEntry("signin", 1)}}}));
        const QList<QVariantMap>& tiles = profile->functionData();
        QStringList icons, titles;
        for (const QVariantMap& tile : tiles) {
            icons << tile.value("icon").toString();
            titles << tile.value("des").toString();
        }
        // Both lists are compared in order, and icons repeat; for example, profile_setting appears
        // at positions 4 and 7.
        QCOMPARE(icons, (QStringList{"profile_cash", "profile_record", "profile_rank", "profile_setting",
                                     "profile_hobby", "profile_contact", "profile_setting", "profile_hobby",
                                     "profile_contact"}));
        QCOMPARE(titles, (QStringList{"编辑资料", "雅洛学堂", "唤醒徒弟", "雅洛游戏", "分享收徒", "收入排行",
                                      "签到领钱", "联系我们", "账号设置"}));
        // A second call returns the same address, so the list is built once and handed out by
        // reference.
        QCOMPARE(&profile->functionData(), &tiles);
        // The grid's row count follows the member's appMyMenu, here one entry.
        QCOMPARE(profile->menu()->rowCount(), 1);
    }

    // clickShai pushes the show-my-income page with the member's invite link, tab bar hidden.
    void clickShaiPushesTheIncomePage()
    {
        // The invite URL is stored in the config before the tab loads, so the pushed page reads
        // it.
        AppConfig config = ConfigManger::manger()->config();
        config.inviteUrl = QStringLiteral("https://example.com/invite");
        ConfigManger::manger()->setConfig(config);
        showTab(memberAnswer());
        profile->clickShai();
        QCOMPARE(pushedCount(), 1);
        auto* page = qobject_cast<ShowCashViewController*>(navigation->topViewController());
        QVERIFY(page);
        QVERIFY(page->hidesBottomBarWhenPushed());
        // The expected link is the configured invite URL with "?uid=" and the memberId m1
        // appended.
        QCOMPARE(page->inviteLink(), QStringLiteral("https://example.com/invite?uid=m1"));
    }

    // Taps on the grid: plugged targets push their screen, unplugged ones open nothing, web
    // entries push the in-app page, browser entries open only web addresses.
    void menuTapsFollowTheTable()
    {
        // Web entries use the service's own base URL, so the pages they open are served by the
        // fixture.
        const QString base = f->service->url().toString();
        // Indices 0 and 1 are type-1 screens, 2 is a web page, 3 and 4 are browser entries, and 5
        // is the contact page with a version marker.
        showTab(memberAnswer({{"appMyMenu", QJsonArray{
            menuEntry("setting", 1, {}, "账号设置"),
            menuEntry("callPupil", 1),
            menuEntry("lottery", 2, base + "game.html", "游戏"),
            menuEntry("lottery", 3, "https://example.com/x"),
            menuEntry("lottery", 3, "javascript:alert(1)"),
            menuEntry("contactUs", 2, base + "about.html?ver=%s&x=1", "联系我们"),
        }}}));
        QCOMPARE(profile->menu()->rowCount(), 6);
        // Only Settings is plugged, so the callPupil entry at index 1 has no target.
        ScreenRegistry::plug(ScreenName::Settings,
                             [](const ScreenArgs& a) { return new TargetScreen(a); });

        profile->selectItem(0);
        QCOMPARE(pushedCount(), 1);
        auto* settings = dynamic_cast<TargetScreen*>(navigation->topViewController());
        QVERIFY(settings);
        // The entry's name reaches the pushed screen as its title through ScreenArgs.
        QCOMPARE(settings->args.title, QStringLiteral("账号设置"));
        QVERIFY(settings->hidesBottomBarWhenPushed());
        // Popping without animation returns the stack to the root at once, so the next count
        // starts from zero.
        navigation->popViewControllerAnimated(false);

        profile->selectItem(1); // the pupils list is not plugged in: nothing opens
        QCOMPARE(pushedCount(), 0);

        profile->selectItem(2);
        auto* web = qobject_cast<BaseWebController*>(navigation->topViewController());
        QVERIFY(web);
        QCOMPARE(web->url(), base + "game.html");
        QCOMPARE(web->title(), QStringLiteral("游戏"));
        navigation->popViewControllerAnimated(false);

        profile->selectItem(3);
        profile->selectItem(4);
        // Both browser entries reach the tab, but only the https address is opened; the
        // javascript: entry is not passed to the opener.
        QCOMPARE(opener->opened, QList<QUrl>{QUrl("https://example.com/x")});

        profile->selectItem(5);
        web = qobject_cast<BaseWebController*>(navigation->topViewController());
        QVERIFY(web);
        // The %s marker is replaced by the short version and "&x=1" is dropped, as in
        // contactUrlIsReplacedAsText.
        QCOMPARE(web->url(), base + "about.html?ver=" + ConfigManger::manger()->shortVersion());
        // The member's stored menu entry holds the same replaced URL, so the replacement is
        // written back into the user, not only into the pushed page.
        QCOMPARE(profile->user().appMyMenu.at(5).url, web->url());
        // Tapping the contact entry also records an analytics call whose eventId is me_connect.
        QVERIFY(std::any_of(Recorded::analytics().begin(), Recorded::analytics().end(),
                            [](const Analytics::Call& c) { return c.values.value("eventId").toString() == QLatin1String("me_connect"); }));

        profile->selectItem(17); // outside the menu
        // The count stays at 1, the contact page, so an out-of-range index pushes nothing.
        QCOMPARE(pushedCount(), 1);
    }

    // Logged in, the first appearance asks for the member on load and again on appearing;
    // logged out, the tab asks for nothing (the tab bar brings the login screen up instead).
    void memberRequestsOnAppearing()
    {
        // Scripted once, outside the loop, for both passes.
        f->service->setAnswer(QStringLiteral("api/member/getMemberInfo"), ScriptedAnswer::json(memberAnswer()));
        for (const bool loggedIn : {true, false}) {
            UserManger::manger()->setAutoLogin(loggedIn);
            // Counting from the previous total isolates this pass, since the first pass's requests
            // stay recorded.
            const qsizetype before = f->service->requestsTo(QStringLiteral("api/member/getMemberInfo")).size();
            auto* tab = new ProfileViewController(375);
            // The stack lives on the C++ stack and is destroyed at the end of each pass.
            BaseNavigationController stack(tab);
            tab->loadViewIfNeeded();
            tab->viewWillAppear(false);
            tab->viewDidAppear(false);
            // settle() lets outstanding requests finish, so the count below is final.
            QVERIFY(f->service->settle());
            // Two requests when logged in (load and appear), none when logged out.
            QCOMPARE(f->service->requestsTo(QStringLiteral("api/member/getMemberInfo")).size() - before,
                     loggedIn ? 2 : 0);
            QVERIFY(Recorded::toasts().isEmpty());
        }
    }

    void headerShowsTheFigures()
    {
        showTab(memberAnswer({{"isAuth", true}, {"carousel", QJsonArray{QJsonObject{{"imgUrl", "x"}}}}}));
        ReusableProfileHeaderView* header = profile->header();
        // 12.5 shows with two decimals, "1.2" becomes "1.20", the non-numeric yesterdayIncome
        // becomes "0.00", and pupilNum "3" is shown as given.
        QCOMPARE(header->balance(), QStringLiteral("12.50"));
        QCOMPARE(header->todayIncome(), QStringLiteral("1.20"));
        QCOMPARE(header->yesterdayIncome(), QStringLiteral("0.00"));
        QCOMPARE(header->pupilNum(), QStringLiteral("3"));
        QCOMPARE(header->pupilIncome(), QStringLiteral("0.40"));
        QVERIFY(header->authed());
        QCOMPARE(header->carousel().size(), 1);
        // 189 plus the width scaled by 170/640: 375*170/640 = 99.609375, so 288.609375 in total.
        QCOMPARE(profile->headerHeight(), 189 + 375.0 * 170 / 640);
        // The title embeds the memberId m1.
        QCOMPARE(profile->title(), QStringLiteral("我的邀请码(m1)"));
    }

    void tokenGoesOnlyToTheServiceHosts()
    {
        showTab(memberAnswer({{"cashUrl", f->service->url().toString() + "cash.html"}}));
        const User member = UserManger::manger()->user();
        // On the service host, the cash page URL gets "#" and the member token appended; for
        // another host, the URL comes back untouched.
        QCOMPARE(ReusableProfileHeaderView::cashPageUrl(member),
                 f->service->url().toString() + "cash.html#" + ShareFixture::Token);
        User outside = member;
        outside.cashUrl = QStringLiteral("https://elsewhere.example/cash.html");
        QCOMPARE(ReusableProfileHeaderView::cashPageUrl(outside), outside.cashUrl);
    }

    void noticeBarFollowsTheAnswers()
    {
        showTab(memberAnswer({{"notice", QJsonObject{{"title", "新手必读"}, {"url", "https://elsewhere.example/n"}, {"type", 1}}}}));
        QVERIFY(profile->tipShown());
        QCOMPARE(profile->tipTitle(), QStringLiteral("新手必读"));
        profile->showNoticeDetail();
        auto* web = qobject_cast<BaseWebController*>(navigation->topViewController());
        QVERIFY(web);
        // The notice opens in the in-app page.
        QCOMPARE(web->url(), QStringLiteral("https://elsewhere.example/n")); // no token for another host
        navigation->popViewControllerAnimated(false);

        // The next answer carries no notice, so after a refresh the tip bar is expected to hide.
        f->service->setAnswer(QStringLiteral("api/member/getMemberInfo"), ScriptedAnswer::json(memberAnswer()));
        profile->refreshData();
        QTRY_VERIFY(!profile->tipShown());
    }

    // Sign-in: code 0 shows the reward card and reloads the member; -132 the done card; the
    // card's button shares the poster only once there is one.
    void signInRewardAndAlreadySigned()
    {
        // dispatchTable shows that signin means SignIn for any type, so type 3 here still signs
        // in.
        showTab(memberAnswer({{"appMyMenu", QJsonArray{menuEntry("signin", 3)}}}));
        const int memberRequests = f->service->requestsTo(QStringLiteral("api/member/getMemberInfo")).size();
        // Queues one answer for the next signIn request.
        f->service->enqueue(QStringLiteral("api/member/signIn"),
                            ScriptedAnswer::envelope(0, "ok", QJsonObject{{"income", "0.1"}}));
        profile->selectItem(0);
        QTRY_VERIFY(popup<YarroSiginAlertView>());
        const auto requests = f->service->requestsTo(QStringLiteral("api/member/signIn"));
        QCOMPARE(requests.size(), 1);
        // The sign-in request carries the fixture's token.
        QCOMPARE(requests.first().parameter("token"), QString::fromLatin1(ShareFixture::Token));
        // The income "0.1" is shown with two decimals.
        QCOMPARE(popup<YarroSiginAlertView>()->money(), QStringLiteral("0.10"));
        // A successful sign-in sends exactly one further member request.
        QTRY_COMPARE(f->service->requestsTo(QStringLiteral("api/member/getMemberInfo")).size(), memberRequests + 1);

        // No poster yet: the button closes the card and says so; no sheet.
        popup<YarroSiginAlertView>()->buttonAction();
        QVERIFY(sheet->presented.isEmpty());
        QCOMPARE(Recorded::lastHudEvent(), QStringLiteral("error:邀请海报还没有准备好，请稍后再试"));

        // The second tap gets the already-signed code.
        f->service->enqueue(QStringLiteral("api/member/signIn"),
                            ScriptedAnswer::envelope(ProfileViewController::ReplyCodeAlreadySignedIn, "已签到"));
        profile->selectItem(0);
        QTRY_VERIFY(popup<YarroSiginedAlertView>());
        // The earlier reward card was closed by its button, and popup skips closing cards, so only
        // the done card is found.
        QVERIFY(!popup<YarroSiginAlertView>());

        // With a poster, the button shares it and the report follows.
        QImage background(20, 30, QImage::Format_ARGB32);
        background.fill(Qt::red);
        // The background is written where InviteAssets stores it; downloadImage then builds the
        // poster from it.
        InviteAssets::writeImage(QString::fromLatin1(InviteAssets::backgroundDocument), background);
        profile->downloadImage();
        QVERIFY(!profile->shareToWxTimelineImage().isNull());
        // The poster is kept both on the tab and on the user manager.
        QCOMPARE(UserManger::manger()->shareToWxTimelineImage(), profile->shareToWxTimelineImage());
        // The fake sheet answers as if WeChat Timeline was chosen and sharing succeeded.
        sheet->answer = FakeSystemShareSheet::Answer{SystemShareSheet::WeChatTimeline, true};
        f->service->setAnswer(QStringLiteral("api/member/shareInvite"), ScriptedAnswer::envelope(0, "ok"));
        popup<YarroSiginedAlertView>()->buttonAction();
        QCOMPARE(sheet->presented.size(), 1);
        QTRY_COMPARE(f->service->requestsTo(QStringLiteral("api/member/shareInvite")).size(), 1);
        // For that choice the report sends platform "4", and the tab's type becomes 4.
        QCOMPARE(f->service->requestsTo(QStringLiteral("api/member/shareInvite")).first().parameter("platform"),
                 QStringLiteral("4"));
        QCOMPARE(profile->type(), 4);
    }

    // A non-zero code shows the server's message as an error and an HTTP 500 shows a generic
    // network message; neither case opens a card.
    void signInFailures()
    {
        showTab(memberAnswer({{"appMyMenu", QJsonArray{menuEntry("signin", 1)}}}));
        f->service->enqueue(QStringLiteral("api/member/signIn"), ScriptedAnswer::envelope(7, "签到维护中"));
        profile->selectItem(0);
        QTRY_COMPARE(Recorded::lastHudEvent(), QStringLiteral("error:签到维护中"));
        QVERIFY(!popup<SigninCard>());
        f->service->enqueue(QStringLiteral("api/member/signIn"), ScriptedAnswer::httpError(500));
        profile->selectItem(0);
        QTRY_COMPARE(Recorded::lastHudEvent(), QStringLiteral("error:当前网络不稳定，请稍后重试！"));
        QVERIFY(!popup<SigninCard>());
    }

    void cardAmountTexts_data()
    {
        QTest::addColumn<QJsonValue>("array");
        QTest::addColumn<QString>("reward");
        QTest::addColumn<QString>("price");
        // Equal bounds give a single amount, different bounds give a range, one entry leaves the
        // upper bound empty, a missing array leaves only the currency sign, and numbers read like
        // text.
        QTest::newRow("equal") << QJsonValue(QJsonArray{"0.5", "0.5"}) << "每日签到可获\n￥0.5奖励" << "￥0.5";
        QTest::newRow("range") << QJsonValue(QJsonArray{"0.1", "1"}) << "每日签到可获\n￥0.1-￥1随机奖励" << "￥0.1-￥1";
        QTest::newRow("one entry") << QJsonValue(QJsonArray{"0.1"}) << "每日签到可获\n￥0.1-￥随机奖励" << "￥0.1-￥";
        QTest::newRow("missing") << QJsonValue() << "每日签到可获\n￥奖励" << "￥";
        QTest::newRow("numbers") << QJsonValue(QJsonArray{2, 2}) << "每日签到可获\n￥2奖励" << "￥2";
    }
    void cardAmountTexts()
    {
        QFETCH(QJsonValue, array);
        QFETCH(QString, reward);
        QFETCH(QString, price);
        // A non-array value becomes nullopt, which models an absent field.
        const std::optional<QJsonArray> entries = array.isArray() ? std::optional(array.toArray()) : std::nullopt;
        QCOMPARE(SigninCard::rewardLineFor(entries), reward);
        QCOMPARE(SigninCard::priceLineFor(entries), price);
        // A missing value must never show up as the word null.
        QVERIFY(!reward.contains(QLatin1String("null")));
    }

    void rewardCardReadsTheIncome_data()
    {
        QTest::addColumn<QJsonValue>("income");
        QTest::addColumn<QString>("money");
        // Text and numbers are shown with two decimals; a missing or non-numeric value shows 0.00.
        QTest::newRow("text") << QJsonValue("0.1") << "0.10";
        QTest::newRow("number") << QJsonValue(1.5) << "1.50";
        QTest::newRow("missing") << QJsonValue() << "0.00";
        QTest::newRow("not a number") << QJsonValue("abc") << "0.00";
    }
    void rewardCardReadsTheIncome()
    {
        QFETCH(QJsonValue, income);
        QFETCH(QString, money);
        // The card is only constructed, never shown; setIncome works without an overlay.
        YarroSiginAlertView card;
        card.setIncome(income);
        QCOMPARE(card.money(), money);
    }

    // close() dismisses the card without running the callback, while buttonAction() runs it once
    // and also dismisses.
    void onlyTheMainButtonRunsTheCallback()
    {
        int runs = 0;
        auto* card = new YarroSiginedAlertView;
        // The lambda captures runs by reference, so each callback run is counted.
        card->setBlock([&] { ++runs; });
        card->show();
        card->close();
        QCOMPARE(runs, 0);
        QVERIFY(card->isDismissing());
        auto* other = new YarroSiginedAlertView;
        other->setBlock([&] { ++runs; });
        other->show();
        other->buttonAction();
        QCOMPARE(runs, 1);
        QVERIFY(other->isDismissing());
    }

    // The red packet: the member's campaign wins over a gift; each state of the card.
    void envelopeOpensForCampaignFirst()
    {
        // Both a campaign and a gift are present, and the card must be for the campaign. The
        // campaign's title is empty, so the default open title is expected.
        showTab(memberAnswer({{"campaign", QJsonObject{{"id", "301"}, {"title", ""}, {"total", 10}, {"taked", 3}}},
                              {"gift", QJsonObject{{"id", "501"}}}}));
        QTRY_VERIFY(profile->envelope());
        SystemEnvelope* envelope = profile->envelope();
        QVERIFY(envelope->isCampaign());
        QCOMPARE(envelope->openTitle(), QStringLiteral("抢红包"));
        QCOMPARE(envelope->headerHint(), QStringLiteral("给您发了一个红包"));
        // The footer shows taked over total: 3/10.
        QCOMPARE(envelope->footerHint(), QStringLiteral("红包总数：3/10个"));

        f->service->enqueue(QStringLiteral("api/gift/loot"),
                            ScriptedAnswer::envelope(0, "", QJsonObject{{"remark", "新春红包"}, {"money", "0.880"}}));
        envelope->open_redPackage();
        // The state is Requesting right after the tap, before the answer arrives.
        QCOMPARE(envelope->state(), SystemEnvelope::Requesting);
        envelope->open_redPackage(); // a second tap while requesting sends nothing
        QTRY_COMPARE(envelope->state(), SystemEnvelope::Opened);
        const auto loots = f->service->requestsTo(QStringLiteral("api/gift/loot"));
        QCOMPARE(loots.size(), 1);
        // A campaign loot request sends campaign_id.
        QCOMPARE(loots.first().parameter("campaign_id"), QStringLiteral("301"));
        QCOMPARE(envelope->amount(), QStringLiteral("￥0.880"));
        QCOMPARE(envelope->remark(), QStringLiteral("新春红包"));

        // The spy is attached before confirm, so the notification is caught.
        QSignalSpy delivered(NotificationCenter::defaultCenter(), &NotificationCenter::delivered);
        envelope->confirm();
        // Confirming posts a reload_profile notification.
        QTRY_VERIFY(std::any_of(delivered.begin(), delivered.end(),
                                [](const QList<QVariant>& a) { return a.at(0).toString() == "reload_profile"; }));
        // The fixture clock is moved one second ahead.
        f->clock->advance(1.0); // past the card's closing animation
        // The tab drops its envelope once the card has closed.
        QTRY_VERIFY(!profile->envelope());
    }

    void envelopeStates_data()
    {
        QTest::addColumn<bool>("campaign");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("code");     // 1000: no answer
        QTest::addColumn<int>("state");    // the card's state afterwards (-1: dismissed)
        QTest::addColumn<QString>("hud");
        // -1204 moves the card to Taken and keeps it open. Other codes and HTTP failures dismiss
        // it with a HUD message, and an empty id dismisses it without sending anything.
        QTest::newRow("gift taken") << false << "501" << -1204 << int(SystemEnvelope::Taken) << "";
        QTest::newRow("campaign taken") << true << "301" << -1204 << int(SystemEnvelope::Taken) << "";
        QTest::newRow("other code") << false << "501" << 9 << -1 << "不能领取";
        QTest::newRow("no answer") << true << "301" << 1000 << -1 << "当前网络不稳定，请稍后重试！";
        QTest::newRow("no id") << true << "" << 0 << -1 << "网络异常，请稍后再试";
    }
    void envelopeStates()
    {
        QFETCH(bool, campaign);
        QFETCH(QString, id);
        QFETCH(int, code);
        QFETCH(int, state);
        QFETCH(QString, hud);
        // Campaign cards send loot requests, and gift cards send receive requests.
        const QString path = campaign ? "api/gift/loot" : "api/gift/receive";
        // Code 1000 in the data stands for an HTTP 502 failure; -1204 gets the text the Taken card
        // is expected to show as its header.
        f->service->enqueue(path, code == 1000 ? ScriptedAnswer::httpError(502)
                                               : ScriptedAnswer::envelope(code, code == -1204 ? "来晚了" : "不能领取"));
        Campaign c;
        c.id = id;
        Gift g;
        g.id = id;
        g.title = QStringLiteral("师傅的红包");
        // The QPointer becomes null when the card is destroyed, which lets the test check
        // destruction after the closing animation.
        QPointer<SystemEnvelope> envelope = campaign ? new SystemEnvelope(c) : new SystemEnvelope(g);
        envelope->show();
        envelope->open_redPackage();
        // A negative state in the data means the card is expected to close.
        if (state < 0) {
            QTRY_VERIFY(envelope->isDismissing());
            f->clock->advance(1.0); // past the card's closing animation
            QTRY_VERIFY(!envelope);
            QCOMPARE(Recorded::lastHudEvent(), "error:" + hud);
        } else {
            QTRY_COMPARE(int(envelope->state()), state);
            // The Taken card shows the server's message as its header and leaves the footer empty.
            QCOMPARE(envelope->headerHint(), QStringLiteral("来晚了"));
            QVERIFY(envelope->footerHint().isEmpty());
            QVERIFY(Overlays::shared()->hasPopup(envelope));
            // The card is dismissed so that no popup is left behind.
            envelope->dismiss();
        }
        // With an empty id, no request may be sent.
        if (!id.isEmpty()) {
            const auto sent = f->service->requestsTo(path);
            QCOMPARE(sent.size(), 1);
            QCOMPARE(sent.first().parameter(campaign ? "campaign_id" : "gift_id"), id);
        } else {
            QVERIFY(f->service->requestsTo(path).isEmpty());
        }
    }
};

// QTEST_MAIN generates main() to run ProfileTest. The moc include is needed because this Q_OBJECT
// class is declared in the .cpp file.
QTEST_MAIN(ProfileTest)
#include "tst_profile.moc"
