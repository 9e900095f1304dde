/*
 * Backs the push card's QML view with the message's text, its image URLs and a placeholder icon
 * name, and passes the card's two buttons on to a delegate. The delegate is called only while its
 * QObject still exists. The close button tells the delegate before the card closes; the action
 * button closes the card before the delegate hears of it.
 */
#include "app/YarroCommonMsgView.h"

#include "ui/PagedListModel.h"

YarroCommonMsgView::YarroCommonMsgView(QObject* parent) : OverlayPopup(parent, AnimationMs) {}

QString YarroCommonMsgView::viewUrl() const
{
    return QStringLiteral("qrc:/Yarrowlet/app/YarroCommonMsgView.qml");
}

void YarroCommonMsgView::setDelegate(YarroCommonMsgViewDelegate* delegate, QObject* delegateObject)
{
    m_delegate = delegate;
    m_delegateObject = delegateObject;
}

YarroCommonMsgViewDelegate* YarroCommonMsgView::delegate() const
{
    // m_delegateObject is a QPointer, so it becomes null once the delegate's object is destroyed,
    // and the raw delegate pointer is then never used.
    return m_delegateObject ? m_delegate : nullptr;
}

QUrl YarroCommonMsgView::iconUrl() const
{
    return PagedListModel::imageUrl(m_message.titleIco);
}

QUrl YarroCommonMsgView::contentUrl() const
{
    return PagedListModel::imageUrl(m_message.contentIco);
}

QString YarroCommonMsgView::iconPlaceholder() const
{
    // A Notice, or any other type that is not listed, gets an empty name; showsIcon is false for a
    // Notice.
    switch (m_message.messageType) {
    case YarroPushMessage::Article:
        return QStringLiteral("msg_article");
    case YarroPushMessage::ImagePoster:
        return QStringLiteral("msg_image");
    case YarroPushMessage::Mission:
        return QStringLiteral("msg_task");
    default:
        return {};
    }
}

void YarroCommonMsgView::closeAction()
{
    if (YarroCommonMsgViewDelegate* d = delegate())
        d->yarroCommMsgViewButtonClose(m_message);
    close();
}

void YarroCommonMsgView::buttonAction()
{
    close();
    if (YarroCommonMsgViewDelegate* d = delegate())
        d->yarroCommMsgViewButtonClick(m_message);
}
