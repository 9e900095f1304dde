#pragma once

#include <QString>

// Links the member tab opens from service data (menu entries, carousel, notice).
namespace MemberLinks {
// "<url>#<token>" when the url is on one of the service's own hosts; other urls get no token.
QString withToken(const QString& url, const QString& token);
// Opens the url in the system browser when it is http or https; false (after a log line)
// otherwise.
bool openInBrowser(const QString& url);
} // namespace MemberLinks
