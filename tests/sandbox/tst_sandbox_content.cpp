/*
 * Checks the sandbox's home feed over HTTP: paging through every channel, the mix of article kinds
 * on one page, generated cover pictures, the shuffled sort, unknown channels, and saving a
 * member's channel order. feedPage() wraps the list request with a guest token and returns the
 * data object, or an empty object when the code is not 0. Because fields of an empty object then
 * fail their comparisons, a refused page shows up as a test failure. Each test function runs
 * against its own newly started sandbox through init() and cleanup().
 */
#include "SandboxContent.h"
#include "SandboxTestCase.h"

#include <QSet>

// The sandbox's home feed: paged articles per channel, covers, the member's channel order.
class SandboxContentTest : public SandboxTestCase
{
    Q_OBJECT

    QJsonObject feedPage(int type, int page, const QString& sort = QString())
    {
        Params params{{"type", QString::number(type)}, {"page", QString::number(page)}, {"token", "guest"}};
        if (!sort.isEmpty())
            params.append({"sort", sort});
        const Answer answer = get(QStringLiteral("api/content/getContentList"), params);
        // An empty object on refusal makes the callers' page, type and list checks fail rather
        // than read stale data.
        return answer.code() == 0 ? answer.data() : QJsonObject();
    }

private slots:
    void init() { startSandbox(); }
    void cleanup() { stopSandbox(); }

    void pagesOfEveryChannel()
    {
        // Every channel the server's content store lists is paged, not a fixed set.
        for (const QJsonValue& entry : m_server->content()->channels()) {
            const int type = entry.toObject().value("id").toInt();
            QSet<int> ids;
            for (int page = 1; page <= SandboxContent::PageCount; ++page) {
                const QJsonObject data = feedPage(type, page);
                QCOMPARE(data.value("page").toInt(), page);
                QCOMPARE(data.value("type").toInt(), type);
                const QJsonArray list = data.value("list").toArray();
                QCOMPARE(list.size(), SandboxContent::PageSize);
                for (const QJsonValue& article : list)
                    ids.insert(article.toObject().value("id").toInt());
            }
            // Distinct ids across all pages prove that no article repeats between pages of a
            // channel.
            QCOMPARE(ids.size(), SandboxContent::PageSize * SandboxContent::PageCount);
            // After the last page: an empty one.
            QVERIFY(feedPage(type, SandboxContent::PageCount + 1).value("list").toArray().isEmpty());
        }
        // Channel 0 is the first entry of the member channel list checked in memberChannelOrder().
        QVERIFY(!containsNull(feedPage(0, 1)));
    }

    void articlesCoverEveryRowKind()
    {
        QSet<int> shareTypes, highPrice, quickShare, showPrice;
        bool ownPlatforms = false, allHidden = false, ownAppId = false;
        // Only page 1 of channel 2 is sampled, so that page alone must mix every kind checked
        // below.
        for (const QJsonValue& value : feedPage(2, 1).value("list").toArray()) {
            const QJsonObject article = value.toObject();
            shareTypes.insert(article.value("shareType").toInt());
            highPrice.insert(article.value("isHighPrice").toInt());
            quickShare.insert(article.value("quickShare").toInt());
            showPrice.insert(article.value("showPrice").toInt());
            const QJsonArray platforms = article.value("shareConfig").toArray();
            bool anyShown = false;
            for (const QJsonValue& p : platforms)
                anyShown = anyShown || p.toObject().value("show").toInt() != 0;
            ownPlatforms = ownPlatforms || anyShown;
            // An article counts as all-hidden only when it lists platforms and none of them has a
            // non-zero show flag; an empty shareConfig counts toward neither flag.
            allHidden = allHidden || (!platforms.isEmpty() && !anyShown);
            ownAppId = ownAppId || article.contains("weixin");
        }
        QCOMPARE(shareTypes, (QSet<int>{0, 1, 2, 3, 4, 7}));
        QCOMPARE(highPrice, (QSet<int>{0, 1, 2}));
        QCOMPARE(quickShare, (QSet<int>{0, 1}));
        QCOMPARE(showPrice, (QSet<int>{0, 1}));
        QVERIFY(ownPlatforms);
        QVERIFY(allHidden);
        QVERIFY(ownAppId);
    }

    void coversAreGeneratedImages()
    {
        const QJsonObject article = feedPage(3, 2).value("list").toArray().first().toObject();
        // The image-view query is appended to the cover URL, which the sandbox serves itself.
        const QUrl cover(article.value("cover").toString() + QStringLiteral("?imageView2/2/w/200/h/160"));
        QCOMPARE(cover.host(), QStringLiteral("127.0.0.1"));
        // The request goes through m_network because the cover URL is absolute with its own query,
        // while get() would prefix baseText().
        const Answer image = wait(m_network.get(QNetworkRequest(cover)));
        QCOMPARE(image.status, 200);
        // The answer to a 200×160 request is pinned at 200×146.
        QCOMPARE(QImage::fromData(image.body, "PNG").size(), QSize(200, 146));
        // The article page it links to exists.
        const Answer page = wait(m_network.get(QNetworkRequest(QUrl(article.value("url").toString()))));
        QCOMPARE(page.status, 200);
    }

    void randomOrderAndRefusals()
    {
        QSet<int> normal, shuffled;
        for (const QJsonValue& a : feedPage(4, 1).value("list").toArray())
            normal.insert(a.toObject().value("id").toInt());
        for (const QJsonValue& a : feedPage(4, 1, "-1").value("list").toArray())
            shuffled.insert(a.toObject().value("id").toInt());
        // Sort "-1" must return the same set of ids as the normal order; only membership is
        // compared, not order.
        QCOMPARE(shuffled, normal);
        const Answer unknown = get(QStringLiteral("api/content/getContentList"), {{"type", "99"}, {"page", "1"}});
        QCOMPARE(unknown.code(), 1);
        QCOMPARE(unknown.message(), QStringLiteral("栏目不存在"));
    }

    void memberChannelOrder()
    {
        // Reading the channel order needs a session; a stale token gets -126.
        QCOMPARE(post(QStringLiteral("api/member/getPersonContentTypeList"), {{"token", "stale"}}).code(), -126);
        const QString token = login(QStringLiteral("13800000000"), QStringLiteral("123456"));
        const QJsonArray chosen =
            post(QStringLiteral("api/member/getPersonContentTypeList"), {{"token", token}}).data().value("list").toArray();
        // A logged-in member starts with six channels, the first being id 0.
        QCOMPARE(chosen.size(), 6);
        QCOMPARE(chosen.first().toObject().value("type").toString(), QStringLiteral("推荐"));
        QCOMPARE(chosen.first().toObject().value("id").toInt(), 0);

        // A two-channel order; once saved, it replaces the six-channel list in full.
        const QByteArray order = R"([{"id":0,"type":"推荐","sort":1,"status":1},{"id":9,"type":"旅游","sort":2,"status":1}])";
        QCOMPARE(post(QStringLiteral("api/member/setPersonContentType"),
                      {{"personContentType", QString::fromUtf8(order)}, {"token", token}}).code(), 0);
        const QJsonArray saved =
            post(QStringLiteral("api/member/getPersonContentTypeList"), {{"token", token}}).data().value("list").toArray();
        QCOMPARE(saved.size(), 2);
        QCOMPARE(saved.at(1).toObject().value("type").toString(), QStringLiteral("旅游"));
        QCOMPARE(saved.at(1).toObject().value("sort").toInt(), 2);

        // Each is refused with code 1: text that is not JSON, an empty array, an unknown id, a
        // duplicated id, and an object instead of an array.
        for (const char* bad : {"not json", "[]", R"([{"id":99}])", R"([{"id":2},{"id":2}])", R"({"id":2})"}) {
            QCOMPARE(post(QStringLiteral("api/member/setPersonContentType"),
                          {{"personContentType", QString::fromUtf8(bad)}, {"token", token}}).code(), 1);
        }
    }
};

QTEST_MAIN(SandboxContentTest)
#include "tst_sandbox_content.moc"
