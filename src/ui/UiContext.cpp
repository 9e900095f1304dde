#include "ui/UiContext.h"

#include "ui/Overlays.h"
#include "ui/StatusHud.h"
#include "ui/SwipeBackRule.h"
#include "ui/WindowPresenter.h"

#include <QFile>
#include <QQmlEngine>

// The module's C++ types marked QML_ELEMENT (generated with the module).
void qml_register_types_Yarrowlet();

void UiContext::registerTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qmlRegisterSingletonType<UiContext>("Yarrowlet", 1, 0, "Ui",
                                        [](QQmlEngine*, QJSEngine*) -> QObject* {
                                            return new UiContext;
                                        });
    qmlRegisterUncreatableType<StatusHud>("Yarrowlet", 1, 0, "StatusHud",
                                          QStringLiteral("The status HUD is Ui.statusHud"));
    // "Yarrowlet" is registered from C++ here, so importing it does not run the module's own
    // registration: its typed controllers are registered here too.
    qml_register_types_Yarrowlet();
}

QObject* UiContext::presenter() const
{
    return WindowPresenter::shared();
}

QObject* UiContext::overlays() const
{
    return Overlays::shared();
}

QObject* UiContext::statusHud() const
{
    return StatusHud::shared();
}

QUrl UiContext::asset(const QString& name)
{
    if (name.isEmpty() || name.contains(u'/') || name.contains(u".."))
        return QUrl();
    for (const char* suffix : {".svg", ".png", ".jpg"}) {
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
