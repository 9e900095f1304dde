#include "model/YarroPushMessage.h"

#include <QJsonObject>

namespace {
// A text field as it stands: text only; any other kind reads as absent.
QString plainText(const QJsonObject& o, const QString& key)
{
    const QJsonValue v = o.value(key);
    return v.isString() ? v.toString() : QString();
}

// A number sent as a number or as the text of one; anything else gives 0.
int wireInteger(const QJsonObject& o, const QString& key)
{
    const QJsonValue v = o.value(key);
    if (v.isDouble() || v.isString())
        return JsonValue::toInt(v);
    return 0;
}
} // namespace

void YarroPushMessage::initWithAttribute(const QJsonValue& attribute)
{
    BaseModel::initWithAttribute(attribute);
    if (!attribute.isObject())
        return;
    const QJsonObject o = attribute.toObject();
    button = plainText(o, QStringLiteral("button"));
    const int buttonCode = wireInteger(o, QStringLiteral("buttonType"));
    buttonType = (buttonCode >= ButtonClose && buttonCode <= ButtonView) ? buttonCode : ButtonNone;
    const int typeCode = wireInteger(o, QStringLiteral("type"));
    messageType = (typeCode >= 1 && typeCode <= 4) ? typeCode - 1 : Notice;
    contentIco = plainText(o, QStringLiteral("contentIco"));
    contentUrl = plainText(o, QStringLiteral("contentUrl"));
    popLevel = plainText(o, QStringLiteral("popLevel"));
    realPushTime = plainText(o, QStringLiteral("realPushTime"));
    title = plainText(o, QStringLiteral("title"));
    titleIco = plainText(o, QStringLiteral("titleIco"));
    if (const auto value = Read::object(o, QStringLiteral("type_value")))
        type_value = Read::text(*value, QStringLiteral("id"));
}
