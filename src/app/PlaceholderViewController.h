#pragma once

#include "ui/TabRoot.h"
#include "ui/BaseViewController.h"

// A plain page with a title, standing in for a tab whose screen is not part of the app yet.
// It counts the tab shell's reload requests so the shell's rules can be checked.
class PlaceholderViewController : public BaseViewController, public TabRoot
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made in C++; a view gets its screen as `controller`.")
public:
    explicit PlaceholderViewController(const QString& title = QString(), QObject* parent = nullptr);

    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Yarrowlet/app/PlaceholderView.qml")); }

    void reload(const QVariant& sender) override;
    void tapTabBarAgain() override;

    int reloadCount() const { return m_reloads; }
    int tapAgainCount() const { return m_tapsAgain; }

private:
    int m_reloads = 0;
    int m_tapsAgain = 0;
};
