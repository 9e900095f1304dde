#pragma once

// What the feed benchmarks render: one feed page view (FeedPageView.qml, the rows' real
// delegate) over a SquareCell of its own, in a window of the feed's size (the screen less the
// bars), covers through the app's image network.

#include "content/SquareCell.h"
#include "core/ApiSessionClient.h"
#include "ui/ImageNetwork.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>

struct FeedPageWindow
{
    SquareCell cell{nullptr};
    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem* view = nullptr;

    FeedPageWindow() { ImageNetwork::install(&engine); }
    ~FeedPageWindow() { delete view; }

    // Points the road at the service on this machine's `port`, makes the view and shows the
    // window; false (the reason on stderr) when the view cannot be made.
    bool open(quint16 port)
    {
        ApiSessionClient::sharedClient()->setBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Yarrowlet/content/FeedPageView.qml")));
        window.resize(375, 667 - 64 - 49);
        view = qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{QStringLiteral("page"), QVariant::fromValue(&cell)}}));
        if (!view) {
            std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
            return false;
        }
        view->setParentItem(window.contentItem());
        view->setSize(window.size());
        window.show();
        return true;
    }
};
