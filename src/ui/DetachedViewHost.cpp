/*
 * Builds the pop-up for one detached view and makes the view's model its child.
 */
#include "ui/DetachedViewHost.h"

DetachedViewHost::DetachedViewHost(const QUrl& contentUrl, QObject* content, const QRectF& frame, QObject* parent)
    : OverlayPopup(parent, 200), m_contentUrl(contentUrl), m_content(content), m_frame(frame)
{
    if (content)
        content->setParent(this);
}
