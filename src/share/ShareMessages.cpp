/*
 * Turns a share object into the message each share SDK takes. The WeChat, Weibo and QQ/QZone
 * builders each use sendsImage to choose between an image message and a web-page message. They
 * encode the image as PNG for an image message and as a low-quality JPEG thumbnail or preview for
 * a web page. Each builder copies the caller's transaction string unchanged. pngData and jpegData
 * return an empty array for a null image, so a web-page message without an image carries empty
 * thumbnail bytes.
 */
#include "share/ShareMessages.h"

#include "core/ConfigManger.h"
#include "model/JsonReaders.h"

#include <QBuffer>

#include <optional>
#include <type_traits>

namespace ShareMessages {

namespace {
// An image message goes out when there is no page to share but an image.
bool sendsImage(const ShareObject& object)
{
    return object.url.isNull() && !object.image.isNull();
}
} // namespace

QByteArray pngData(const QImage& image)
{
    QByteArray data;
    if (image.isNull())
        return data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

QByteArray jpegData(const QImage& image, double quality)
{
    QByteArray data;
    if (image.isNull())
        return data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // Qt's quality scale runs from 0 to 100, so 0.1 becomes 10 and 0.5 becomes 50; the int cast
    // truncates any fraction.
    image.save(&buffer, "JPG", int(quality * 100));
    return data;
}

QString configuredWeChatAppId()
{
    // When the configuration has no WeChat settings, an empty object is read instead and the id
    // comes back empty.
    const QJsonObject wx = ConfigManger::manger()->config().wxConfig.value_or(QJsonObject());
    return JsonValue::toText(legalValueForKey(wx, QStringLiteral("appId")));
}

WeChatMessage wechat(int type, const ShareObject& object, const QString& transaction)
{
    WeChatMessage message;
    // Every type other than the Moments code goes to scene 0, including codes that are not WeChat
    // codes at all.
    message.scene = type == ShareChannelWeChatTimeline ? 1 : 0;
    message.title = object.title;
    message.description = object.descri;
    message.transaction = transaction;
    if (sendsImage(object)) {
        message.isImage = true;
        message.imageData = pngData(object.image);
    } else {
        message.webpageUrl = object.url;
        message.thumbData = jpegData(object.image, 0.1);
    }
    return message;
}

WeiboMessage weibo(const ShareObject& object, const QString& transaction)
{
    WeiboMessage message;
    message.text = object.title;
    message.transaction = transaction;
    if (sendsImage(object)) {
        message.isImage = true;
        message.imageData = pngData(object.image);
    } else {
        message.objectId = object.share_id;
        message.mediaTitle = object.descri;
        message.thumbData = jpegData(object.image, 0.1);
        message.webpageUrl = object.url;
    }
    return message;
}

QQMessage qq(int type, const ShareObject& object, const QString& transaction)
{
    QQMessage message;
    // Every type except the QZone code targets QQ.
    message.destination = type == ShareChannelQZone ? QQMessage::QZone : QQMessage::QQ;
    message.title = object.title;
    message.description = object.descri;
    message.transaction = transaction;
    if (sendsImage(object)) {
        message.isImage = true;
        message.imageData = pngData(object.image);
        // Returning here keeps the url, content type and preview fields unset on an image message.
        return message;
    }
    message.url = object.url;
    message.targetContentType = 3;
    // A cover that is not null wins, even an empty one, and the image is then never encoded for
    // the preview.
    if (!object.cover.isNull())
        message.previewImageUrl = object.cover;
    else
        message.previewImageData = jpegData(object.image, 0.5);
    return message;
}

} // namespace ShareMessages
