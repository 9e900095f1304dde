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
};
