/*
 * Reads one service answer at construction: an error or a non-object answer marks it as none. The
 * accessors then read code, message and data from the stored fields.
 */
#include "core/ApiReply.h"

ApiReply::ApiReply(const QJsonValue& answer, const Error& error)
    : m_fields(error ? QJsonValue() : answer)
    , m_value(error ? QJsonValue(QJsonValue::Undefined) : answer)
    , m_none(error || !answer.isObject())
{
}

ApiReply::ApiReply(const JsonFields& answer, const Error& error)
    : m_fields(error ? JsonFields() : answer)
    , m_value(QJsonValue::Undefined)
    , m_none(error || !answer.isObject())
{
}

int ApiReply::code() const
{
    return m_fields.integer(u"code");
}

bool ApiReply::confirmed() const
{
    if (m_none)
        return false;
    // Stricter than accepted(): a missing or null code counts as 0 there but fails here, as does
    // an array or object code.
    const QJsonValue code = m_fields.value(u"code");
    return (code.isDouble() || code.isString() || code.isBool()) && Read::integerOf(code) == 0;
}

QString ApiReply::message() const
{
    return shownText(m_fields.value(u"message"));
}

QString ApiReply::failureText() const
{
    return m_none ? Error::noAnswerText() : message();
}

QString ApiReply::shownText(const QJsonValue& value)
{
    // Missing and null, like empty text, read as "未知错误"; any other non-text value reads as "出错了".
    if (value.isUndefined() || value.isNull())
        return QStringLiteral("未知错误");
    if (!value.isString())
        return QStringLiteral("出错了");
    const QString text = value.toString();
    return text.isEmpty() ? QStringLiteral("未知错误") : text;
}
