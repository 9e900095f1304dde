#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The reward for a credited share, over the window for 2 s: the "share_sucess.gif" animation
// (125 x 125, centred) and below it "分享获得\n+￥0.50", growing from 0.8 to full size in 1.5 s.
class RewardPopup : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Rewards are shown by the home feed")
    Q_PROPERTY(QUrl viewUrl READ viewUrl CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)
public:
    static constexpr int ShownMs = 2000;
    static constexpr int GrowMs = 1500;

    explicit RewardPopup(double income, QObject* parent = nullptr);

    QUrl viewUrl() const { return QUrl(QStringLiteral("qrc:/Yarrowlet/content/RewardView.qml")); }
    QString text() const { return m_text; }
    double income() const { return m_income; }

private:
    double m_income;
    QString m_text;
};
