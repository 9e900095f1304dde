#pragma once

#include <QByteArray>

// Large vCards made on the spot (the parser's cost is measured on these and the tests check
// what they read): one card of about `size` bytes whose "FN" is a long run of "A", and no "N",
// so the run becomes the person's first name; one mobile number follows.
namespace VCardSamples {

inline const QByteArray& tail()
{
    static const QByteArray text = "\r\nTEL;CELL:13800138000\r\nEND:VCARD\r\n";
    return text;
}

// The run as quoted-printable "=41" escapes, with a soft line break ("=\r\n") after every
// `perLine` escapes: the shape that made the parser quadratic.
inline QByteArray softBreakCard(qsizetype size, int perLine = 10)
{
    QByteArray card = "BEGIN:VCARD\r\nVERSION:2.1\r\nFN;ENCODING=QUOTED-PRINTABLE:";
    card.reserve(size + 64);
    QByteArray line;
    for (int i = 0; i < perLine; ++i)
        line += "=41";
    line += "=\r\n";
    while (card.size() + line.size() + tail().size() <= size)
        card += line;
    card += "=41" + tail();
    return card;
}

// The same run as plain text on one line.
inline QByteArray plainCard(qsizetype size)
{
    QByteArray card = "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:";
    card += QByteArray(qMax<qsizetype>(1, size - card.size() - tail().size()), 'A');
    card += tail();
    return card;
}

} // namespace VCardSamples
