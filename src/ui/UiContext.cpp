/*
 * Static helpers the QML views call: artwork lookup in the resources, the swipe-back rule, a
 * pop-up's view URL and hiding the keyboard.
 */
#include "ui/UiContext.h"

#include "ui/SwipeBackRule.h"

#include <QFile>
#include <QGuiApplication>
#include <QInputMethod>

QUrl UiContext::asset(const QString& name)
{
    // Names with a slash or ".." are refused. Suffixes are tried in order, so "nav_back" with both
    // files present gives "qrc:/Yarrowlet/assets/nav_back.svg".
    if (name.isEmpty() || name.contains(u'/') || name.contains(u".."))
        return QUrl();
    for (const char* suffix : {".svg", ".png", ".jpg", ".gif"}) {
        const QString path = QStringLiteral(":/Yarrowlet/assets/") + name + QLatin1String(suffix);
        if (QFile::exists(path))
            return QUrl(QStringLiteral("qrc") + path);
    }
    return QUrl();
}

bool UiContext::swipeAllowedAt(QQuickItem* page, qreal x, qreal y)
{
    return SwipeBackRule::swipeAllowedAt(page, QPointF(x, y));
}

QUrl UiContext::viewUrlOf(QObject* controller)
{
    return controller ? controller->property("viewUrl").toUrl() : QUrl();
}

void UiContext::hideKeyboard()
{
    QGuiApplication::inputMethod()->hide();
}
