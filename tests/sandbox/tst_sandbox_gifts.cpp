/*
 * Checks the sandbox's daily sign-in and red packets through member sessions. Every step logs in
 * to get a token and then reads the member back with getMemberInfo to see the balance, the offered
 * campaign or the pending gift. Refusals are compared against SandboxGifts reply codes, and -126
 * marks a token with no session. Each test function starts from a newly started sandbox.
 */
#include "SandboxTestCase.h"
#include "SandboxGifts.h"

// The sandbox's daily sign-in and red packets, as the member tab meets them.
class SandboxGiftsTest : public SandboxTestCase
{
    Q_OBJECT

    static double money(const QJsonObject& member) { return member.value(QStringLiteral("money")).toVariant().toDouble(); }

private slots:
    void init() { startSandbox(); }
    void cleanup() { stopSandbox(); }

    void signInOncePerDay()
    {
        const QString token = login(QStringLiteral("13800000000"), QStringLiteral("123456"));
        const double before = money(post(QStringLiteral("api/member/getMemberInfo"), {{"token", token}}).data());
        const Answer first = post(QStringLiteral("api/member/signIn"), {{"token", token}});
        QCOMPARE(first.code(), 0);
        // The income arrives as a string and is converted before use.
        const double income = first.data().value(QStringLiteral("income")).toString().toDouble();
        QVERIFY(income > 0);
        // The balance grows by exactly the income; QCOMPARE compares doubles fuzzily.
        QCOMPARE(money(post(QStringLiteral("api/member/getMemberInfo"), {{"token", token}}).data()), before + income);
        // A second sign-in the same day is refused with its own code.
        QCOMPARE(post(QStringLiteral("api/member/signIn"), {{"token", token}}).code(),
                 SandboxGifts::ReplyCodeAlreadySignedIn);
        QCOMPARE(post(QStringLiteral("api/member/signIn"), {{"token", "stale"}}).code(), -126);
    }

    // A campaign is offered until the member grabbed it; a gift only to its member, once.
    void redPacketsAreTakenOnce()
    {
        const QString master = login(QStringLiteral("13800000000"), QStringLiteral("123456"));
        const QJsonObject offered = post(QStringLiteral("api/member/getMemberInfo"), {{"token", master}}).data();
        const QString campaignId = offered.value(QStringLiteral("campaign")).toObject().value(QStringLiteral("id")).toString();
        QVERIFY(!campaignId.isEmpty());
        // The first member is offered a campaign but holds no gift.
        QVERIFY(offered.value(QStringLiteral("gift")).toObject().isEmpty());

        const Answer won = post(QStringLiteral("api/gift/loot"), {{"token", master}, {"campaign_id", campaignId}});
        QCOMPARE(won.code(), 0);
        QVERIFY(!won.data().value(QStringLiteral("money")).toString().isEmpty());
        // Grabbing the same campaign twice gets the taken code.
        QCOMPARE(post(QStringLiteral("api/gift/loot"), {{"token", master}, {"campaign_id", campaignId}}).code(),
                 SandboxGifts::ReplyCodeRedPacketTaken);
        const QJsonObject after = post(QStringLiteral("api/member/getMemberInfo"), {{"token", master}}).data();
        // After grabbing, the offered campaign id differs from the one just taken.
        QVERIFY(after.value(QStringLiteral("campaign")).toObject().value(QStringLiteral("id")).toString() != campaignId);

        // The second seeded member logs in with its own password and is offered a gift.
        const QString pupil = login(QStringLiteral("13800000001"), QStringLiteral("654321"));
        const QString giftId = post(QStringLiteral("api/member/getMemberInfo"), {{"token", pupil}})
                                   .data().value(QStringLiteral("gift")).toObject().value(QStringLiteral("id")).toString();
        QVERIFY(!giftId.isEmpty());
        // A gift claimed by another member is refused, and that refusal does not use it up: its
        // own member still receives it next.
        QCOMPARE(post(QStringLiteral("api/gift/receive"), {{"token", master}, {"gift_id", giftId}}).code(),
                 SandboxGifts::ReplyCodeRedPacketTaken);
        QCOMPARE(post(QStringLiteral("api/gift/receive"), {{"token", pupil}, {"gift_id", giftId}}).code(), 0);
        // A second receive by the same member is refused.
        QCOMPARE(post(QStringLiteral("api/gift/receive"), {{"token", pupil}, {"gift_id", giftId}}).code(),
                 SandboxGifts::ReplyCodeRedPacketTaken);
    }
};

QTEST_MAIN(SandboxGiftsTest)
#include "tst_sandbox_gifts.moc"
