#pragma once

#include "core/AlertRequest.h"

#include <QString>
#include <QStringList>

#include <functional>

// Shows an alert at once.
void ShowAlert(const AlertRequest& alert);
// Shows an action sheet at once: the title (may be empty), the choices, then the handler
// with the index of the tapped choice in `buttons`. `cancelButton` (an index into `buttons`)
// names the cancel choice, drawn apart below the others; -1 for none.
void ShowActionSheet(const QString& title, const QStringList& buttons,
                     std::function<void(int buttonIndex)> handler, int cancelButton = -1);
// An untitled alert with the message and one button "完成", no handler.
void ShowAlertWithMessage(const QString& message);
// True when the text exists and is not empty.
bool StringIsNotEmpty(const QString& text);
