#pragma once

#include <QString>

// The failure handed to a completion handler: a transfer or decoding failure.
// A default-constructed Error means "no error".
struct Error
{
    enum Kind { None, Transfer, Timeout, HttpStatus, ContentType, Decoding };

    Kind kind = None;
    int httpStatus = 0;
    QString description;

    bool isNull() const { return kind == None; }
    explicit operator bool() const { return kind != None; }

    // What a screen tells the member when a request got no usable answer.
    static const QString& noAnswerText()
    {
        static const QString text = QStringLiteral("当前网络不稳定，请稍后重试！");
        return text;
    }
};
