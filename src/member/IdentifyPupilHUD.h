#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The animation over the window while the contacts upload runs: a dim layer below the
// navigation bar, a round animation and "徒弟与通讯录识别中...". One at a time; it fades in and
// out over 0.2 s. Leaving the pupils screen takes it away.
class IdentifyPupilHUD : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The HUD is shown by the pupils screen.")
    Q_PROPERTY(QUrl viewUrl READ viewUrl CONSTANT FINAL)
    Q_PROPERTY(QString hint READ hint CONSTANT FINAL)
public:
    static void show();
    static void dismiss();
    // The HUD on screen, or nullptr.
    static IdentifyPupilHUD* current();

    QUrl viewUrl() const { return QUrl(QStringLiteral("qrc:/Yarrowlet/member/IdentifyPupilView.qml")); }
    QString hint() const { return QStringLiteral("徒弟与通讯录识别中..."); }

private:
    IdentifyPupilHUD() = default;
};
