/*
 * Keeps one process-wide presenter and hands each alert to it, only logging the title and message
 * while none is installed.
 */
#include "core/AlertRequest.h"

#include "core/LogCategories.h"

#include <QDebug>

namespace Alerts {
namespace {
Presenter& installed()
{
    // Created on first use, so setPresenter may run before any alert is presented.
    static Presenter presenter;
    return presenter;
}
} // namespace

void setPresenter(Presenter presenter)
{
    installed() = std::move(presenter);
}

void present(const AlertRequest& alert)
{
    if (installed())
        installed()(alert);
    else
        qCWarning(lcUi).noquote() << "alert with no window to show it:" << alert.title << alert.message;
}

void presentUntitled(const QString& message)
{
    present({QString(), message, {QStringLiteral("完成")}, nullptr});
}
} // namespace Alerts
