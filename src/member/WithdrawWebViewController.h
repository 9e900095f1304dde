#pragma once

#include "member/WithdrawPageBridge.h"
#include "ui/BaseWebController.h"

// The withdrawal page: the service's own web page on the member's cash address, a " 提现记录"
// item that opens the records, and the page's three commands (WithdrawPageBridge).
class WithdrawWebViewController : public BaseWebController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Web pages are made in C++; WebPage.qml gets its page as `controller`.")
public:
    explicit WithdrawWebViewController(const QString& url = QString(), QObject* parent = nullptr);

    void viewDidLoad() override;
    bool shouldStartLoad(const QUrl& url, NavigationType type, bool mainFrame) override;
    // The records item.
    void rightItemTapped() override;
    void cashRecord();

private:
    // Runs a command the page's own document started.
    void run(const WithdrawPageBridge::Decision& decision);
};
