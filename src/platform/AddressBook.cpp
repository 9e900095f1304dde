/*
 * Implements the desktop address book. Access is granted by picking a vCard file from a chooser;
 * that file's people are parsed on the thread pool and handed back on the main thread. Adding a
 * person asks through the same chooser and writes one new vCard file. Parsing goes from raw bytes
 * through forEachLogicalLine, which rejoins continued lines, to readVCards, which keeps only
 * BEGIN, END, N, FN and TEL. m_authorization and m_people are written only inside the settle
 * callbacks, which always run on the main thread. Those callbacks hold a weak_ptr and do nothing
 * once the instance is gone.
 */
#include "platform/AddressBook.h"

#include "core/LogCategories.h"
#include "platform/ShareSdkDesktop.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>

#include <cctype>

namespace {
// A function-local static, so the instance is made on first use; returning the pointer by
// reference lets setShared swap it in place.
std::shared_ptr<AddressBook>& current()
{
    static std::shared_ptr<AddressBook> book = std::make_shared<AddressBook>();
    return book;
}

// A vCard value with its escapes ("\,", "\;", "\n", "\\") replaced.
QString unescapedValue(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash takes the next character as it is, except "n"/"N", which becomes a line
        // break: "a\,b" gives "a,b". A lone backslash at the very end has no next character and is
        // kept.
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
        // An escaped pair is copied still escaped, so "\;" does not split; each part is unescaped
        // only when it is closed. "Doe;John;;;" gives five parts "Doe", "John" and three empty
        // ones, and an empty value gives one empty part.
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

// "=XY" becomes the byte XY; a "=" not followed by two hexadecimal digits stays as it is.
QByteArray quotedPrintableDecoded(QByteArrayView in)
{
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        // Both digits must exist and be hexadecimal, in either case: "=41" and "=4a" decode, while
        // "=4" at the end or "=G1" is copied byte by byte.
        if (in.at(i) == '=' && i + 2 < in.size() && std::isxdigit(uchar(in.at(i + 1)))
            && std::isxdigit(uchar(in.at(i + 2)))) {
            // A hexadecimal digit's value: a letter's case bit set makes "A" and "a" alike.
            auto nibble = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
            out += char(nibble(in.at(i + 1)) * 16 + nibble(in.at(i + 2)));
            i += 2;
            continue;
        }
        out += in.at(i);
    }
    return out;
}

// Whether a property's parameters (its head after the name) name quoted-printable.
bool isQuotedPrintable(QByteArrayView head)
{
    const qsizetype semicolon = head.indexOf(';');
    if (semicolon < 0)
        return false;
    // Only the text from the first ";" is searched, so the property name itself never matches.
    // Upper-casing makes the test case-insensitive, and a plain substring test accepts both
    // "ENCODING=QUOTED-PRINTABLE" and a bare "QUOTED-PRINTABLE" parameter.
    return head.sliced(semicolon).toByteArray().toUpper().contains("QUOTED-PRINTABLE");
}

// The vCard text's logical lines, one call per line: folded lines (a line starting with a space
// or tab) and quoted-printable soft line breaks (a value ending with "=") are joined. Each line
// is appended to the one it continues, and the colon that ends a property's head is searched for
// only in what was appended, so the whole text is read in linear time.
template <typename Visit>
void forEachLogicalLine(const QByteArray& text, Visit visit)
{
    QByteArray line;
    bool started = false;
    qsizetype colon = -1;     // where the head ends in `line`, once seen
    bool quoted = false;      // the property's value is quoted-printable
    auto append = [&](QByteArrayView part) {
        const qsizetype from = line.size();
        line += part;
        if (colon < 0) {
            const qsizetype at = QByteArrayView(line).sliced(from).indexOf(':');
            if (at >= 0) {
                colon = from + at;
                // The encoding is decided once, when the head's colon is first seen, and then
                // holds for every later continuation of this line.
                quoted = isQuotedPrintable(QByteArrayView(line).first(colon));
            }
        }
    };
    auto flush = [&] {
        // A line that never had a colon is still visited, with colon -1; readVCards skips it.
        if (started)
            visit(line, colon);
        line.clear();
        colon = -1;
        quoted = false;
        started = false;
    };
    qsizetype at = 0;
    // "<=" visits the text after the last "\n" even when it is empty. An empty final line has no
    // colon, so it is dropped later.
    while (at <= text.size()) {
        qsizetype end = text.indexOf('\n', at);
        if (end < 0)
            end = text.size();
        QByteArrayView physical(text.constData() + at, end - at);
        // CRLF line ends are reduced to the line's content.
        if (physical.endsWith('\r'))
            physical.chop(1);
        // A fold removes exactly one leading space or tab, so "FN:Jo\r\n hn" joins to "FN:John".
        if (started && (physical.startsWith(' ') || physical.startsWith('\t'))) {
            append(physical.sliced(1));
        } else if (started && quoted && line.endsWith('=')) {
            line.chop(1); // a soft line break
            append(physical);
        } else {
            // Any other line ends the logical line before it, so that line is visited before the
            // new one starts.
            flush();
            started = true;
            append(physical);
        }
        at = end + 1;
    }
    flush();
}
} // namespace

AddressBook::Authorization AddressBook::authorization() const
{
    return m_authorization;
}

QList<AddressBookPerson> AddressBook::people() const
{
    // People are shown only while access is granted; a later refusal hides them even where
    // m_people still holds some.
    return m_authorization == Authorization::Authorized ? m_people : QList<AddressBookPerson>{};
}

void AddressBook::requestAccess(QObject* context, Answer answer)
{
    // The guard only decides whether the answer is called; the book's state is updated even after
    // the context is gone.
    QPointer<QObject> guard(context);
    const QStringList files = vCardFiles();
    QStringList options;
    for (const QString& file : files)
        options << QFileInfo(file).fileName();
    // The refusal option comes last, at index files.size(), so it and any negative index fall into
    // the declined branch below.
    options << QStringLiteral("不允许");
    const QString message = files.isEmpty()
                                ? QStringLiteral("没有找到通讯录文件（.vcf）。可把导出的通讯录放在主目录、文稿或下载文件夹中。")
                                : QStringLiteral("“雅洛”想访问您的通讯录：请选择一个通讯录文件（.vcf）");
    // weak_from_this needs the book to be owned by a shared_ptr, as the one made in current() is.
    // The callbacks then skip the update when the book was destroyed before the chooser answered.
    const std::weak_ptr<AddressBook> self = weak_from_this();
    DesktopChooser::show(QStringLiteral("访问通讯录"), message, options,
                         [self, files, guard, answer = std::move(answer)](int index) {
        // The only place requestAccess changes the state, replacing the people wholesale: a
        // refusal leaves an empty list.
        auto settle = [self, guard, answer](bool granted, QList<AddressBookPerson> people) {
            const std::shared_ptr<AddressBook> book = self.lock();
            if (!book)
                return;
            book->m_authorization = granted ? Authorization::Authorized : Authorization::Denied;
            book->m_people = std::move(people);
            if (guard && answer)
                answer(granted);
        };
        if (index < 0 || index >= files.size()) {
            // Declined: the caller hears it on a later turn, as the chooser answers from a tap.
            QTimer::singleShot(0, qApp, [settle] { settle(false, {}); });
            return;
        }
        // A large file takes a while to read: the window stays responsive meanwhile, and the
        // people are handed over on the main thread.
        const QString path = files.at(index);
        // The job copies the path and settle, and it never touches the book; only the queued call
        // below reaches it.
        QThreadPool::globalInstance()->start([path, settle] {
            std::optional<QList<AddressBookPerson>> people = readVCardFile(path);
            if (!people)
                qCInfo(lcDevice) << "address book: the chosen file could not be read";
            // A file that opens but holds no cards still grants access, with no people; only an
            // unreadable or oversized file refuses.
            const bool granted = people.has_value();
            // Queued to qApp, so settle and the answer run on the main thread whatever pool thread
            // read the file.
            QMetaObject::invokeMethod(qApp, [settle, granted, people = people.value_or(QList<AddressBookPerson>())] {
                settle(granted, people);
            }, Qt::QueuedConnection);
        });
    });
}

void AddressBook::requestAccessToAdd(QObject* context, Answer answer)
{
    QPointer<QObject> guard(context);
    const std::weak_ptr<AddressBook> self = weak_from_this();
    auto settle = [self, guard, answer = std::move(answer)](bool granted) {
        const std::shared_ptr<AddressBook> book = self.lock();
        if (!book)
            return;
        // A refusal here also drops the people read from an earlier granted file.
        if (!granted)
            book->m_people.clear();
        book->m_authorization = granted ? Authorization::Authorized : Authorization::Denied;
        if (guard && answer)
            answer(granted);
    };
    // Already granted: no chooser is shown, yet the answer still comes on a later turn, as the
    // header promises.
    if (m_authorization == Authorization::Authorized) {
        QTimer::singleShot(0, qApp, [settle] { settle(true); });
        return;
    }
    DesktopChooser::show(QStringLiteral("访问通讯录"),
                         QStringLiteral("“雅洛”想访问您的通讯录：新联系人将存入 %1").arg(QDir::toNativeSeparators(vCardFolder())),
                         {QStringLiteral("好"), QStringLiteral("不允许")}, [settle](int index) {
        // Index 0 is the first option, the agreement; any other index, a negative one included,
        // refuses.
        QTimer::singleShot(0, qApp, [settle, index] { settle(index == 0); });
    });
}

namespace {
// A vCard value with "\\", ";", "," and line breaks escaped.
QString escapedValue(const QString& value)
{
    QString out;
    out.reserve(value.size());
    // "a;b" becomes "a\;b", and a line break becomes the two characters "\n". A "\r" is dropped,
    // so CRLF yields one "\n".
    for (const QChar c : value) {
        if (c == u'\\' || c == u';' || c == u',')
            out += u'\\';
        if (c == u'\n') {
            out += QLatin1String("\\n");
            continue;
        }
        if (c == u'\r')
            continue;
        out += c;
    }
    return out;
}
} // namespace

QByteArray AddressBook::vCardOf(const AddressBookPerson& person)
{
    // The parts are joined with no separator: last "Li" and first "Wei" give "LiWei".
    const QString formatted = QStringList{person.lastName, person.middleName, person.firstName}.join(QString());
    QString text = QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\n");
    // N is family;given;additional in that order, the order readVCards reads back into lastName,
    // firstName and middleName.
    text += QStringLiteral("N:%1;%2;%3;;\r\n")
                .arg(escapedValue(person.lastName), escapedValue(person.firstName), escapedValue(person.middleName));
    text += QStringLiteral("FN:%1\r\n").arg(escapedValue(formatted));
    for (const QString& phone : person.phones)
        text += QStringLiteral("TEL;TYPE=CELL:%1\r\n").arg(escapedValue(phone));
    text += QStringLiteral("END:VCARD\r\n");
    return text.toUtf8();
}

QString AddressBook::vCardFolder()
{
    // Used as it is when set and not empty, with no check on the path.
    const QString fromEnvironment = qEnvironmentVariable("YARROWLET_CONTACTS");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Contacts");
}

bool AddressBook::addPerson(const AddressBookPerson& person)
{
    const QString folder = vCardFolder();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return false;
    // A name of our own, never one made from the person's name: nothing typed reaches the path.
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmsszzz"));
    QString path;
    // The loop stops at the first candidate with no file, trying the bare stamp and then "-1" up
    // to "-999".
    for (int n = 0; n < 1000; ++n) {
        path = QStringLiteral("%1/contact-%2%3.vcf").arg(folder, stamp, n ? QStringLiteral("-%1").arg(n) : QString());
        if (!QFileInfo::exists(path))
            break;
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // save leaves no partial file at the path.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The file is made readable and writable only by its owner.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray card = vCardOf(person);
    // Flushed here, where a failure is seen (commit() would move a short file into place).
    if (file.write(card) != card.size() || !file.flush()) {
        file.cancelWriting();
        qCInfo(lcDevice) << "address book: the new contact could not be saved";
        return false;
    }
    return file.commit();
}

AddressBook* AddressBook::shared()
{
    return current().get();
}

void AddressBook::setShared(std::shared_ptr<AddressBook> book)
{
    // Passing nullptr installs a fresh default book, which starts NotDetermined with no people.
    current() = book ? std::move(book) : std::make_shared<AddressBook>();
}

QList<AddressBookPerson> AddressBook::readVCards(const QByteArray& bytes)
{
    QList<AddressBookPerson> people;
    AddressBookPerson person;
    bool inCard = false;
    QString formattedName;
    bool hasNameProperty = false;
    // finish() does nothing outside a card. It is called on END, on a new BEGIN:VCARD and at the
    // end of the text, so a card left open is still kept.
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
    forEachLogicalLine(bytes, [&](const QByteArray& line, qsizetype colon) {
        // A line with no colon (-1) or an empty head (0) carries no property.
        if (colon <= 0)
            return;
        const QByteArrayView head = QByteArrayView(line).first(colon);
        const QByteArrayView rawValue = QByteArrayView(line).sliced(colon + 1);
        const qsizetype semicolon = head.indexOf(';');
        // The name is what precedes the first ";", trimmed and upper-cased, so "tel;type=cell"
        // reads as TEL.
        QString name = QString::fromUtf8(semicolon < 0 ? head : head.first(semicolon)).trimmed().toUpper();
        // Grouped properties ("item1.TEL").
        if (const qsizetype dot = name.lastIndexOf(u'.'); dot >= 0)
            name = name.mid(dot + 1);
        // Other properties are skipped before any decoding work.
        if (name != u"BEGIN" && name != u"END" && name != u"N" && name != u"FN" && name != u"TEL")
            return;
        // Quoted-printable bytes are decoded first and then read as UTF-8, so "=C3=A9" gives one
        // "é".
        const QString value = isQuotedPrintable(head) ? QString::fromUtf8(quotedPrintableDecoded(rawValue))
                                                      : QString::fromUtf8(rawValue);
        if (name == u"BEGIN") {
            // Only BEGIN:VCARD opens a card, in any case. It first closes a card still open, so a
            // missing END does not merge two cards.
            if (value.trimmed().compare(u"VCARD", Qt::CaseInsensitive) == 0) {
                finish();
                inCard = true;
            }
        } else if (name == u"END") {
            // Any END closes the open card, whatever it names.
            finish();
        } else if (!inCard) {
            return;
        } else if (name == u"N") {
            hasNameProperty = true;
            // Missing parts read as empty strings through value(), so "N:Doe" gives only a last
            // name.
            const QStringList parts = structuredParts(value);
            person.lastName = parts.value(0).trimmed();
            person.firstName = parts.value(1).trimmed();
            person.middleName = parts.value(2).trimmed();
        } else if (name == u"FN") {
            // FN is not structured, so only its escapes are undone and a ";" in it stays.
            formattedName = unescapedValue(value).trimmed();
        } else {
            // The "tel:" URI prefix of the 4.0 form is removed. Other text is kept as written,
            // escapes included.
            QString phone = value.trimmed();
            if (phone.startsWith(QLatin1String("tel:"), Qt::CaseInsensitive))
                phone = phone.mid(4);
            person.phones << phone;
        }
    });
    finish();
    return people;
}

std::optional<QList<AddressBookPerson>> AddressBook::readVCardFile(const QString& path)
{
    QFile file(path);
    // The size is checked before opening: a file with no size opens with an error, and a file over
    // the limit is refused unread.
    if (file.size() > kMaxVCardBytes || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The read is capped again, in case the file grew between the size check and the read.
    return readVCards(file.read(kMaxVCardBytes));
}

QStringList AddressBook::vCardFiles(int limit)
{
    QStringList folders;
    folders << vCardFolder()
            << QStandardPaths::writableLocation(QStandardPaths::HomeLocation)
            << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
            << QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)
            << QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    QFileInfoList found;
    QStringList seen;
    for (const QString& folder : std::as_const(folders)) {
        // A location the system does not provide comes back empty and is skipped.
        if (folder.isEmpty())
            continue;
        // Both patterns are listed for file systems that match names case-sensitively.
        const QFileInfoList entries = QDir(folder).entryInfoList({QStringLiteral("*.vcf"), QStringLiteral("*.VCF")},
                                                                 QDir::Files | QDir::Readable, QDir::Time);
        for (const QFileInfo& entry : entries) {
            // Canonical paths make a folder listed twice, or a file reached through a link, count
            // once.
            if (!seen.contains(entry.canonicalFilePath())) {
                seen << entry.canonicalFilePath();
                found << entry;
            }
        }
    }
    // The stable sort orders all folders together, newest first; files with equal times keep the
    // folder order above.
    std::stable_sort(found.begin(), found.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() > b.lastModified();
    });
    QStringList files;
    for (const QFileInfo& entry : std::as_const(found)) {
        // A limit of zero or less returns no files.
        if (files.size() >= limit)
            break;
        files << entry.absoluteFilePath();
    }
    return files;
}
