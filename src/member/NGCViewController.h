#pragma once

#include "ui/BaseWebController.h"

// The newbie school: a web page given by the opener. A link tapped in it opens in a new in-app
// page (the school stays where it was); any other navigation loads in place. Pulled down by
// more than 44 pt at the end of a drag, or with the mouse wheel until it rests, the page loads
// its address again under the refresh header (WheelPull, the rule of every web page's pull).
class NGCViewController : public BaseWebController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Web pages are made in C++; NGCView.qml gets its page as `controller`.")
public:
    static constexpr double reloadPullDistance = 44;

    explicit NGCViewController(const QString& url = QString(), QObject* parent = nullptr);

    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Yarrowlet/member/NGCView.qml")); }
    void viewDidLoad() override;
    bool shouldStartLoad(const QUrl& url, NavigationType type, bool mainFrame) override;
    // The end of a drag with the page's vertical offset (negative when pulled down).
    Q_INVOKABLE void scrollViewDidEndDragging(double contentOffsetY);
};
