#pragma once

#include "model/AppConfig.h"
#include "ui/BaseViewController.h"

#include <QList>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The settings list of the member centre: change the login password, repair the cached server
// configuration, clear the web cache, check for a new version, the privacy and about pages, and
// "退出登录". The opener gives the title.
class SettingViewController : public BaseViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by the member tab")
    // The rows for the view: one list per section of maps {text, disclosure}.
    Q_PROPERTY(QVariantList sections READ sections CONSTANT FINAL)
public:
    explicit SettingViewController(QObject* parent = nullptr);

    QUrl viewUrl() const override
    {
        return QUrl(QStringLiteral("qrc:/Yarrowlet/profile/SettingView.qml"));
    }

    void viewDidLoad() override;

    // The row texts by section, fixed on the first read: "版本更新" is left out when the
    // configuration's apiUrl contains "http://app-store".
    const QList<QStringList>& dataSource();
    QVariantList sections();

    Q_INVOKABLE void didSelectRow(int section, int row);
    Q_INVOKABLE void logOff();

    // The repair alert; "确认修复" runs start().
    void repair();
    // The repair: the start request, whose accepted answer replaces the configuration.
    void start();
    // Clears the web cache, then the status HUD for 1 s and "清除缓存成功" 0.5 s later.
    void cleanCache();
    // The version check against the configuration's version record.
    void update(const AppConfig& config);

private:
    void pushPasswordChange();

    std::optional<QList<QStringList>> m_dataSource;
};
