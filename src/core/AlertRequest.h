#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// An alert with a title (may be empty), a message, buttons and a handler that gets the index of
// the tapped button. The window's overlay model shows it; tests read that model.
struct AlertRequest
{
    QString title;
    QString message;
    QStringList buttons;
    std::function<void(int buttonIndex)> handler;
    // When set, the handler runs only while this object lives (a screen passes itself); once
    // it is gone, a tap only takes the alert away.
    const QObject* context = nullptr;
    // Shown as an action sheet (a list of choices from the bottom) instead of an alert.
    bool actionSheet = false;
    // An action sheet's cancel button (an index into `buttons`; -1: none). It is drawn apart,
    // below the others, as the phone's action sheets set cancel apart.
    int cancelButton = -1;
    // Alerts that may come in floods from outside (remote notifications) name their kind and how
    // many of it are held at most (the one on show and those waiting): past that, the oldest of
    // the kind is dropped. No kind, no bound.
    QString floodKind;
    int floodLimit = 0;
};

// The lower layers show nothing themselves: they hand an alert to the presenter that the
// window's layer installs at start-up (installUiHooks). Without a presenter it is only logged.
namespace Alerts {
using Presenter = std::function<void(const AlertRequest& alert)>;
void setPresenter(Presenter presenter);
// Shows the alert at once, through the presenter.
void present(const AlertRequest& alert);
// An untitled alert with the message and one button "完成", no handler.
void presentUntitled(const QString& message);
} // namespace Alerts
