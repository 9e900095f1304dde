/*
 * Tests UserManger: its user is rebuilt from the cached answer in usr.txt on every access, its
 * login flag is kept in UserDefaults under is_login, logout and regist clear the member's
 * documents and state before posting a notification on a later turn of the loop, and alias answers
 * come from the push service. loginFlag expects the flag to start false, so each test relies on
 * AppStateTest to reset documents and defaults. The push tests cover both the desktop service,
 * which answers after the call returns, and a recording fake that the test answers by hand.
 */
#include "PlatformFakes.h"
#include "TestSupport.h"

#include "core/Interface.h"
#include "core/NotificationCenter.h"
#include "core/UserManger.h"
#include "platform/PushService.h"
#include "platform/UserDefaults.h"

#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

namespace {
// True when the named file exists under the documents path that Interface writes to.
bool documentExists(const QString& name)
{
    return QFile::exists(Interface::documentsPath(name));
}

// The member documents that ending a session must delete; menu.txt is not among them and has to
// survive.
const QStringList kMemberDocuments{"token.txt", "privacy.txt", "usr.txt", "withdraw.txt"};
} // namespace

class UserMangerTest : public AppStateTest
{
    Q_OBJECT

private slots:
    // data.member wins when present: the empty member object gives a null id even though
    // data.memberId is 9, while the number 7 comes back as the string "7".
    void userComesFromTheCachedAnswer_data()
    {
        QTest::addColumn<QString>("document"); // "usr.txt"; empty: none
        QTest::addColumn<QString>("memberId"); // null: built from an absent object
        QTest::newRow("login answer") << R"({"code": 0, "data": {"member": {"memberId": 7,
                                            "token": "t7"}, "other": 1}})" << "7";
        QTest::newRow("member info answer") << R"({"code": 0, "data": {"memberId": "8"}})" << "8";
        QTest::newRow("empty member") << R"({"data": {"member": {}, "memberId": 9}})" << QString();
        QTest::newRow("no data") << R"({"code": 0})" << QString();
        QTest::newRow("no document") << "" << QString();
    }
    void userComesFromTheCachedAnswer()
    {
        QFETCH(QString, document);
        QFETCH(QString, memberId);
        if (!document.isEmpty())
            QVERIFY(Interface::writeFile(parseObject(document), "usr.txt"));
        // user() reads the document on each call, so the row's document decides the result
        // directly.
        const User u = UserManger::manger()->user();
        QCOMPARE(u.memberId, memberId);
        // QCOMPARE treats a null and an empty QString as equal, so nullness is checked on its own.
        QCOMPARE(u.memberId.isNull(), memberId.isNull());
    }

    // Every access sees the document's current content, and the token rule applies.
    void userIsReadOnEveryAccess()
    {
        UserManger* m = UserManger::manger();
        QVERIFY(Interface::writeFile(parseObject(R"({"data": {"member": {"memberId": 1,
                                               "token": "first"}}})"), "usr.txt"));
        QCOMPARE(m->user().token, QStringLiteral("first"));
        QVERIFY(Interface::writeFile(parseObject(R"({"data": {"member": {"memberId": 2,
                                               "token": ""}}})"), "usr.txt"));
        const User second = m->user();
        QCOMPARE(second.memberId, QStringLiteral("2"));
        QCOMPARE(second.token, QString(""));
        // With no document the id is null, yet the token is still "first": the second document's
        // empty token was not kept as the stored login token.
        Interface::deleteFileWithFileName("usr.txt");
        const User none = m->user();
        QVERIFY(none.memberId.isNull());
        QCOMPARE(none.token, QStringLiteral("first")); // the last stored login token
    }

    void loginFlag()
    {
        UserManger* m = UserManger::manger();
        QCOMPARE(m->isAutoLogin(), false);
        m->setAutoLogin(true);
        QCOMPARE(m->isAutoLogin(), true);
        // The flag is persisted under the key is_login, not only held in memory.
        QCOMPARE(UserDefaults::standard().boolForKey("is_login"), true);
    }

    // logout and regist end the session in order: everything is done before any observer of
    // the notification runs on a later turn of the loop.
    void endingTheSession_data()
    {
        QTest::addColumn<bool>("registration");
        QTest::addColumn<QString>("notification");
        QTest::newRow("logout") << false << "login_failed";
        QTest::newRow("regist") << true << "login_to_register";
    }
    void endingTheSession()
    {
        QFETCH(bool, registration);
        QFETCH(QString, notification);
        UserManger* m = UserManger::manger();
        for (const QString& name : kMemberDocuments)
            QVERIFY(Interface::writeFile(parseObject(R"({"data": {"memberId": 3}})"), name));
        QVERIFY(Interface::writeFile(parseObject(R"({"data": []})"), "menu.txt"));
        // A copy written aside by a save that was cut off (a kill before its rename).
        const QString aside = Interface::documentsPath("usr.txt.Qx3b9Z");
        QVERIFY(QFile::copy(Interface::documentsPath("usr.txt"), aside));
        // access_token is not member state: it must survive the session ending.
        UserDefaults::standard().setObject("kept", "access_token");
        m->setAutoLogin(true);
        m->setIsExit(true);
        QImage poster(10, 10, QImage::Format_RGB32);
        poster.fill(Qt::red);
        // A poster is set so the observer can see it cleared.
        m->setShareToWxTimelineImage(poster);

        // The state as the observer sees it at the moment the notification arrives, not after the
        // call returns.
        struct Seen { bool filesGone, flagCleared, exitCleared, posterCleared; QVariant object; };
        QList<Seen> seen;
        QObject context;
        NotificationCenter::defaultCenter()->addObserver(
            notification, &context, [&](const QVariant& object) {
                bool gone = true;
                for (const QString& name : kMemberDocuments)
                    gone = gone && !documentExists(name);
                seen.append({gone, !m->isAutoLogin(), !m->isExit(),
                             m->shareToWxTimelineImage().isNull(), object});
            });
        int otherNotifications = 0;
        // The notification not expected for this row; it must never be posted.
        const QString other = registration ? "login_failed" : "login_to_register";
        NotificationCenter::defaultCenter()->addObserver(other, &context,
                                                         [&](const QVariant&) { ++otherNotifications; });

        registration ? m->regist() : m->logout();
        // Posting is deferred: nothing arrives while logout or regist is still running.
        QVERIFY(seen.isEmpty()); // not delivered inside the call
        QTRY_COMPARE(seen.size(), 1);
        QVERIFY(seen[0].filesGone);
        QVERIFY(seen[0].flagCleared);
        QVERIFY(seen[0].exitCleared);
        QVERIFY(seen[0].posterCleared); // the next member must not share this member's poster
        // The notification carries no object.
        QVERIFY(!seen[0].object.isValid());
        QCOMPARE(otherNotifications, 0);
        QVERIFY(documentExists("menu.txt")); // only the member documents go
        QVERIFY(!QFile::exists(aside));
        QCOMPARE(UserDefaults::standard().stringForKey("access_token"), QStringLiteral("kept"));
    }

    void logoutTwicePostsAgain()
    {
        UserManger* m = UserManger::manger();
        // Each delivered signal carries the notification's name as its first argument.
        QSignalSpy delivered(NotificationCenter::defaultCenter(), &NotificationCenter::delivered);
        m->logout();
        // A logout with nothing left to clear still posts its own notification.
        m->logout();
        QTRY_COMPARE(delivered.size(), 2);
        QCOMPARE(delivered[0][0].toString(), QStringLiteral("login_failed"));
        QCOMPARE(delivered[1][0].toString(), QStringLiteral("login_failed"));
        QCOMPARE(m->isAutoLogin(), false);
    }

    void desktopPushAnswersTheAliasLater()
    {
        QList<std::tuple<int, QSet<QString>, QString>> answers;
        // The callback also feeds UserManger::tagsAliasCallback, so the member's handler runs on
        // the desktop answer: code 0, no tags, the alias echoed back.
        PushService::shared()->setAlias("1024", [&](int code, const QSet<QString>& tags,
                                                    const QString& alias) {
            answers.append({code, tags, alias});
            UserManger::manger()->tagsAliasCallback(code, tags, alias);
        });
        // The desktop service never answers inside setAlias.
        QVERIFY(answers.isEmpty());
        QTRY_COMPARE(answers.size(), 1);
        QCOMPARE(std::get<0>(answers[0]), 0);
        QVERIFY(std::get<1>(answers[0]).isEmpty());
        QCOMPARE(std::get<2>(answers[0]), QStringLiteral("1024"));
    }

    void recordingPushServiceCanBeInstalled()
    {
        // The fake records registrations and alias requests and answers only when answerAlias is
        // called.
        auto fake = std::make_shared<RecordingPushService>();
        PushService::setShared(fake);
        QCOMPARE(PushService::shared(), fake.get());
        PushService::shared()->registerForRemoteNotifications({true, true, true});
        int answered = -1;
        PushService::shared()->setAlias("5", [&](int code, const QSet<QString>&, const QString&) {
            answered = code;
        });
        QCOMPARE(fake->registrations.size(), 1);
        QCOMPARE(fake->aliasRequests.size(), 1);
        QCOMPARE(fake->aliasRequests[0].alias, QStringLiteral("5"));
        QVERIFY(fake->answerAlias(6002));
        QCOMPARE(answered, 6002);
        // The single pending request was answered, so a second answer finds none and returns
        // false.
        QVERIFY(!fake->answerAlias(0));

        QSignalSpy messages(PushService::shared(), &PushService::customMessageReceived);
        PushService::shared()->injectCustomMessage(QJsonObject{{"content", "hi"}});
        // The custom message is emitted at once, so no waiting is needed.
        QCOMPARE(messages.size(), 1);

        // Setting null puts the desktop service back as the shared instance.
        PushService::setShared(nullptr);
        QVERIFY(dynamic_cast<DesktopPushService*>(PushService::shared()));
    }
};

QTEST_GUILESS_MAIN(UserMangerTest)
#include "tst_usermanger.moc"
