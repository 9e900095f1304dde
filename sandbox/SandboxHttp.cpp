/*
 * Parses request parameters and builds the replies the sandbox sends back. SandboxRequest looks
 * parameters up by scanning its ordered pair list. The SandboxReply factories set the status,
 * content type and body; ok and fail go through envelope, which in turn goes through json.
 * SandboxForm turns urlencoded and multipart bodies into that same pair list, and multipart bodies
 * can also yield files.
 */
#include "SandboxHttp.h"

#include <QJsonDocument>

// A linear scan over the pairs, so this is true even when the key was sent with no value.
bool SandboxRequest::has(const QString& key) const
{
    for (const auto& pair : params) {
        if (pair.first == key)
            return true;
    }
    return false;
}

// The loop never stops early, so later pairs overwrite earlier ones: "a=1&a=2" gives "2". A key
// that was sent with a null value comes back empty, so only a key that was never sent yields a
// null QString.
QString SandboxRequest::value(const QString& key) const
{
    QString found;
    for (const auto& pair : params) {
        if (pair.first == key)
            found = pair.second.isNull() ? QStringLiteral("") : pair.second;
    }
    return found;
}

SandboxReply SandboxReply::json(const QJsonObject& object, int status)
{
    SandboxReply reply;
    reply.status = status;
    reply.contentType = "application/json";
    reply.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return reply;
}

SandboxReply SandboxReply::envelope(int code, const QString& message, const QJsonValue& data)
{
    // Null or undefined data is replaced by an empty object, so "data" is always an object or the
    // value the caller passed in.
    return json(QJsonObject{{QStringLiteral("code"), code},
                            {QStringLiteral("message"), message},
                            {QStringLiteral("data"), data.isNull() || data.isUndefined()
                                                         ? QJsonValue(QJsonObject())
                                                         : data}});
}

// Code 0 is the success code. Callers that pass nothing get an empty object as data.
SandboxReply SandboxReply::ok(const QJsonValue& data, const QString& message)
{
    return envelope(0, message, data);
}

SandboxReply SandboxReply::fail(int code, const QString& message)
{
    return envelope(code, message);
}

SandboxReply SandboxReply::html(const QByteArray& page, int status)
{
    SandboxReply reply;
    reply.status = status;
    reply.contentType = "text/html; charset=utf-8";
    reply.body = page;
    return reply;
}

// The status keeps its default of 200.
SandboxReply SandboxReply::png(const QByteArray& data)
{
    SandboxReply reply;
    reply.contentType = "image/png";
    reply.body = data;
    return reply;
}

namespace SandboxForm {

namespace {
QString decodeComponent(QByteArray text)
{
    // '+' is turned into a blank before percent decoding, so a bare '+' reads as a blank while
    // "%2B" still decodes to '+'.
    text.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text));
}

// The value of a header parameter such as boundary=... or name="...".
QByteArray headerParameter(const QByteArray& header, const QByteArray& key)
{
    // For "multipart/form-data; boundary=xyz", the first piece has no '=' and is skipped. The name
    // is compared after lowercasing, so `key` must be passed in lowercase. A piece that starts
    // with '=' is skipped too.
    const QList<QByteArray> pieces = header.split(';');
    for (const QByteArray& raw : pieces) {
        const QByteArray piece = raw.trimmed();
        const int eq = piece.indexOf('=');
        if (eq <= 0 || piece.left(eq).trimmed().toLower() != key)
            continue;
        QByteArray value = piece.mid(eq + 1).trimmed();
        // Quotes are stripped only when the value both starts and ends with one: name="a" gives a.
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        return value;
    }
    return QByteArray();
}
} // namespace

QList<QPair<QString, QString>> decode(const QByteArray& encoded)
{
    QList<QPair<QString, QString>> pairs;
    const QList<QByteArray> parts = encoded.split('&');
    for (const QByteArray& part : parts) {
        // Empty pieces, such as the one in "a=1&&b=2" or after a trailing '&', add no pair.
        if (part.isEmpty())
            continue;
        const int eq = part.indexOf('=');
        const QByteArray key = eq < 0 ? part : part.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : part.mid(eq + 1);
        QString decodedValue = decodeComponent(value);
        // A key with no '=' or with an empty value decodes to a null string. Forcing it to "" lets
        // value() and has() treat the key as sent.
        if (decodedValue.isNull())
            decodedValue = QStringLiteral("");
        pairs.append({decodeComponent(key), decodedValue});
    }
    return pairs;
}

bool decodeMultipart(const QByteArray& contentType, const QByteArray& body,
                     QList<QPair<QString, QString>>* params, QList<SandboxFile>* files)
{
    if (!contentType.trimmed().toLower().startsWith("multipart/form-data"))
        return false;
    const QByteArray boundary = headerParameter(contentType, "boundary");
    if (boundary.isEmpty())
        return false;
    // Parts are separated by "--" plus the boundary. A separator that is directly followed by "--"
    // closes the body.
    const QByteArray delimiter = "--" + boundary;
    int pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            break; // closing delimiter
        if (body.mid(pos, 2) == "\r\n")
            pos += 2;
        const int headersEnd = body.indexOf("\r\n\r\n", pos);
        if (headersEnd < 0)
            break;
        // A part's content ends at the CRLF that comes before the next delimiter, so that CRLF is
        // not part of the content. With no further delimiter the loop stops, and what was gathered
        // so far is kept.
        const int next = body.indexOf("\r\n" + delimiter, headersEnd + 4);
        if (next < 0)
            break;
        const QByteArray headerBlock = body.mid(pos, headersEnd - pos);
        const QByteArray content = body.mid(headersEnd + 4, next - headersEnd - 4);
        QByteArray disposition;
        QByteArray partType;
        // Header lines are split at '\n', and trimmed() removes the trailing '\r'. Lines without a
        // colon, or that start with one, are ignored.
        for (const QByteArray& line : headerBlock.split('\n')) {
            const int colon = line.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-disposition")
                disposition = value;
            else if (name == "content-type")
                partType = value;
        }
        const QString fieldName = QString::fromUtf8(headerParameter(disposition, "name"));
        // Whether the disposition contains "filename=" decides between file and field, so even
        // filename="" makes the part a file.
        if (disposition.contains("filename=")) {
            files->append({fieldName, QString::fromUtf8(headerParameter(disposition, "filename")),
                           partType, content});
        } else {
            params->append({fieldName, QString::fromUtf8(content)});
        }
        // next + 2 skips the CRLF and lands exactly on the delimiter, which the top of the loop
        // then steps over.
        pos = next + 2;
    }
    // Returns true as soon as the content type and boundary are valid, even if no part could be
    // parsed.
    return true;
}

} // namespace SandboxForm
