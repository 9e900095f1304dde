/*
 * Works on a copy of the frames, and each step reads the already moved frame before it, so shifts
 * chain along.
 */
#include "ui/BaseCCFlowLayout.h"

#include <cmath>

QList<QRectF> BaseCCFlowLayout::layoutAttributesForElementsInRect(const QList<QRectF>& frames,
                                                                  qreal contentWidth)
{
    QList<QRectF> result = frames;
    for (qsizetype i = 1; i < result.size(); ++i) {
        const QRectF& previous = result.at(i - 1);
        // E.g. a previous frame at x 10.6 and 50 wide gives trunc(60.6) + 1 = 61.
        const qreal x = std::trunc(previous.x() + previous.width()) + 1;
        if (x + result.at(i).width() < contentWidth)
            result[i].moveLeft(x);
    }
    return result;
}
