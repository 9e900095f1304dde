#include "model/YarroPushMessage.h"

#include <QJsonObject>

namespace {
// A text field as it stands: text only; any other kind reads as absent.
QString plainText(const JsonFields& fields, QStringView key)
{
    const QJsonValue v = fields.value(key);
    return v.isString() ? v.toString() : QString();
}

// A number sent as a number or as the text of one; anything else gives 0.
int wireInteger(const JsonFields& fields, QStringView key)
{
    const QJsonValue v = fields.value(key);
    if (v.isDouble() || v.isString())
        return JsonValue::toInt(v);
    return 0;
}
} // namespace

void YarroPushMessage::readFields(const JsonFields& fields)
{
    BaseModel::readFields(fields);
    if (!fields.isObject())
        return;
    button = plainText(fields, u"button");
    const int buttonCode = wireInteger(fields, u"buttonType");
    buttonType = (buttonCode >= ButtonClose && buttonCode <= ButtonView) ? buttonCode : ButtonNone;
    const int typeCode = wireInteger(fields, u"type");
    messageType = (typeCode >= 1 && typeCode <= 4) ? typeCode - 1 : Notice;
    contentIco = plainText(fields, u"contentIco");
    contentUrl = plainText(fields, u"contentUrl");
    popLevel = plainText(fields, u"popLevel");
    realPushTime = plainText(fields, u"realPushTime");
    title = plainText(fields, u"title");
    titleIco = plainText(fields, u"titleIco");
    if (const auto value = fields.object(u"type_value"))
        type_value = Read::text(*value, QStringLiteral("id"));
}
