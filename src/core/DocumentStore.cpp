// The document store: dictionaries kept as XML property lists in the documents folder.
#include "core/Interface.h"

#include "core/AppPaths.h"
#include "core/LogCategories.h"

#include <QDebug>
#include <QCoreApplication>
#include <QHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>

#include <plist/plist.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include <sys/stat.h>
#include <time.h>

namespace {
struct PlistDeleter
{
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

// A document name is one plain file name: no folders, no way out of the documents folder.
bool isAcceptableName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1String(".."))
           && !name.contains(QChar(u'\0'));
}

// Arrays and dictionaries nest at most this deep in a document. The service's answers nest a
// handful of levels; a file nested far deeper is damaged, and reading one (libplist frees its
// tree recursively) could exhaust the stack.
constexpr int kMaxNesting = 64;

// Building the property list of a document. Null members and elements are dropped (a property
// list has no null). A text or key holding a NUL character cannot be kept whole in a property
// list (libplist takes C strings), so it refuses the whole document, as does nesting deeper
// than kMaxNesting.
struct PlistWriter
{
    bool refused = false;

    plist_t convert(const QJsonValue& value, int depth = 0)
    {
        switch (value.type()) {
        case QJsonValue::Object: {
            if (!enter(depth))
                return nullptr;
            plist_t dict = plist_new_dict();
            const QJsonObject object = value.toObject();
            for (auto it = object.constBegin(); it != object.constEnd() && !refused; ++it) {
                if (!acceptText(it.key()))
                    break;
                if (plist_t item = convert(it.value(), depth + 1))
                    plist_dict_set_item(dict, it.key().toUtf8().constData(), item);
            }
            return dict;
        }
        case QJsonValue::Array: {
            if (!enter(depth))
                return nullptr;
            plist_t array = plist_new_array();
            for (const QJsonValue& element : value.toArray()) {
                if (refused)
                    break;
                if (plist_t item = convert(element, depth + 1))
                    plist_array_append_item(array, item);
            }
            return array;
        }
        case QJsonValue::String:
            if (!acceptText(value.toString()))
                return nullptr;
            return plist_new_string(value.toString().toUtf8().constData());
        case QJsonValue::Bool:
            return plist_new_bool(value.toBool() ? 1 : 0);
        case QJsonValue::Double: {
            const double number = value.toDouble();
            if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 9.0e15)
                return plist_new_uint(static_cast<uint64_t>(static_cast<int64_t>(number)));
            return plist_new_real(number);
        }
        case QJsonValue::Null:
        case QJsonValue::Undefined:
            return nullptr;
        }
        return nullptr;
    }

private:
    bool enter(int depth)
    {
        if (depth >= kMaxNesting)
            refused = true;
        return !refused;
    }
    bool acceptText(const QString& text)
    {
        if (text.contains(QChar(u'\0')))
            refused = true;
        return !refused;
    }
};

QString takeString(char* text)
{
    const QString result = text ? QString::fromUtf8(text) : QString();
    std::free(text);
    return result;
}

// How deep arrays and dictionaries nest in a property-list text (comments and CDATA sections
// skipped), looked at before libplist builds the tree. Over-counting on odd input only makes
// a document absent.
int nestingDepth(const QByteArray& xml)
{
    const QByteArrayView text(xml);
    int depth = 0;
    int deepest = 0;
    qsizetype at = 0;
    while ((at = text.indexOf('<', at)) >= 0) {
        const QByteArrayView rest = text.sliced(at);
        if (rest.startsWith("<!--") || rest.startsWith("<![CDATA[")) {
            at = text.indexOf(rest.startsWith("<!--") ? QByteArrayView("-->") : QByteArrayView("]]>"), at);
            if (at < 0)
                break;
            continue;
        }
        const bool closing = rest.startsWith("</");
        const QByteArrayView name = rest.sliced(closing ? 2 : 1);
        const qsizetype end = text.indexOf('>', at);
        if (end < 0)
            break;
        if (name.startsWith("array") || name.startsWith("dict")) {
            if (closing)
                --depth;
            else if (text.at(end - 1) != '/')
                deepest = std::max(deepest, ++depth);
        }
        at = end + 1;
    }
    return deepest;
}

// Reading a parsed document back. Texts are taken with their stored length and a text that
// holds a NUL marks the document damaged (libplist's own text getter aborts on one).
struct PlistReader
{
    bool damaged = false;

    QJsonValue convert(plist_t node, int depth = 0)
    {
        switch (plist_get_node_type(node)) {
        case PLIST_DICT: {
            if (depth >= kMaxNesting) {
                damaged = true;
                return QJsonValue::Undefined;
            }
            QJsonObject object;
            plist_dict_iter iter = nullptr;
            plist_dict_new_iter(node, &iter);
            for (;;) {
                char* key = nullptr;
                plist_t item = nullptr;
                plist_dict_next_item(node, iter, &key, &item);
                if (!item) {
                    std::free(key);
                    break;
                }
                const QString name = takeString(key);
                const QJsonValue converted = convert(item, depth + 1);
                if (!converted.isUndefined())
                    object.insert(name, converted);
            }
            std::free(iter);
            return object;
        }
        case PLIST_ARRAY: {
            if (depth >= kMaxNesting) {
                damaged = true;
                return QJsonValue::Undefined;
            }
            QJsonArray array;
            const uint32_t size = plist_array_get_size(node);
            for (uint32_t i = 0; i < size; ++i) {
                const QJsonValue converted = convert(plist_array_get_item(node, i), depth + 1);
                if (!converted.isUndefined())
                    array.append(converted);
            }
            return array;
        }
        case PLIST_STRING: {
            uint64_t length = 0;
            const char* text = plist_get_string_ptr(node, &length);
            if (!text || std::strlen(text) != length) {
                damaged = true;
                return QJsonValue::Undefined;
            }
            return QString::fromUtf8(text, qsizetype(length));
        }
        case PLIST_BOOLEAN: {
            uint8_t flag = 0;
            plist_get_bool_val(node, &flag);
            return bool(flag);
        }
        case PLIST_UINT: {
            uint64_t number = 0;
            plist_get_uint_val(node, &number);
            return double(static_cast<int64_t>(number));
        }
        case PLIST_REAL: {
            double number = 0;
            plist_get_real_val(node, &number);
            return number;
        }
        case PLIST_DATA: {
            char* bytes = nullptr;
            uint64_t length = 0;
            plist_get_data_val(node, &bytes, &length);
            const QByteArray data(bytes, qsizetype(length));
            std::free(bytes);
            return QString::fromLatin1(data.toBase64());
        }
        case PLIST_DATE: {
            int32_t seconds = 0;
            int32_t micros = 0;
            plist_get_date_val(node, &seconds, &micros);
            // Property-list dates count from 2001-01-01 UTC.
            const QDateTime date = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC)
                                       .addMSecs(qint64(seconds) * 1000 + micros / 1000);
            return date.toString(Qt::ISODateWithMs);
        }
        default:
            return QJsonValue::Undefined;
        }
    }
};

// Documents already read, kept as read while their file stays the same: the launch reads the
// channel lists in several places and the member's document is read on every access, and
// each read would otherwise open, parse and convert the file again. A file is the same while
// its device, inode, size and modification and change times are (and its modification is
// not so recent that another could share its time); the store's own writes and deletions
// forget it at once. Only small documents are kept (the configuration, which can
// be megabytes, is read once and held as its record). Used from the main thread only.
struct FileStamp
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    static std::optional<FileStamp> of(const struct stat& st)
    {
        return FileStamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    }
    bool operator==(const FileStamp& o) const
    {
        return device == o.device && inode == o.inode && size == o.size
               && modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec
               && changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

struct KeptDocument
{
    FileStamp stamp;
    std::optional<QJsonObject> document;
};

constexpr off_t kMaxKeptBytes = 256 * 1024;
constexpr qsizetype kMaxKeptDocuments = 32;

QHash<QString, KeptDocument>& keptDocuments()
{
    static QHash<QString, KeptDocument> kept;
    return kept;
}

std::optional<FileStamp> stampOfPath(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return FileStamp::of(st);
}

std::optional<FileStamp> stampOfOpenFile(const QFile& file)
{
    struct stat st {};
    if (::fstat(file.handle(), &st) != 0)
        return std::nullopt;
    return FileStamp::of(st);
}

// A file modified this recently may be modified again within the same tick of the file
// system's clock, leaving its stamp as it was: it is read again next time rather than kept.
constexpr time_t kSettledSeconds = 2;

bool settled(const FileStamp& stamp)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec - stamp.modified.tv_sec > kSettledSeconds;
}

void keep(const QString& path, const std::optional<FileStamp>& stamp,
          const std::optional<QJsonObject>& document)
{
    QHash<QString, KeptDocument>& kept = keptDocuments();
    if (!stamp || stamp->size > kMaxKeptBytes || !settled(*stamp)) {
        kept.remove(path);
        return;
    }
    if (kept.size() >= kMaxKeptDocuments && !kept.contains(path))
        kept.clear();
    kept.insert(path, KeptDocument{*stamp, document});
}

// A document's bytes read as a dictionary; absent when they are damaged.
std::optional<QJsonObject> parseDocument(const QByteArray& bytes)
{
    // A document is outside input: a damaged one (a NUL byte, nesting no document of ours has,
    // not a property-list dictionary, a text libplist cannot hand back whole) reads as absent.
    if (bytes.isEmpty() || bytes.size() > std::numeric_limits<uint32_t>::max()
        || bytes.contains('\0') || nestingDepth(bytes) > kMaxNesting)
        return std::nullopt;
    plist_t node = nullptr;
    plist_from_xml(bytes.constData(), uint32_t(bytes.size()), &node);
    PlistPtr root(node);
    if (!node || plist_get_node_type(node) != PLIST_DICT)
        return std::nullopt;
    PlistReader reader;
    const QJsonValue document = reader.convert(node);
    if (reader.damaged)
        return std::nullopt;
    return document.toObject();
}
} // namespace

bool Interface::writeFile(const QJsonObject& document, const QString& name)
{
    if (!isAcceptableName(name))
        return false;
    PlistWriter writer;
    PlistPtr root(writer.convert(document));
    if (writer.refused)
        return false;
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(root.get(), &xml, &length);
    if (!xml || length == 0) {
        plist_to_xml_free(xml);
        return false;
    }
    const QByteArray bytes(xml, qsizetype(length));
    plist_to_xml_free(xml);

    keptDocuments().remove(documentsPath(name));
    // Written aside and moved into place: a failed write leaves the older document intact.
    return AppPaths::writePrivateFile(documentsPath(name), bytes);
}

std::optional<QJsonObject> Interface::readFileFromPath(const QString& name)
{
    if (!isAcceptableName(name))
        return std::nullopt;
    const QString path = documentsPath(name);
    const auto kept = keptDocuments().constFind(path);
    if (kept != keptDocuments().constEnd()) {
        const std::optional<FileStamp> now = stampOfPath(path);
        if (now && *now == kept->stamp)
            return kept->document;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        keptDocuments().remove(path);
        return std::nullopt;
    }
    // The stamp of the file as opened: the bytes read are the ones it describes.
    const std::optional<FileStamp> stamp = stampOfOpenFile(file);
    std::optional<QJsonObject> document = parseDocument(file.readAll());
    keep(path, stamp, document);
    return document;
}

void Interface::deleteFileWithFileName(const QString& name)
{
    if (!isAcceptableName(name))
        return;
    keptDocuments().remove(documentsPath(name));
    QFile file(documentsPath(name));
    if (!file.exists()) {
        qCInfo(lcStore).noquote() << "no  have";
        return;
    }
    if (file.remove())
        qCInfo(lcStore).noquote() << "remove file sucess";
    else
        qCInfo(lcStore).noquote() << QStringLiteral("remove file error = %1").arg(file.errorString());
}

QString Interface::documentsPath(const QString& name)
{
    if (!isAcceptableName(name))
        return QString();
    return AppPaths::documents() + QLatin1Char('/') + name;
}

QString Interface::documentsPath()
{
    return AppPaths::documents();
}

QString Interface::bundlePath(const QString& name)
{
    if (!isAcceptableName(name))
        return QString();
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}
