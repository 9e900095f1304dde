/*
 * Presents the system share sheet for articles, missions and invites, and reports each completed
 * share. Each public function builds the sheet's items with items() and passes present a report
 * lambda. present maps the chosen activity type to a share code, then calls onCode first and the
 * report second. A cancelled sheet is ignored. Article and invite reports are credited and post
 * the success notification, while mission answers are ignored.
 */
#include "share/SystemShare.h"

#include "share/ShareReport.h"
#include "model/ShareCodes.h"
#include "platform/SystemShareSheet.h"

#include <QUrl>

namespace SystemShare {

int channelForActivityType(const QString& activityType, int otherCode)
{
    // The activity type is compared against the sheet's four known types in turn; an activity from
    // any other app returns otherCode unchanged.
    if (activityType == SystemShareSheet::WeChatTimeline)
        return ShareChannelWeChatTimeline;
    if (activityType == SystemShareSheet::Weibo)
        return ShareChannelWeibo;
    if (activityType == SystemShareSheet::QZone)
        return ShareChannelQZone;
    if (activityType == SystemShareSheet::QQ)
        return ShareChannelQQ;
    return otherCode;
}

QVariantList items(const QString& title, const QImage& image, const QString& url)
{
    QVariantList list;
    // A null title is left out, but an empty title that is not null is still added as text.
    if (!title.isNull())
        list.append(title);
    if (!image.isNull())
        list.append(image);
    // Strict parsing rejects malformed text, so such a url is dropped rather than shared as a
    // broken link.
    const QUrl link(url, QUrl::StrictMode);
    if (!url.isEmpty() && link.isValid())
        list.append(link);
    return list;
}

namespace {
// Presents the sheet; a completed answer gives the code to the screen, then the report.
void present(const QVariantList& items, int otherCode, CodeHandler onCode,
             std::function<void(int code, const QString& activityType)> report)
{
    SystemShareSheet::shared()->present(
        items, {}, [otherCode, onCode, report](const QString& activityType, bool completed) {
            // A cancelled sheet stops here, before either the code handler or the report.
            if (!completed)
                return;
            const int code = channelForActivityType(activityType, otherCode);
            if (onCode)
                onCode(code);
            // The report runs after onCode, so the screen has already reacted when the request
            // starts.
            report(code, activityType);
        });
}
} // namespace

void shareArticle(const Home& article, const QImage& cover, int otherCode, CodeHandler onCode)
{
    // The id is copied into the lambda, so the later report does not need the article to still
    // exist.
    const QString contentId = article.id;
    present(items(article.title, cover, article.url), otherCode, onCode,
            [contentId](int code, const QString& activityType) {
                ShareReport::send(QStringLiteral("api/content/addShare"),
                                  {{QStringLiteral("contentId"), contentId},
                                   {QStringLiteral("platform"), code},
                                   {QStringLiteral("platdormString"), activityType},
                                   {QStringLiteral("token"), ShareReport::token()}},
                                  ShareReport::Answer::Credited, &ShareReport::postSuccess);
            });
}

void shareMission(const ShareObject& object, int otherCode, CodeHandler onCode)
{
    const QString missionId = object.share_id;
    // The ShareObject's share_id is sent as missionId, and its own image is placed in the sheet.
    present(items(object.title, object.image, object.url), otherCode, onCode,
            [missionId](int code, const QString& activityType) {
                ShareReport::send(QStringLiteral("api/mission/addMissionShare"),
                                  {{QStringLiteral("platform"), code},
                                   {QStringLiteral("missionId"), missionId},
                                   {QStringLiteral("platformString"), activityType},
                                   {QStringLiteral("token"), ShareReport::token()}},
                                  ShareReport::Answer::Ignored);
            });
}

void shareInvite(const QImage& poster, int otherCode, CodeHandler onCode)
{
    // With a null title and url, only the poster goes into the sheet; a null poster gives an empty
    // item list.
    present(items(QString(), poster, QString()), otherCode, onCode,
            [](int code, const QString& activityType) {
                ShareReport::send(QStringLiteral("api/member/shareInvite"),
                                  {{QStringLiteral("platform"), code},
                                   {QStringLiteral("platformString"), activityType},
                                   {QStringLiteral("token"), ShareReport::token()}},
                                  ShareReport::Answer::Credited, &ShareReport::postSuccess);
            });
}

} // namespace SystemShare
