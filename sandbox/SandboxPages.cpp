/*
 * Serves the sandbox's HTML pages and drawn pictures by request path. A path is accepted only when
 * plainName can cut a bare name out of it. page then reads the compiled-in page file, splits off
 * its title line, wraps it in the shared layout and fills in the base URLs, while image asks
 * SandboxCaptcha to draw a PNG for the name. Unknown or rejected page names get a framed 404 page;
 * rejected picture names get a 404 failure reply.
 */
#include "SandboxPages.h"

#include "SandboxCaptcha.h"

#include <QFile>
#include <QRegularExpression>

namespace {
const QString kPagePrefix = QStringLiteral("h5/");
const QString kImagePrefix = QStringLiteral("img/");

// Only plain names are looked up, never a path the client made up.
QString plainName(const QString& path, const QString& prefix, const QString& suffix)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
    // For example, "h5/help.html" gives "help", while "h5/a/b.html" and "h5/../x.html" give an
    // empty string, which callers treat as not found.
    if (!path.startsWith(prefix) || !path.endsWith(suffix))
        return QString();
    const QString name = path.mid(prefix.size(), path.size() - prefix.size() - suffix.size());
    return pattern.match(name).hasMatch() ? name : QString();
}

// Every page shares one frame (charset, viewport, style); a page file holds a first line
// "<!-- title: ... -->" and then its content.
QByteArray framed(const QByteArray& title, const QByteArray& content)
{
    QFile layout(QStringLiteral(":/sandbox/fixtures/page_layout.html"));
    layout.open(QIODevice::ReadOnly);
    return layout.readAll().replace("{{TITLE}}", title).replace("{{CONTENT}}", content);
}

SandboxReply notFound()
{
    return SandboxReply::html(framed("页面不存在", "<p>页面不存在</p>\n"), 404);
}
} // namespace

namespace SandboxPages {

bool isPagePath(const QString& path)
{
    return path.startsWith(kPagePrefix);
}

bool isImagePath(const QString& path)
{
    return path.startsWith(kImagePrefix);
}

SandboxReply page(const QString& path, const QString& baseText, const QString& otherText)
{
    const QString name = plainName(path, kPagePrefix, QStringLiteral(".html"));
    if (name.isEmpty())
        return notFound();
    QFile file(QStringLiteral(":/sandbox/pages/%1.html").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return notFound();
    static const QByteArray kTitleStart = "<!-- title: ";
    // The first line is always consumed. If it is not in the title form, the page gets an empty
    // title and that line is not shown.
    const QByteArray titleLine = file.readLine().trimmed();
    QByteArray title;
    if (titleLine.startsWith(kTitleStart) && titleLine.endsWith(" -->"))
        title = titleLine.mid(kTitleStart.size(), titleLine.size() - kTitleStart.size() - 4);
    // Placeholders are filled after framing, so those in the layout, the title and the page
    // content are all replaced.
    return SandboxReply::html(framed(title, file.readAll())
                                  .replace("{{BASE}}", baseText.toUtf8())
                                  .replace("{{OTHER}}", otherText.toUtf8()));
}

SandboxReply image(const QString& path)
{
    const QString name = plainName(path, kImagePrefix, QStringLiteral(".png"));
    if (name.isEmpty())
        return SandboxReply::fail(404, QStringLiteral("图片不存在"));
    return SandboxReply::png(SandboxCaptcha::picture(name));
}

} // namespace SandboxPages
