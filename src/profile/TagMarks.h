#pragma once

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QRectF>
#include <QString>
#include <QVariantMap>

#include <optional>

// Tags of the profile's option lists (interests, industries) as a view draws them: where each
// goes, what it says and what a tap on it does. The form and the two pickers lay their tags out
// with the one flow below; what differs between them is each tag's width and where a line ends.

// A hexadecimal colour text of the service: "#" optional, then 3, 4, 6 or 8 hexadecimal digits
// (RGB, ARGB, RRGGBB, AARRGGBB); any other text gives no colour.
std::optional<QColor> hexColor(const QString& text);

struct TagMark
{
    enum class Tap { Nothing, AddMark, RemoveMark };

    QString id;    // the option's "id" as text: the tag number
    QString title; // what the tag says
    QRectF frame;  // in the container's coordinates
    std::optional<QColor> color; // the option's "color"; none: no fill of its own
    Tap tap = Tap::Nothing;
    // A 30 x 30 close mark at the tag's right end that runs removeMark (interest strip tags).
    bool closeMark = false;
};

struct TagMarks
{
    QList<TagMark> tags;
    // The top of the last line: for a flow the given top when nothing wrapped; 0 for an empty
    // grid, whose height is then the least, 40.
    qreal lastLineTop = 0;
    qreal height() const { return lastLineTop + kLineHeight; }

    static constexpr qreal kLeft = 15;       // the first tag of a line starts here
    static constexpr qreal kGap = 10;        // between two tags of a line
    static constexpr qreal kTagHeight = 30;
    static constexpr qreal kLineHeight = 40; // from one line's top to the next

    // Where a line ends: a tag starts a new line when the running position + its width + the gap
    // reaches the limit (AtLimit) or goes beyond it (PastLimit).
    enum class Wrap { AtLimit, PastLimit };
    // How the running position moves on after a tag: by the tag's width and the gap
    // (FromPosition), or from the tag's own x, so that the left margin of kLeft is carried
    // along as well (FromTag: tags stand kLeft + kGap apart, and the wrap test sees it).
    enum class Advance { FromPosition, FromTag };

    // Places the options left to right from x kLeft and `top`, each `widths[i]` wide (one width
    // per option), starting a new line 40 lower at x kLeft by `wrap` against `limit`. Even the
    // first tag starts a new line when it does not fit. Titles are the options' "title".
    static TagMarks flow(const QJsonArray& options, const QList<qreal>& widths, qreal top,
                         qreal limit, Wrap wrap, Advance advance = Advance::FromPosition);

    // Places the options in a grid of `perLine` columns filling `containerWidth`: each tag
    // (containerWidth - 10 x (perLine - 1)) / perLine wide, option i at column i mod perLine and
    // line i / perLine, frame (column x (width + 10), top + line x 40, width, 30). height() is
    // top + 40 x lines, and at least 40. Titles are the options' "title".
    static TagMarks grid(const QJsonArray& options, qreal containerWidth, int perLine, qreal top);

    // How wide the tags are taken together: the right edge of the rightmost, 0 for none.
    qreal usedWidth() const;

    // What a view binds to: {tags, height, usedWidth}, each tag a map {id, title, x, y, width,
    // height, color (a colour, or transparent for none), tap ("add", "remove" or ""),
    // closeMark}.
    QVariantMap toMap() const;
};
