// The sandbox's profile endpoints: the record with its option lists, the avatar upload that is
// stored and served back, and the save with its checks.

#include "SandboxProfile.h"
#include "SandboxTestCase.h"

#include <QBuffer>
#include <QHttpMultiPart>

class SandboxProfileTest : public SandboxTestCase
{
    Q_OBJECT

    Answer upload(const QString& token, const QByteArray& jpeg)
    {
        // Builds a two-part form with the JPEG under the field file and the token as a plain
        // field, posts it to the avatar endpoint and blocks in wait until the reply has finished.
        auto* body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart file;
        file.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QVariant("form-data; name=\"file\"; filename=\"avatar.jpg\""));
        file.setHeader(QNetworkRequest::ContentTypeHeader, QVariant("image/jpeg"));
        file.setBody(jpeg);
        body->append(file);
        QHttpPart tokenPart;
        tokenPart.setHeader(QNetworkRequest::ContentDispositionHeader, QVariant("form-data; name=\"token\""));
        tokenPart.setBody(token.toUtf8());
        body->append(tokenPart);
        QNetworkReply* reply = m_network.post(QNetworkRequest(url("api/member/uploadMemberAvatar")), body);
        // Parenting the multipart body to the reply keeps it alive while the request is being sent
        // and frees it along with the reply.
        body->setParent(reply);
        return wait(reply);
    }

    // A small green picture encoded as JPEG at quality 50. The served-back comparison calls this
    // again and expects the same bytes, so two calls must encode identically.
    static QByteArray jpeg()
    {
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::green);
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPEG", 50);
        return data;
    }

private slots:
    // Each test function, and each data row, gets a fresh sandbox, so a save in one row cannot
    // leak into the next row or into its profile baseline.
    void init() { startSandbox(); }
    void cleanup() { stopSandbox(); }

    void recordUploadAndSave()
    {
        const QString token = login("13800000000", "123456");
        QVERIFY(!token.isEmpty());
        // Every option list has to be non-empty, and the seeded nickname is checked before
        // anything is changed, so the later nickname check proves a real change.
        const QJsonObject data = post("api/member/getMemberInterest", {{"token", token}}).data();
        for (const char* list : {"sex", "revenue", "education", "industry", "interest"})
            QVERIFY2(!data.value(list).toArray().isEmpty(), list);
        QCOMPARE(data["member"].toObject()["nickname"].toString(), QStringLiteral("雅洛体验官"));

        const Answer uploaded = upload(token, jpeg());
        QCOMPARE(uploaded.code(), 0);
        const QString name = uploaded.data()["url"].toString();
        // The upload answer gives a name relative to the server, not an absolute address. It is
        // fetched back through the same base, and the saved avatar is later expected as the base
        // text, a slash, and this name.
        QVERIFY(!name.contains("http://"));
        const Answer served = get(name);
        QCOMPARE(served.status, 200);
        QCOMPARE(served.body, jpeg());

        // Every field is sent in one save, including the uploaded name and a two-item interest
        // list, so rereading the record checks each kind of value.
        const Answer saved = post("api/member/modifyMemberInfo",
                                  {{"token", token}, {"sex", "2"}, {"birth", "1990-03-07"},
                                   {"avatar", name}, {"nickname", "小雅"}, {"revenue", "3"},
                                   {"education", "5"}, {"industry", "2"}, {"interest", "2,11"},
                                   {"idcard", "11010519491231002X"}});
        QCOMPARE(saved.code(), 0);
        const QJsonObject member =
            post("api/member/getMemberInterest", {{"token", token}}).data()["member"].toObject();
        QCOMPARE(member["nickname"].toString(), QStringLiteral("小雅"));
        QCOMPARE(member["interest"].toString(), QStringLiteral("2,11"));
        QCOMPARE(member["avatar"].toString(), m_server->baseText() + "/" + name);
        // The identity number never reaches the log in clear.
        QVERIFY(!m_server->log()->lines().join('\n').contains("11010519491231002X"));
    }

    // Each row replaces one field with a value the save must refuse. The fixed education value
    // sent alongside would show up in the profile comparison if a refused save kept part of its
    // update.
    void refusals_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("unknown option") << "sex" << "9";
        QTest::newRow("seven interests") << "interest" << "1,2,3,4,5,6,7";
        QTest::newRow("birth in the future") << "birth" << "2999-01-01";
        QTest::newRow("bad identity number") << "idcard" << "12345";
        QTest::newRow("avatar never uploaded") << "avatar" << "avatars/9.jpg";
        QTest::newRow("name too long") << "nickname" << "一二三四五六七八九十一二三四五";
    }
    void refusals()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        const QString token = login("13800000000", "123456");
        // The logged-in member's profile (100001) is taken before the save, so an equal profile
        // afterwards shows that not even the education field was written.
        const QJsonObject before = m_server->profile()->profileOf("100001");
        QVERIFY(post("api/member/modifyMemberInfo", {{"token", token}, {"education", "2"}, {key, value}}).code() != 0);
        // Nothing of a refused save is kept.
        QCOMPARE(m_server->profile()->profileOf("100001"), before);
        // Every row also checks that a stale token is refused with -126, and that an upload whose
        // bytes are not a picture fails.
        QCOMPARE(post("api/member/modifyMemberInfo", {{"token", "stale"}}).code(), -126);
        QVERIFY(upload(token, "not a picture").code() != 0);
    }
};

QTEST_GUILESS_MAIN(SandboxProfileTest)
#include "tst_sandbox_profile.moc"
