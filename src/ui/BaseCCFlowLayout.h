#pragma once

#include <QList>
#include <QRectF>

// A flow layout that packs each row's items to the left with a 1 pt gap (the member tab's
// menu grid). It works on the frames the standard flow layout produced, in its order.
class BaseCCFlowLayout
{
public:
    // Each element from the second on starts 1 pt after the right edge (cut to a whole
    // number) of the element before it, when it still fits strictly inside the content
    // width; otherwise it keeps its frame. There is no same-row test: an element that starts
    // a new row moves too when it fits after the previous row's last element.
    static QList<QRectF> layoutAttributesForElementsInRect(const QList<QRectF>& frames,
                                                           qreal contentWidth);
};
