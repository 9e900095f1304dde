#pragma once

#include "core/Error.h"
#include "model/JsonReaders.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// One answer of the service read the one way every screen reads it: whether an answer came at
// all, its "code", its "message" and its "data".
//
// - No answer: a transfer or decoding failure, or a decoded value that is not a JSON object.
// - "code": its integer value (a number, a boolean or the leading integer of a text); a missing
//   or null "code" counts as 0, as on the service road.
// - "message": as the toast shows it: the text itself, "未知错误" when it is empty, missing or
//   null, "出错了" when it is anything else (a number, a boolean, an array or an object).
// - failureText(): what a screen tells the member when the answer is not accepted: the network
//   text `Error::noAnswerText()` without an answer, else the message.
class ApiReply
{
public:
    ApiReply(const QJsonValue& answer, const Error& error);
    // An answer read as record fields (the pages of lists); the fields' tape must outlive it.
    ApiReply(const JsonFields& answer, const Error& error);

    bool isNone() const { return m_none; }
    int code() const;
    // An answer with the code 0.
    bool accepted() const { return !m_none && code() == 0; }
    // An answer that states its code and states 0. Screens that replace what they keep with the
    // answer's data (the member record, a push card, the mission list) wait for this one: an
    // object that says nothing is not taken for a success there.
    bool confirmed() const;
    QString message() const;
    QString failureText() const;

    // The whole answer object (empty without an answer).
    QJsonObject object() const { return m_value.toObject(); }
    // "data" (undefined without one).
    QJsonValue data() const { return m_fields.value(u"data"); }
    // "data" read as record fields.
    JsonFields dataFields() const { return m_fields.fields(u"data"); }

    // The toast's rule for a value shown to the member (see "message" above).
    static QString shownText(const QJsonValue& value);

private:
    JsonFields m_fields;
    QJsonValue m_value; // undefined when read from a tape
    bool m_none = true;
};
