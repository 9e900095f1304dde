#pragma once

#include "ui/OverlayPopup.h"

#include <QPointer>
#include <QRectF>
#include <QUrl>

// Shows one small view (a cell, a bar, a button) by itself over the window, on a plain page
// background, at the frame it would have on a screen: for views that no screen of the app holds. The
// host owns the view's model and hands it to the view as its `controller`.
class DetachedViewHost : public OverlayPopup
{
    Q_OBJECT
    QML_NAMED_ELEMENT(DetachedViewHostController)
    QML_UNCREATABLE("Pop-ups are made in C++; a view gets its pop-up as `controller`.")
    Q_PROPERTY(QUrl contentUrl READ contentUrl CONSTANT FINAL)
    Q_PROPERTY(QObject* content READ content CONSTANT FINAL)
    Q_PROPERTY(QRectF contentFrame READ contentFrame CONSTANT FINAL)
public:
    // Takes `content` over (it becomes the host's child).
    DetachedViewHost(const QUrl& contentUrl, QObject* content, const QRectF& frame, QObject* parent = nullptr);

    QString viewUrl() const override { return QStringLiteral("qrc:/Yarrowlet/ui/DetachedViewPage.qml"); }
    QUrl contentUrl() const { return m_contentUrl; }
    QObject* content() const { return m_content; }
    QRectF contentFrame() const { return m_frame; }

private:
    QUrl m_contentUrl;
    QPointer<QObject> m_content;
    QRectF m_frame;
};
