/*
 * Thin wrappers that build an AlertRequest and hand it to the shared Overlays model to show. An
 * action sheet is an alert with an empty message and the sheet flag set.
 */
#include "ui/ShowAlert.h"

#include "ui/Overlays.h"

void ShowAlert(const AlertRequest& alert)
{
    Overlays::shared()->showAlert(alert);
}

void ShowActionSheet(const QString& title, const QStringList& buttons,
                     std::function<void(int buttonIndex)> handler, int cancelButton)
{
    AlertRequest sheet{title, QString(), buttons, std::move(handler)};
    sheet.actionSheet = true;
    sheet.cancelButton = cancelButton;
    ShowAlert(sheet);
}

void ShowAlertWithMessage(const QString& message)
{
    ShowAlert({QString(), message, {QStringLiteral("完成")}, nullptr});
}

bool StringIsNotEmpty(const QString& text)
{
    return !text.isEmpty();
}
