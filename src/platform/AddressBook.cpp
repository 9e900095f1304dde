#include "platform/AddressBook.h"

#include "core/LogCategories.h"
#include "platform/ShareSdkDesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

namespace {
std::shared_ptr<AddressBook>& current()
{
    static std::shared_ptr<AddressBook> book = std::make_shared<AddressBook>();
    return book;
}

// A vCard file larger than this is not an address book export this app reads.
constexpr qint64 kMaxVCardBytes = 8 * 1024 * 1024;

// A vCard value with its escapes ("\,", "\;", "\n", "\\") replaced.
QString unescapedValue(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == u'\\' && i + 1 < value.size()) {
            const QChar next = value.at(++i);
            out += (next == u'n' || next == u'N') ? QChar(u'\n') : next;
        } else {
            out += c;
        }
    }
    return out;
}

// The parts of a structured value split at unescaped ";".
QStringList structuredParts(const QString& value)
{
    QStringList parts;
    QString part;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == u'\\' && i + 1 < value.size()) {
            part += c;
            part += value.at(++i);
        } else if (c == u';') {
            parts << unescapedValue(part);
            part.clear();
        } else {
            part += c;
        }
    }
    parts << unescapedValue(part);
    return parts;
}

QString quotedPrintableDecoded(const QString& value)
{
    QByteArray out;
    const QByteArray in = value.toLatin1();
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in.at(i) == '=' && i + 2 < in.size()) {
            bool ok = false;
            const int byte = in.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                out += char(byte);
                i += 2;
                continue;
            }
        }
        out += in.at(i);
    }
    return QString::fromUtf8(out);
}
} // namespace

AddressBook::Authorization AddressBook::authorization() const
{
    return m_authorization;
}

QList<AddressBookPerson> AddressBook::people() const
{
    return m_authorization == Authorization::Authorized ? m_people : QList<AddressBookPerson>{};
}

void AddressBook::requestAccess(QObject* context, Answer answer)
{
    QPointer<QObject> guard(context);
    const QStringList files = vCardFiles();
    QStringList options;
    for (const QString& file : files)
        options << QFileInfo(file).fileName();
    options << QStringLiteral("不允许");
    const QString message = files.isEmpty()
                                ? QStringLiteral("没有找到通讯录文件（.vcf）。可把导出的通讯录放在主目录、文稿或下载文件夹中。")
                                : QStringLiteral("“雅洛”想访问您的通讯录：请选择一个通讯录文件（.vcf）");
    DesktopChooser::show(QStringLiteral("访问通讯录"), message, options,
                         [this, files, guard, answer = std::move(answer)](int index) {
        bool granted = false;
        if (index >= 0 && index < files.size()) {
            QFile file(files.at(index));
            if (file.size() <= kMaxVCardBytes && file.open(QIODevice::ReadOnly)) {
                m_people = readVCards(file.read(kMaxVCardBytes));
                granted = true;
            } else {
                qCInfo(lcDevice) << "address book: the chosen file could not be read";
            }
        }
        m_authorization = granted ? Authorization::Authorized : Authorization::Denied;
        if (!granted)
            m_people.clear();
        // The chooser answers from a tap; the caller hears it on a later turn.
        QTimer::singleShot(0, [guard, answer, granted] {
            if (guard && answer)
                answer(granted);
        });
    });
}

AddressBook* AddressBook::shared()
{
    return current().get();
}

void AddressBook::setShared(std::shared_ptr<AddressBook> book)
{
    current() = book ? std::move(book) : std::make_shared<AddressBook>();
}

QList<AddressBookPerson> AddressBook::readVCards(const QByteArray& bytes)
{
    // Unfold: a line starting with a space or tab continues the previous one.
    QStringList lines;
    const QString text = QString::fromUtf8(bytes);
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if ((line.startsWith(u' ') || line.startsWith(u'\t')) && !lines.isEmpty())
            lines.last() += line.mid(1);
        else if (!lines.isEmpty() && lines.last().endsWith(u'=') && lines.last().contains(QLatin1String("QUOTED-PRINTABLE"), Qt::CaseInsensitive))
            lines.last() = lines.last().chopped(1) + line; // quoted-printable soft break
        else
            lines << line;
    }

    QList<AddressBookPerson> people;
    AddressBookPerson person;
    bool inCard = false;
    QString formattedName;
    bool hasNameProperty = false;
    auto finish = [&] {
        if (!inCard)
            return;
        // A card without "N" (allowed in 4.0) is named by "FN"; an empty "N" (a company's card)
        // stays without a name.
        if (!hasNameProperty)
            person.firstName = formattedName;
        hasNameProperty = false;
        people << person;
        person = {};
        formattedName.clear();
        inCard = false;
    };
    for (const QString& line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(u':');
        if (colon <= 0)
            continue;
        const QString head = line.left(colon);
        QString value = line.mid(colon + 1);
        QStringList params = head.split(u';');
        QString name = params.takeFirst().trimmed().toUpper();
        // Grouped properties ("item1.TEL").
        if (const qsizetype dot = name.lastIndexOf(u'.'); dot >= 0)
            name = name.mid(dot + 1);
        if (params.join(u';').contains(QLatin1String("QUOTED-PRINTABLE"), Qt::CaseInsensitive))
            value = quotedPrintableDecoded(value);
        if (name == u"BEGIN" && value.trimmed().compare(u"VCARD", Qt::CaseInsensitive) == 0) {
            finish();
            inCard = true;
        } else if (name == u"END") {
            finish();
        } else if (!inCard) {
            continue;
        } else if (name == u"N") {
            hasNameProperty = true;
            const QStringList parts = structuredParts(value);
            person.lastName = parts.value(0).trimmed();
            person.firstName = parts.value(1).trimmed();
            person.middleName = parts.value(2).trimmed();
        } else if (name == u"FN") {
            formattedName = unescapedValue(value).trimmed();
        } else if (name == u"TEL") {
            QString phone = value.trimmed();
            if (phone.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
                phone = phone.mid(4);
            person.phones << phone;
        }
    }
    finish();
    return people;
}

QStringList AddressBook::vCardFiles(int limit)
{
    QStringList folders;
    const QString fromEnvironment = qEnvironmentVariable("YARROWLET_CONTACTS");
    if (!fromEnvironment.isEmpty())
        folders << fromEnvironment;
    folders << QStandardPaths::writableLocation(QStandardPaths::HomeLocation)
            << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
            << QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)
            << QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QFileInfoList found;
    QStringList seen;
    for (const QString& folder : std::as_const(folders)) {
        if (folder.isEmpty())
            continue;
        const QFileInfoList entries = QDir(folder).entryInfoList({QStringLiteral("*.vcf"), QStringLiteral("*.VCF")},
                                                                 QDir::Files | QDir::Readable, QDir::Time);
        for (const QFileInfo& entry : entries) {
            if (!seen.contains(entry.canonicalFilePath())) {
                seen << entry.canonicalFilePath();
                found << entry;
            }
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() > b.lastModified();
    });
    QStringList files;
    for (const QFileInfo& entry : std::as_const(found)) {
        if (files.size() >= limit)
            break;
        files << entry.absoluteFilePath();
    }
    return files;
}
