#include "member/WithdrawPageBridge.h"

namespace WithdrawPageBridge {

namespace {
QString unescaped(const QString& text)
{
    return QUrl::fromPercentEncoding(text.toUtf8());
}

// The text after the first `marker` up to the next one (or the end).
std::optional<QString> between(const QString& text, const QString& marker)
{
    const qsizetype at = text.indexOf(marker);
    if (at < 0)
        return std::nullopt;
    const qsizetype start = at + marker.size();
    const qsizetype next = text.indexOf(marker, start);
    return unescaped(text.mid(start, next < 0 ? -1 : next - start));
}
} // namespace

std::optional<QString> recordAlertOf(const QString& urlText)
{
    return between(urlText, QStringLiteral("alert="));
}

std::optional<QString> messageAlertOf(const QString& urlText)
{
    return between(urlText, QStringLiteral("="));
}

Decision decide(const QUrl& url, bool allowed)
{
    const QString text = url.toString(QUrl::FullyEncoded);
    Decision decision;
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
        return decision;
    }
    if (!allowed)
        return {Command::Ignore, QString()};
    return decision;
}

} // namespace WithdrawPageBridge
