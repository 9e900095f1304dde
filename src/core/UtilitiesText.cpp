// Utilities: text measuring, view helpers and validators.
#include "core/Utilities.h"

#include "core/LogCategories.h"

#include <QDebug>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <cfloat>
#include <cmath>

namespace {
// anchoredPattern makes the pattern cover the whole text; a null string is rejected before
// matching, but an empty non-null one is matched.
bool wholeMatch(const QString& text, const QString& pattern)
{
    if (text.isNull())
        return false;
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
    return expression.match(text).hasMatch();
}

QSizeF measure(const QString& text, const QFont& font, const QSizeF& constraint, qreal lineSpacing)
{
    // Multi-line layout within the width; the height is not clipped.
    QTextDocument document;
    // With no margin the size is that of the text alone.
    document.setDocumentMargin(0);
    document.setDefaultFont(font);
    QTextOption option;
    // Wraps at word boundaries, and inside a word that is wider than the line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setPlainText(text);
    // Each paragraph block gets lineSpacing as extra distance between its lines.
    if (lineSpacing > 0) {
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            QTextCursor cursor(block);
            QTextBlockFormat format = block.blockFormat();
            format.setLineHeight(lineSpacing, QTextBlockFormat::LineDistanceHeight);
            cursor.setBlockFormat(format);
        }
    }
    // A width of 0 or less, or FLT_MAX, becomes -1, which leaves the document unwrapped.
    const qreal width = constraint.width() > 0 && constraint.width() < FLT_MAX ? constraint.width() : -1;
    document.setTextWidth(width);
    // idealWidth is the widest laid-out line, which can be narrower than the constraint; both
    // sides are rounded up, so 12.3 becomes 13.
    const QSizeF size(document.idealWidth(), document.size().height());
    return QSizeF(std::ceil(size.width()), std::ceil(size.height()));
}

void addRotation(UtilityView* view, const QString& key, double duration)
{
    if (!view)
        return;
    UtilityView::Rotation rotation;
    // One full turn, 2π radians.
    rotation.toValue = 2 * M_PI;
    rotation.duration = duration;
    // A rotation already stored under the same key is replaced.
    view->animations.insert(key, rotation);
}
} // namespace

QSizeF Utilities::labelsize(const QString& text, const QFont& font, const QSizeF& constraint)
{
    if (text.isEmpty())
        return QSizeF(0, 0);
    // When ios7() is false, every text measures 0 by 0 and the event is logged.
    if (!ios7()) {
        qCInfo(lcDevice).noquote() << "systems < 7.0 is not supported";
        return QSizeF(0, 0);
    }
    return measure(text, font, constraint, 0);
}

QSizeF Utilities::sizeOfString(const QString& text, const QFont& font)
{
    // FLT_MAX on both sides leaves each paragraph on a single unwrapped line.
    return labelsize(text, font, QSizeF(FLT_MAX, FLT_MAX));
}

QSizeF Utilities::sizeOfString(const QString& text, const QFont& font, qreal width)
{
    if (text.isEmpty())
        return QSizeF(0, 0);
    // 16 is taken off the width (at least 1 remains), and lines get 6 extra spacing and 16 extra
    // height: width 300 wraps at 284, and text 40 high returns 56. The ios7() check does not apply
    // here.
    const QSizeF measured = measure(text, font, QSizeF(std::max<qreal>(width - 16, 1), FLT_MAX), 6);
    return QSizeF(measured.width(), measured.height() + 16);
}

qreal Utilities::heightForString(const UtilityView* view, qreal width)
{
    if (!view || view->text.isEmpty())
        return 0;
    // The same layout as labelsize, but it skips the ios7() check and has no line spacing.
    return measure(view->text, view->font, QSizeF(width, FLT_MAX), 0).height();
}

void Utilities::setTextView(UtilityView* view, qreal indent)
{
    if (!view)
        return;
    UtilityView::Paragraph paragraph;
    // These values are fixed; only the first-line indent comes from the caller.
    paragraph.lineHeightMultiple = 20;
    paragraph.maximumLineHeight = 25;
    paragraph.minimumLineHeight = 15;
    paragraph.firstLineHeadIndent = indent;
    paragraph.justified = true;
    view->paragraph = paragraph;
}

bool Utilities::isBlankString(const QString& text)
{
    // trimmed() strips whitespace, so "  \n", "" and a null string all count as blank.
    return text.trimmed().isEmpty();
}

void Utilities::addGradColorToView(UtilityView* view, const QList<QColor>& colors)
{
    if (!view)
        return;
    // The gradient goes in at index 0, in front of earlier ones, and its rect copies the frame at
    // call time; a later frame change does not resize it.
    view->gradientLayers.insert(0, {colors, QRectF(0, 0, view->frame.width(), view->frame.height())});
}

void Utilities::addBorderLineToView(UtilityView* view, int direction, qreal width)
{
    if (!view)
        return;
    const qreal w = view->frame.width();
    const qreal h = view->frame.height();
    QRectF line;
    // 0 is top, 1 bottom, 2 left, 3 right; any other value appends a null QRectF.
    switch (direction) {
    case 0: line = QRectF(0, 0, w, width); break;
    case 1: line = QRectF(0, h - width, w, width); break;
    case 2: line = QRectF(0, 0, width, h); break;
    case 3: line = QRectF(w - width, 0, width, h); break;
    default: break;
    }
    // No colour here; the four-argument overload sets one afterwards.
    view->borderLines.append({line, std::nullopt});
}

void Utilities::addBorderLineToView(UtilityView* view, int direction, qreal width, const QColor& color)
{
    addBorderLineToView(view, direction, width);
    // This depends on the call above having just appended the line whose colour is set.
    if (view)
        view->borderLines.last().color = color;
}

void Utilities::AnimationOn(UtilityView* view, const QString& key)
{
    addRotation(view, key, 1.0);
}

void Utilities::AnimationOn(UtilityView* view, const QString& key, double duration)
{
    addRotation(view, key, duration);
}

void Utilities::AnimationOff(UtilityView* view, const QString& key)
{
    if (view)
        view->animations.remove(key);
}

// --- validators ---

bool Utilities::checkIdentityCardNo(const QString& text)
{
    // GB 11643-1999: 17 digits, then the ISO 7064 MOD 11-2 check character.
    static const int weights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    static const char checks[] = "10X98765432";
    // The weighted sum of the first 17 digits picks the check character by sum % 11: a sum of 123
    // gives index 2, so the 18th character must be X, and a lowercase x passes through toUpper().
    if (text.size() != 18)
        return false;
    int sum = 0;
    for (int i = 0; i < 17; ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        sum += (c.unicode() - '0') * weights[i];
    }
    return text.at(17).toUpper() == QLatin1Char(checks[sum % 11]);
}

bool Utilities::emailCheckInput(const QString& text)
{
    if (text.isEmpty())
        return false;
    return validateEmail(text);
}

bool Utilities::validateEmail(const QString& text)
{
    // The ending after the last dot must be 2 to 4 letters, so a 6-letter ending fails.
    return wholeMatch(text, QStringLiteral("[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}"));
}

bool Utilities::ipCheckInput(const QString& text)
{
    if (text.isEmpty())
        return false;
    return wholeMatch(
        text,
        QStringLiteral("^(25[0-5]|2[0-4][0-9]|[0-1]{1}[0-9]{2}|[1-9]{1}[0-9]{1}|[1-9])\\."
                       "(25[0-5]|2[0-4][0-9]|[0-1]{1}[0-9]{2}|[1-9]{1}[0-9]{1}|[1-9]|0)\\."
                       "(25[0-5]|2[0-4][0-9]|[0-1]{1}[0-9]{2}|[1-9]{1}[0-9]{1}|[1-9]|0)\\."
                       "(25[0-5]|2[0-4][0-9]|[0-1]{1}[0-9]{2}|[1-9]{1}[0-9]{1}|[0-9])$"));
}

bool Utilities::validateMobile(const QString& text)
{
    // Only the length and the first two characters are tested: "13800000000" passes.
    if (text.size() != 11)
        return false;
    static const QStringList prefixes = {"13", "14", "15", "17", "18"};
    for (const QString& prefix : prefixes) {
        if (text.startsWith(prefix))
            return true;
    }
    return false;
}

bool Utilities::validateCarNo(const QString& text)
{
    const QString pattern = QStringLiteral("^[一-龥]{1}[a-zA-Z]{1}[a-zA-Z_0-9]{4}[a-zA-Z_0-9_一-龥]$");
    qCInfo(lcDevice).noquote() << QStringLiteral("carTest is SELF MATCHES %1").arg(pattern);
    return wholeMatch(text, pattern);
}

bool Utilities::validateCarType(const QString& text)
{
    return wholeMatch(text, QStringLiteral("^[一-鿿]+$"));
}

bool Utilities::validateUserName(const QString& text)
{
    // 6 to 20 ASCII letters or digits; validatePassword uses the same rule.
    return wholeMatch(text, QStringLiteral("^[A-Za-z0-9]{6,20}+$"));
}

bool Utilities::validatePassword(const QString& text)
{
    return wholeMatch(text, QStringLiteral("^[a-zA-Z0-9]{6,20}+$"));
}

bool Utilities::validateNickname(const QString& text)
{
    // Exactly 4 to 8 characters, all from that character range.
    return wholeMatch(text, QStringLiteral("^[一-龥]{4,8}$"));
}
