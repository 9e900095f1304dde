#pragma once

#include "ui/BaseWebController.h"
#include "ui/WheelPull.h"

// The newbie school: a web page given by the opener. A link tapped in it opens in a new in-app
// page (the school stays where it was); any other navigation loads in place. Pulled down by
// more than 44 pt at the end of a drag, the page loads its address again; with the mouse wheel,
// a drag is the turns that pull beyond the page's top until the wheel rests (WheelPull).
class NGCViewController : public BaseWebController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Web pages are made in C++; NGCView.qml gets its page as `controller`.")
public:
    static constexpr double reloadPullDistance = 44;
    // A wheel pull ends when the wheel rests this long (ms).
    static constexpr int wheelRestMs = 200;

    explicit NGCViewController(const QString& url = QString(), QObject* parent = nullptr);

    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Yarrowlet/member/NGCView.qml")); }
    void viewDidLoad() override;
    bool shouldStartLoad(const QUrl& url, NavigationType type, bool mainFrame) override;
    // The end of a drag with the page's vertical offset (negative when pulled down).
    Q_INVOKABLE void scrollViewDidEndDragging(double contentOffsetY);
    // A wheel turn over the page; the pull it makes ends as the end of a drag.
    void wheelTurned(bool atTop, double angleDeltaY) override;

private:
    WheelPull m_pull{wheelRestMs};
};
