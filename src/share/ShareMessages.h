#pragma once

#include "model/ShareObject.h"
#include "platform/ShareSdk.h"

// The platform messages built from a share object.
namespace ShareMessages {

// WeChat: an image (PNG, no thumbnail) when there is no url but an image; otherwise a web page
// with the url and a JPEG thumbnail at quality 0.1. Scene 1 (Moments) for code 4, else 0.
WeChatMessage wechat(int type, const ShareObject& object, const QString& transaction);
// Weibo: text = title; an image (PNG) when there is no url but an image; otherwise a web-page
// media object (id = share_id, title = descri, JPEG thumbnail at 0.1, url).
WeiboMessage weibo(const ShareObject& object, const QString& transaction);
// QQ (code 1) or QZone (code 5): an image (PNG, no preview) when there is no url but an image;
// otherwise a "news" link on the url, previewed by the cover URL when there is a cover (the empty
// text included), else by the JPEG of the image at quality 0.5.
QQMessage qq(int type, const ShareObject& object, const QString& transaction);

// The configuration's WeChat app id ("appId" of its WeChat settings); empty when none.
QString configuredWeChatAppId();

QByteArray pngData(const QImage& image);
QByteArray jpegData(const QImage& image, double quality);

} // namespace ShareMessages
