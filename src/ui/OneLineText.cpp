/*
 * Keeps the first oneLineLimit units, or one fewer when the last would split a surrogate pair.
 */
#include "ui/OneLineText.h"

QString oneLineText(const QString& text)
{
    if (text.size() <= oneLineLimit)
        return text;
    qsizetype cut = oneLineLimit;
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut);
}
