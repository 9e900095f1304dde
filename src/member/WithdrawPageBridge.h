#pragma once

#include "ui/WebPageBridge.h"

#include <QString>
#include <QUrl>

// The command URLs of the service's withdrawal page, decided without a web view. A command is
// recognised by containment in the URL's full text, in a fixed order; the first match wins and
// a command URL is never loaded. Commands run only under the pages' shared rule
// (WebPageBridge::mayRunCommand: the main frame of a page of the withdrawal page's own origin,
// not through a redirect); from anywhere else they are dropped.
namespace WithdrawPageBridge {

enum class Command {
    Load,       // not a command
    Ignore,     // a command that may not run here, or that lacks its text
    Login,      // "view?target=login": log out on return, back to the root
    ShowRecord, // "view?target=showRecord": alert `text`, then reload and open the records
    Message,    // "message?alert": alert `text`
};

struct Decision
{
    Command command = Command::Load;
    QString text; // ShowRecord, Message: the alert's message, percent escapes replaced as UTF-8

    bool loads() const { return command == Command::Load; }
};

// `openedUrl`: the withdrawal page the screen opened.
Decision decide(const WebPageBridge::Navigation& navigation, const QUrl& openedUrl);

// ShowRecord: the text after "alert=" up to a further "alert=", unescaped; absent without one.
std::optional<QString> recordAlertOf(const QString& urlText);
// Message: the text after the first "=" up to the next "=", unescaped; absent without a "=".
std::optional<QString> messageAlertOf(const QString& urlText);

// The command's name for logs.
QString nameOf(Command command);

} // namespace WithdrawPageBridge
