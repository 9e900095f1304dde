#pragma once

#include "ui/OverlayPopup.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The animation over the window while the contacts upload runs: a dim layer below the
// navigation bar, a round animation and "徒弟与通讯录识别中...". One at a time; it fades in over
// 0.2 s, and hide() fades the HUD and its layer out over 0.2 s before removing them. Leaving the
// pupils screen takes it away.
class IdentifyPupilHUD : public OverlayPopup
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The HUD is shown by the pupils screen.")
    Q_PROPERTY(QString hint READ hint CONSTANT FINAL)
public:
    static constexpr int AnimationMs = 200;

    static void show();
    // The HUD on screen, if any, gets hide().
    static void dismiss();
    // The HUD on screen (not one fading out), or nullptr.
    static IdentifyPupilHUD* current();

    QString viewUrl() const override { return QStringLiteral("qrc:/Yarrowlet/member/IdentifyPupilView.qml"); }
    QString hint() const { return QStringLiteral("徒弟与通讯录识别中..."); }

    void hide();

private:
    IdentifyPupilHUD() : OverlayPopup(nullptr, AnimationMs) {}
};
