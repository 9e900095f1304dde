#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class BaseViewController;

// What an opener gives the screen it opens by name; each screen reads the parts it needs.
struct ScreenArgs
{
    QString url;                 // the page address, when the screen has one
    QString title;               // the title the opener gives
    QVariant value;              // a record or a flag the screen is made with
    std::function<void()> action; // what a pop-up's button runs
};

// The app's screens by name ("feature/screen"), in two tables under the same names:
//  - views: factories of a sample controller each, for the QML view test, which loads every
//    registered view with a fresh controller, so a view that cannot load fails a test;
//  - openers: how a feature opens another feature's screen without including it. The feature
//    that owns the screen plugs its opener in at start-up (installTabRoots() in
//    src/app/AppScreens.cpp); the member tab, the page commands, the settings page and the tab
//    shell open screens through open()/openScreen().
class ScreenRegistry
{
public:
    using Factory = std::function<QObject*()>;
    using Opener = std::function<QObject*(const ScreenArgs& args)>;

    // Adds (or replaces) a view's factory.
    static void add(const QString& name, Factory factory);
    static bool contains(const QString& name);
    static QStringList names();
    // A new controller (the caller owns it); nullptr for an unknown name.
    static QObject* create(const QString& name);
    static void clear();

    // Installs (or, with an empty opener, removes) the opener of a screen.
    static void plug(const QString& name, Opener opener);
    static bool isPlugged(const QString& name);
    // What the screen's opener makes (the caller owns it); nullptr when the opener has nothing
    // to show, and, after one log line, when no opener is plugged in.
    static QObject* open(const QString& name, const ScreenArgs& args = {});
    // open() for a screen pushed on a stack: nullptr unless it made a screen.
    static BaseViewController* openScreen(const QString& name, const ScreenArgs& args = {});
    static void unplugAll();
};

// The names of the screens that are opened from outside their own feature.
namespace ScreenName {
inline const QString Login = QStringLiteral("signin/login"); // value true: the registration form over it
// The password change of a signed-in member (the forgotten-password form, title from args).
inline const QString ChangePassword = QStringLiteral("signin/forgetPasswordModify");
inline const QString Contact = QStringLiteral("signin/contact"); // the "about" page; nothing without one
inline const QString Article = QStringLiteral("content/itemDetail"); // value: the article's Home record
inline const QString PosterPage = QStringLiteral("image/info");      // value: the poster's TZImage record
inline const QString CashRecord = QStringLiteral("member/cashRecord");
inline const QString Withdrawal = QStringLiteral("member/withdraw"); // url: "<cash page>#<token>"
inline const QString IncomeDetails = QStringLiteral("member/cashDetail");
inline const QString Recruiting = QStringLiteral("member/recruit");
inline const QString Pupils = QStringLiteral("member/pupils");
inline const QString WakeUpMessages = QStringLiteral("member/wakeUp");
inline const QString Ranking = QStringLiteral("member/userRank");
inline const QString School = QStringLiteral("member/school"); // url: the school page
// The daily sign-in cards (pop-ups, shown by the caller); action: the invite share.
inline const QString SignInReward = QStringLiteral("member/signinReward"); // value: the income
inline const QString SignInDone = QStringLiteral("member/signinDone");
inline const QString ProfileForm = QStringLiteral("profile/form");
inline const QString Settings = QStringLiteral("profile/settings");
} // namespace ScreenName
