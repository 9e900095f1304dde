#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// An alert with a title (may be empty), a message, buttons and a handler that gets the index of
// the tapped button. The window's overlay model shows it; tests read that model.
struct AlertRequest
{
    QString title;
    QString message;
    QStringList buttons;
    std::function<void(int buttonIndex)> handler;
    // Shown as an action sheet (a list of choices from the bottom) instead of an alert.
    bool actionSheet = false;
};

// Shows an alert at once.
void ShowAlert(const AlertRequest& alert);
// Shows an action sheet at once: the title (may be empty), the choices, then the handler
// with the index of the tapped choice in `buttons`.
void ShowActionSheet(const QString& title, const QStringList& buttons,
                     std::function<void(int buttonIndex)> handler);
// An untitled alert with the message and one button "完成", no handler.
void ShowAlertWithMessage(const QString& message);
// True when the text exists and is not empty.
bool StringIsNotEmpty(const QString& text);
