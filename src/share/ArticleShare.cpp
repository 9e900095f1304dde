/*
 * Builds the share payload for a feed article and sends it either through the in-app share panel
 * or through the system share sheet. showPanel logs "share_out" and defers to presentPanel, which
 * builds one ShareObject with shareObject and hands it, with the article, to the panel's callback.
 * choosePlatform then sends the pre-report, switches the URL for QQ, QZone or Weibo, applies the
 * Moments limit to high-price articles and passes the object to ShareManger::shareWithType.
 * requireLogin is a separate gate: it returns false and posts "login_failed" when the user is not
 * auto-logged-in.
 */
#include "share/ArticleShare.h"

#include "share/ShareReport.h"

#include "share/ShareManger.h"
#include "share/ShareSheet.h"
#include "share/SystemShare.h"
#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "core/UserManger.h"
#include "core/Utilities.h"
#include "model/JsonReaders.h"
#include "platform/Analytics.h"
#include "ui/StatusHud.h"

namespace ArticleShare {

bool requireLogin()
{
    if (UserManger::manger()->isAutoLogin())
        return true;
    Utilities::postNotification(QStringLiteral("login_failed"));
    return false;
}

ShareObject shareObject(const Home& article, const QImage& cover)
{
    ShareObject object;
    object.share_id = article.id;
    object.title = article.title;
    object.descri = article.descri;
    object.image = cover;
    // shareUrl wins; url is used only when shareUrl is empty.
    object.url = article.shareUrl.isEmpty() ? article.url : article.shareUrl;
    object.cover = article.cover;
    object.income = float(JsonValue::leadingDouble(article.income));
    object.report = true;
    object.isHighPrice = article.isHighPrice;
    // Without a weixin object wxAppId stays empty, and wxShare then falls back to the configured
    // WeChat app id.
    if (article.weixin)
        object.wxAppId = JsonValue::toText(legalValueForKey(*article.weixin, QStringLiteral("appId")));
    object.purpose = SharePurposeArticle;
    return object;
}

void showPanel(const Home& article, const QImage& cover, double screenWidth)
{
    Analytics::event(QStringLiteral("share_out"));
    presentPanel(article, cover, screenWidth);
}

void presentPanel(const Home& article, const QImage& cover, double screenWidth)
{
    const ShareObject object = shareObject(article, cover);
    ShareSheet* sheet = ShareSheet::initWithShownPlatforms(article.shareConfig, screenWidth);
    // The lambda holds copies of the article and the object, so the callback stays usable after
    // presentPanel returns. Because choosePlatform takes the object by value, every tap starts
    // from the object as shareObject built it.
    sheet->setBlock([article, object](int code) { choosePlatform(article, object, code); });
    sheet->show();
}

void choosePlatform(const Home& article, ShareObject object, int code)
{
    // The pre-report goes out for every code, including codes that send nothing and Moments shares
    // that the rate limit below refuses.
    reportAppId(article, code);
    switch (code) {
    case ShareChannelQQ:
    case ShareChannelQZone: {
        const QString qq = article.qqURL();
        // An empty platform URL keeps the url that shareObject chose.
        if (!qq.isEmpty())
            object.url = qq;
        Analytics::event(code == ShareChannelQQ ? QStringLiteral("test_share_qq")
                                                : QStringLiteral("test_share_qzone"));
        break;
    }
    case ShareChannelWeibo: {
        const QString weibo = article.weiboURL();
        if (!weibo.isEmpty())
            object.url = weibo;
        Analytics::event(QStringLiteral("test_share_weibo"));
        break;
    }
    case ShareChannelWeChat:
        Analytics::event(QStringLiteral("test_share_wechat"));
        break;
    case ShareChannelWeChatTimeline:
        Analytics::event(QStringLiteral("test_share_moment"));
        // Only an isHighPrice value of 2 is rate-limited. Returning here skips shareWithType, so
        // no share starts and the share still waiting for an answer is kept.
        if (object.isHighPrice == 2 && !ShareManger::manger()->canShare()) {
            StatusHud::showError(QStringLiteral("分享频率过高，稍后再试！"));
            return;
        }
        break;
    default:
        break;
    }
    ShareManger::manger()->shareWithType(code, object);
}

void reportAppId(const Home& article, int code)
{
    ShareReport::sendPreReport(article.id, article.weixin, code, SharePurposeArticle);
}

void shareAction(const Home& article, const QImage& cover)
{
    SystemShare::shareArticle(article, cover, ShareChannelQQ);
}

} // namespace ArticleShare
