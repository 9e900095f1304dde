#include "core/LogMask.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {
const QString kMask = QStringLiteral("***");

QJsonValue maskValue(const QJsonValue& value)
{
    if (value.isObject())
        return maskSecrets(value.toObject());
    if (value.isArray()) {
        QJsonArray masked;
        for (const QJsonValue& element : value.toArray())
            masked.append(maskValue(element));
        return masked;
    }
    return value;
}
} // namespace

const QStringList& secretKeys()
{
    static const QStringList keys = {
        QStringLiteral("password"), QStringLiteral("oldPassword"), QStringLiteral("newPassword"),
        QStringLiteral("verifyCode"), QStringLiteral("captcha"), QStringLiteral("token"),
        QStringLiteral("idcard"), QStringLiteral("contacts")};
    return keys;
}

bool isSecretKey(const QString& key)
{
    return secretKeys().contains(key);
}

RequestParameters maskSecrets(const RequestParameters& parameters)
{
    RequestParameters masked;
    for (const auto& item : parameters.items())
        masked.set(item.first, isSecretKey(item.first) ? QVariant(kMask) : item.second);
    return masked;
}

QJsonObject maskSecrets(const QJsonObject& object)
{
    QJsonObject masked;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        masked.insert(it.key(), isSecretKey(it.key()) ? QJsonValue(kMask) : maskValue(it.value()));
    return masked;
}

QVariantMap maskSecrets(const QVariantMap& map)
{
    QVariantMap masked;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (isSecretKey(it.key()))
            masked.insert(it.key(), kMask);
        else if (it.value().typeId() == QMetaType::QVariantMap)
            masked.insert(it.key(), maskSecrets(it.value().toMap()));
        else
            masked.insert(it.key(), it.value());
    }
    return masked;
}

QUrlQuery maskSecrets(const QUrlQuery& query)
{
    QUrlQuery masked;
    for (const auto& item : query.queryItems(QUrl::FullyDecoded))
        masked.addQueryItem(item.first, isSecretKey(item.first) ? kMask : item.second);
    return masked;
}

QString describeForLog(const RequestParameters& parameters)
{
    QString text;
    appendForLog(text, parameters);
    return text;
}

void appendForLog(QString& text, const RequestParameters& parameters)
{
    // "{key = value; key = value}", secrets masked; written straight into `text`, as it runs
    // for every request.
    text += u'{';
    const auto& items = parameters.items();
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += QStringView(u"; ");
        text += items[i].first;
        text += QStringView(u" = ");
        if (isSecretKey(items[i].first))
            text += kMask;
        else
            RequestParameters::withTextOf(items[i].second,
                                          [&text](QStringView value, bool) { text += value; });
    }
    text += u'}';
}

QString describeForLog(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(maskSecrets(object)).toJson(QJsonDocument::Compact));
}
