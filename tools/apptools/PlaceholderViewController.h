#pragma once

#include "ui/TabRoot.h"
#include "ui/BaseViewController.h"

// A plain page with a title, for a tab root the tests want without a real screen behind it.
// It counts the tab shell's reload requests so the shell's rules can be checked.
class PlaceholderViewController : public BaseViewController, public TabRoot
{
    Q_OBJECT
public:
    explicit PlaceholderViewController(const QString& title = QString(), QObject* parent = nullptr);

    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/YarrowletTools/PlaceholderView.qml")); }

    void reload(const QVariant& sender) override;
    void tapTabBarAgain() override;

    int reloadCount() const { return m_reloads; }
    int tapAgainCount() const { return m_tapsAgain; }

    // Gives each tab entry of the shell that has no root factory a placeholder page; the home
    // entry only with `home` true (left empty, the app delegate's launch gives it the feed).
    static void fillEmptyTabs(bool home = true);

private:
    int m_reloads = 0;
    int m_tapsAgain = 0;
};
