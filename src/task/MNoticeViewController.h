#pragma once

#include "ui/BaseWebController.h"

// The message centre's web page, with the load-progress bar under the navigation bar. Coming on
// screen clears the app icon's badge.
class MNoticeViewController : public BaseWebController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Web pages are made in C++; WebPage.qml gets its page as `controller`.")
public:
    explicit MNoticeViewController(const QString& url = QString(), QObject* parent = nullptr);
    static MNoticeViewController* initWithUrl(const QString& url) { return new MNoticeViewController(url); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
};
