/*
 * Builds a QML component in the struct's own engine and parents its item to a fresh window's
 * content item, sized to fill that window; grab reads that window's pixels back.
 */
#include "ViewWindow.h"

#include "QmlWindowFixture.h"

#include <QQmlComponent>
#include <QQuickItem>

ViewWindow::~ViewWindow()
{
    view.reset();
    window.reset();
    engine.reset();
}

QQuickItem* ViewWindow::show(const QUrl& file, const QVariantMap& properties, QSizeF size)
{
    // The previous view goes first, before its window is replaced, so it is taken down in the same
    // view-then-window order the destructor follows.
    view.reset();
    window = std::make_unique<QQuickWindow>();
    window->resize(size.toSize());
    QQmlComponent component(engine.get(), file);
    view.reset(component.createWithInitialProperties(properties));
    auto* item = qobject_cast<QQuickItem*>(view.get());
    if (!item) {
        qWarning() << component.errorString();
        return nullptr;
    }
    item->setParentItem(window->contentItem());
    item->setSize(size);
    window->show();
    QmlWindowFixture::settle();
    QmlWindowFixture::settle();
    return item;
}

QImage ViewWindow::grab() const
{
    QImage shot = window->grabWindow();
    shot.setDevicePixelRatio(window->devicePixelRatio());
    return shot;
}
