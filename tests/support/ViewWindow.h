#pragma once

#include <QImage>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSizeF>
#include <QUrl>
#include <QVariantMap>

#include <memory>

class QQuickItem;

// One QML view shown alone in a window of its own, in an engine of its own: for a test that
// draws a view without the app's window. Taken down in that order: the view, the window, the
// engine.
struct ViewWindow
{
    std::unique_ptr<QQmlEngine> engine = std::make_unique<QQmlEngine>();
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QObject> view;

    ~ViewWindow();

    // Makes `file` with these initial properties, in place of the view before, in a new window
    // `size` large, over the whole window, shows it and lets it render two frames; the view's
    // item, or null (with the component's errors logged).
    QQuickItem* show(const QUrl& file, const QVariantMap& properties, QSizeF size);
    // The window's pixels, at the window's device pixel ratio.
    QImage grab() const;
};
