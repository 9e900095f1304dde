/*
 * Turns a navigation into a Decision. It tests the URL text for the withdrawal page's command
 * markers, pulls out the alert text where a command needs one, and applies the shared origin rule
 * only to URLs that matched a marker.
 */
#include "member/WithdrawPageBridge.h"

namespace WithdrawPageBridge {

std::optional<QString> recordAlertOf(const QString& urlText)
{
    return WebPageBridge::unescapedBetween(urlText, QStringLiteral("alert="));
}

std::optional<QString> messageAlertOf(const QString& urlText)
{
    return WebPageBridge::unescapedBetween(urlText, QStringLiteral("="));
}

QString nameOf(Command command)
{
    switch (command) {
    case Command::Load: return QStringLiteral("load");
    case Command::Ignore: return QStringLiteral("ignored");
    case Command::Login: return QStringLiteral("login");
    case Command::ShowRecord: return QStringLiteral("showRecord");
    case Command::Message: return QStringLiteral("message");
    }
    return QString();
}

Decision decide(const WebPageBridge::Navigation& navigation, const QUrl& openedUrl)
{
    const QString text = WebPageBridge::urlText(navigation.url);
    Decision decision;
    // The order of these tests settles overlaps: a URL holding both the login and showRecord
    // markers counts as Login.
    if (text.contains(QLatin1String("view?target=login"))) {
        decision.command = Command::Login;
    } else if (text.contains(QLatin1String("view?target=showRecord"))) {
        const std::optional<QString> alert = recordAlertOf(text);
        // Without its text the command has nothing to tell: it is not run.
        decision.command = alert ? Command::ShowRecord : Command::Ignore;
        decision.text = alert.value_or(QString());
    } else if (text.contains(QLatin1String("message?alert"))) {
        const std::optional<QString> alert = messageAlertOf(text);
        decision.command = alert ? Command::Message : Command::Ignore;
        decision.text = alert.value_or(QString());
    } else {
        // Ordinary URLs return here, before the origin check, so they load from any frame.
        return decision;
    }
    if (!WebPageBridge::mayRunCommand(navigation, openedUrl))
        return {Command::Ignore, QString()};
    return decision;
}

} // namespace WithdrawPageBridge
