#include "core/LogMask.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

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

const QStringList& maskedKeys()
{
    static const QStringList keys = {
        QStringLiteral("password"), QStringLiteral("oldPassword"), QStringLiteral("newPassword"),
        QStringLiteral("verifyCode"), QStringLiteral("captcha"), QStringLiteral("token"),
        QStringLiteral("idcard"), QStringLiteral("contacts"),
        // Personal data: the phone number, the real name and the birth date.
        QStringLiteral("telephone"), QStringLiteral("nickname"), QStringLiteral("birth")};
    return keys;
}

bool isMaskedKey(const QString& key)
{
    // Most keys are not masked: a key of a length no masked key has is told at once (this runs
    // for every parameter of every request's log line).
    static const quint64 maskedLengths = [] {
        quint64 lengths = 0;
        for (const QString& masked : maskedKeys())
            lengths |= quint64(1) << masked.size();
        return lengths;
    }();
    if (key.size() >= 64 || !((maskedLengths >> key.size()) & 1))
        return false;
    return maskedKeys().contains(key);
}

RequestParameters maskSecrets(const RequestParameters& parameters)
{
    RequestParameters masked;
    for (const auto& item : parameters.items())
        masked.set(item.first, isMaskedKey(item.first) ? QVariant(kMask) : item.second);
    return masked;
}

QJsonObject maskSecrets(const QJsonObject& object)
{
    QJsonObject masked;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        masked.insert(it.key(), isMaskedKey(it.key()) ? QJsonValue(kMask) : maskValue(it.value()));
    return masked;
}

QVariantMap maskSecrets(const QVariantMap& map)
{
    QVariantMap masked;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (isMaskedKey(it.key()))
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
        masked.addQueryItem(item.first, isMaskedKey(item.first) ? kMask : item.second);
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
    // "{key = value; key = value}", secrets masked. Written through a cursor into room made once
    // (grown only for a long value that is not a text) rather than appended piece by piece, as it
    // runs for every request.
    const auto& items = parameters.items();
    qsizetype used = text.size();
    qsizetype room = 2;
    for (const auto& item : items)
        room += item.first.size() + RequestParameters::lengthHintOf(item.second) + 5;
    text.resize(used + room);
    const auto write = [&text, &used](QStringView part) {
        if (text.size() - used < part.size())
            text.resize(used + part.size() + 64);
        std::copy(part.begin(), part.end(), text.data() + used);
        used += part.size();
    };
    write(u"{");
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            write(u"; ");
        write(items[i].first);
        write(u" = ");
        if (isMaskedKey(items[i].first))
            write(kMask);
        else
            RequestParameters::withTextOf(items[i].second, [&write](QStringView value, bool) { write(value); });
    }
    write(u"}");
    text.truncate(used);
}

QString describeForLog(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(maskSecrets(object)).toJson(QJsonDocument::Compact));
}
