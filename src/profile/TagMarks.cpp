/*
 * Turns option lists into positioned tags and the maps a view binds to. hexColor parses the
 * service's colour text for each tag; grid splits the width into equal columns, and flow packs the
 * given widths left to right, wrapping lines. toMap flattens the result, using transparent for a
 * tag without a colour.
 */
#include "profile/TagMarks.h"

#include "model/JsonReaders.h"

#include <algorithm>

std::optional<QColor> hexColor(const QString& text)
{
    const QString digits = text.startsWith(QLatin1Char('#')) ? text.mid(1) : text;
    bool ok = false;
    // An empty text fails toUInt, so it gives no colour.
    const uint value = digits.toUInt(&ok, 16);
    // toUInt takes a sign and spaces too; only bare hexadecimal digits count.
    const bool bare = std::all_of(digits.cbegin(), digits.cend(), [](QChar c) {
        return c.isDigit() || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'));
    });
    if (!ok || !bare)
        return std::nullopt;
    const auto nibble = [value](int index, int count) { // index from the left of `count` nibbles
        // A nibble times 17 widens a digit to a byte, e.g. "f80" gives 255, 136, 0.
        return int((value >> (4 * (count - 1 - index))) & 0xF) * 17;
    };
    const auto byte = [value](int index, int count) { // index from the left of `count` bytes
        return int((value >> (8 * (count - 1 - index))) & 0xFF);
    };
    switch (digits.size()) {
    case 3:
        return QColor(nibble(0, 3), nibble(1, 3), nibble(2, 3));
    case 4:
        // Four digits are read alpha first: nibble 0 is alpha, nibbles 1 to 3 are red, green and
        // blue.
        return QColor(nibble(1, 4), nibble(2, 4), nibble(3, 4), nibble(0, 4));
    case 6:
        return QColor(byte(0, 3), byte(1, 3), byte(2, 3));
    case 8:
        // Eight digits are read alpha first as well: byte 0 is alpha, bytes 1 to 3 are red, green
        // and blue.
        return QColor(byte(1, 4), byte(2, 4), byte(3, 4), byte(0, 4));
    default:
        return std::nullopt;
    }
}

namespace {
TagMark tagOf(const QJsonObject& option, const QRectF& frame)
{
    TagMark tag;
    tag.id = JsonValue::toText(option.value(QStringLiteral("id")));
    tag.title = JsonValue::toText(option.value(QStringLiteral("title")));
    tag.frame = frame;
    tag.color = hexColor(JsonValue::toText(option.value(QStringLiteral("color"))));
    return tag;
}
} // namespace

TagMarks TagMarks::grid(const QJsonArray& options, qreal containerWidth, int perLine, qreal top)
{
    TagMarks marks;
    // E.g. containerWidth 345 with 3 per line: (345 - 20) / 3 ≈ 108.33 each, columns at x 0,
    // 118.33 and 236.67; grid adds no kLeft.
    const qreal width = (containerWidth - kGap * (perLine - 1)) / perLine;
    for (qsizetype i = 0; i < options.size(); ++i) {
        const qreal lineTop = top + qreal(i / perLine) * kLineHeight;
        const qreal x = qreal(i % perLine) * (width + kGap);
        marks.tags.append(tagOf(options.at(i).toObject(), QRectF(x, lineTop, width, kTagHeight)));
        // Ends as the top of the last line; with no options it stays 0.
        marks.lastLineTop = lineTop;
    }
    return marks;
}

qreal TagMarks::usedWidth() const
{
    qreal right = 0;
    for (const TagMark& tag : tags)
        right = std::max(right, tag.frame.right());
    return right;
}

TagMarks TagMarks::flow(const QJsonArray& options, const QList<qreal>& widths, qreal top,
                        qreal limit, Wrap wrap, Advance advance)
{
    TagMarks marks;
    marks.lastLineTop = top;
    qreal x = 0;
    // Stops at the shorter of options and widths.
    for (qsizetype i = 0; i < options.size() && i < widths.size(); ++i) {
        const QJsonObject option = options.at(i).toObject();
        const qreal width = widths.at(i);
        const qreal reach = x + width + kGap;
        // E.g. limit 315, widths 55, FromPosition: reaches run 65, 130, 195, 260, and the fifth
        // tag's 325 wraps, so a line holds tags at x 15, 80, 145 and 210.
        if (wrap == Wrap::AtLimit ? reach >= limit : reach > limit) {
            marks.lastLineTop += kLineHeight;
            x = 0;
        }
        const TagMark& tag =
            marks.tags.emplace_back(tagOf(option, QRectF(kLeft + x, marks.lastLineTop, width, kTagHeight)));
        // frame.x() already includes kLeft, so with FromTag each following tag is placed kLeft
        // further along.
        x = (advance == Advance::FromTag ? tag.frame.x() : x) + width + kGap;
    }
    return marks;
}

QVariantMap TagMarks::toMap() const
{
    QVariantList maps;
    for (const TagMark& tag : tags) {
        // Taps of Nothing map to the empty text.
        const QString tap = tag.tap == TagMark::Tap::AddMark      ? QStringLiteral("add")
                            : tag.tap == TagMark::Tap::RemoveMark ? QStringLiteral("remove")
                                                                  : QString();
        maps.append(QVariantMap{
            {QStringLiteral("id"), tag.id},
            {QStringLiteral("title"), tag.title},
            {QStringLiteral("x"), tag.frame.x()},
            {QStringLiteral("y"), tag.frame.y()},
            {QStringLiteral("width"), tag.frame.width()},
            {QStringLiteral("height"), tag.frame.height()},
            {QStringLiteral("color"), tag.color.value_or(QColor(Qt::transparent))},
            {QStringLiteral("tap"), tap},
            {QStringLiteral("closeMark"), tag.closeMark},
        });
    }
    // height is the last line's top plus 40, and usedWidth is the rightmost tag's right edge.
    return {{QStringLiteral("tags"), maps},
            {QStringLiteral("height"), height()},
            {QStringLiteral("usedWidth"), usedWidth()}};
}
