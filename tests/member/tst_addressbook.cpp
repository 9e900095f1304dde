// The address book: the vCard reader (its cost and its joins), the desktop stand-in (the file
// read off the main thread, new people written as vCard files), and the helper's name lookup
// and the new-contact editor.
#include "AddressBookFake.h"
#include "Recorded.h"
#include "TestSupport.h"
#include "VCardSamples.h"

#include "member/AddressBookHelper.h"
#include "member/NewPersonViewController.h"
#include "platform/ShareSdkDesktop.h"
#include "ui/BaseNavigationController.h"
#include "ui/Overlays.h"
#include "ui/WindowPresenter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
class Opener : public BaseViewController
{
public:
    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Yarrowlet/app/PlaceholderView.qml")); }
};

DesktopChooser* chooser()
{
    const QList<QObject*> popups = Overlays::shared()->popups();
    return popups.isEmpty() ? nullptr : qobject_cast<DesktopChooser*>(popups.last());
}

AddressBookPerson person(const QString& last, const QString& first, const QStringList& phones)
{
    AddressBookPerson p;
    p.lastName = last;
    p.firstName = first;
    p.phones = phones;
    return p;
}

QStringList cardsIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.vcf")}, QDir::Files);
}
} // namespace

class TestAddressBook : public AppStateTest
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;

private slots:
    void init()
    {
        AppStateTest::init();
        folder = std::make_unique<QTemporaryDir>();
        qputenv("YARROWLET_CONTACTS", folder->path().toUtf8());
    }
    void cleanup()
    {
        qunsetenv("YARROWLET_CONTACTS");
        folder.reset();
        AppStateTest::cleanup();
    }

    // 8 MiB of a quoted-printable name broken over soft line breaks reads as fast as any text
    // of that size (it took minutes when each break copied the line); the name comes out whole.
    void softBreaksOfALargeCardAreJoined()
    {
        const qsizetype size = 8 * 1024 * 1024;
        const QByteArray card = VCardSamples::softBreakCard(size);
        QVERIFY(card.size() <= size && card.size() > size - 64);
        const QList<AddressBookPerson> people = AddressBook::readVCards(card);
        QCOMPARE(people.size(), 1);
        QCOMPARE(people.first().firstName, QString(card.count("=41"), u'A'));
        QCOMPARE(people.first().phones, QStringList{"13800138000"});
        const QList<AddressBookPerson> plain = AddressBook::readVCards(VCardSamples::plainCard(size));
        QCOMPARE(plain.size(), 1);
        QCOMPARE(plain.first().phones, QStringList{"13800138000"});
    }

    void joins_data()
    {
        QTest::addColumn<QByteArray>("card");
        QTest::addColumn<QString>("name"); // last + first
        QTest::addColumn<QStringList>("phones");
        const QByteArray begin = "BEGIN:VCARD\r\nVERSION:2.1\r\n";
        const QByteArray end = "TEL:13800138000\r\nEND:VCARD\r\n";
        QTest::newRow("a soft break inside an escape")
            << begin + "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=E7=8E=8B;=E8=8A=\r\n=B3;;;\r\n" + end
            << "王芳" << QStringList{"13800138000"};
        QTest::newRow("parameters in lower case")
            << begin + "N;encoding=quoted-printable:=E7=8E=8B;=\n=E8=8A=B3\n" + end << "王芳" << QStringList{"13800138000"};
        QTest::newRow("a plain value ending in = is not continued")
            << begin + "N:a=\r\nTEL:13900000000\r\n" + end << "a=" << QStringList{"13900000000", "13800138000"};
        QTest::newRow("a head folded before its colon")
            << begin + "N:王;芳\r\nTE\r\n L;CELL:13900000000\r\n" + end << "王芳" << QStringList{"13900000000", "13800138000"};
        QTest::newRow("an = without two hex digits stays")
            << begin + "N;ENCODING=QUOTED-PRINTABLE:=ZZ;=4\r\n" + end << "=ZZ=4" << QStringList{"13800138000"};
    }
    void joins()
    {
        QFETCH(QByteArray, card);
        QFETCH(QString, name);
        QFETCH(QStringList, phones);
        const QList<AddressBookPerson> people = AddressBook::readVCards(card);
        QCOMPARE(people.size(), 1);
        QCOMPARE(people.first().lastName + people.first().firstName, name);
        QCOMPARE(people.first().phones, phones);
    }

    // The desktop stand-in reads the chosen file after the chooser has answered, off the main
    // thread, and answers on a later turn; a file over 8 MiB and "不允许" refuse.
    void desktopReadsTheChosenFile()
    {
        auto book = std::make_shared<AddressBook>();
        AddressBook::setShared(book);
        const QString small = folder->filePath("a-small.vcf");
        const QString large = folder->filePath("b-large.vcf");
        QFile file(small);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(AddressBook::vCardOf(person("王", "芳", {"13800138000"})));
        file.close();
        QFile big(large);
        QVERIFY(big.open(QIODevice::WriteOnly));
        big.write(VCardSamples::plainCard(AddressBook::kMaxVCardBytes + 1));
        big.close();

        QObject context;
        QList<bool> answers;
        auto ask = [&](const QString& option) {
            book->requestAccess(&context, [&](bool granted) { answers << granted; });
            DesktopChooser* shown = chooser();
            QVERIFY(shown);
            const int index = option.isEmpty() ? int(shown->options().size()) - 1
                                               : int(shown->options().indexOf(QFileInfo(option).fileName()));
            QVERIFY(index >= 0);
            const qsizetype before = answers.size();
            shown->choose(index);
            QCOMPARE(answers.size(), before); // never inside the tap
            QTRY_COMPARE(answers.size(), before + 1);
        };
        ask(small);
        QCOMPARE(answers.last(), true);
        QCOMPARE(book->authorization(), AddressBook::Authorization::Authorized);
        QCOMPARE(book->people().size(), 1);
        QCOMPARE(book->people().first().firstName, QStringLiteral("芳"));

        ask(large);
        QCOMPARE(answers.last(), false);
        QCOMPARE(book->authorization(), AddressBook::Authorization::Denied);
        QVERIFY(book->people().isEmpty());

        ask(small);
        ask(QString()); // 不允许
        QCOMPARE(answers.last(), false);
        QVERIFY(book->people().isEmpty());
    }

    // A new person is one owner-only vCard file in the vCard folder, named by the app (never
    // by what was typed), that reads back as saved; a folder that cannot be made saves nothing.
    void addPersonWritesOneCard()
    {
        const AddressBookPerson saved = person("王;\\", "芳,\n/../x", {"+86 138-0013-8000"});
        QVERIFY(AddressBook::shared()->addPerson(saved));
        const QStringList cards = cardsIn(folder->path());
        QCOMPARE(cards.size(), 1);
        QVERIFY(cards.first().startsWith("contact-"));
        QFile file(folder->filePath(cards.first()));
        QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<AddressBookPerson> read = AddressBook::readVCards(file.readAll());
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.first().lastName, saved.lastName);
        QCOMPARE(read.first().firstName, saved.firstName);
        QCOMPARE(read.first().phones, saved.phones);

        QVERIFY(AddressBook::shared()->addPerson(saved)); // a second file, not a replaced one
        QCOMPARE(cardsIn(folder->path()).size(), 2);

        const QString blocked = folder->filePath("blocked");
        QFile plainFile(blocked);
        QVERIFY(plainFile.open(QIODevice::WriteOnly));
        plainFile.close();
        qputenv("YARROWLET_CONTACTS", (blocked + "/inside").toUtf8());
        QVERIFY(!AddressBook::shared()->addPerson(saved));
    }

    // all_Contacts: each accepted number with its person's name (a shared number keeps the later
    // person); refused, nothing and the "获取授权" alert. reachable() is false only once refused.
    void namesByNumber()
    {
        auto book = std::make_shared<FakeAddressBook>();
        book->book = {person("王", "芳", {"+86 138 0000 0000", "139-0000-0000", "010 1234"}),
                      person("", "", {"13800000000"}), person("李", "娜", {"(010) 6552 1234"})};
        AddressBook::setShared(book);
        QVERIFY(AddressBookHelper::reachable());
        QObject context;
        std::optional<QHash<QString, QString>> names;
        AddressBookHelper::all_Contacts(&context, [&](const QHash<QString, QString>& got) { names = got; });
        QTRY_VERIFY(names);
        QCOMPARE(*names, (QHash<QString, QString>{{"13800000000", ""}, {"13900000000", "王芳"}}));
        QVERIFY(AddressBookHelper::reachable());

        book->grant = false;
        names.reset();
        AddressBookHelper::all_Contacts(&context, [&](const QHash<QString, QString>& got) { names = got; });
        QTRY_VERIFY(names);
        QVERIFY(names->isEmpty());
        QTRY_COMPARE(Recorded::alerts().size(), 1);
        QCOMPARE(Recorded::alerts().first(),
                 QStringLiteral("获取授权|您关闭了通讯录访问。若想继续访问通讯录，请按下面步骤去打开。（设置－隐私－通讯录－雅洛）|我知道了"));
        QVERIFY(!AddressBookHelper::reachable());
        QCOMPARE(AddressBookHelper::sharedAddressBookHelper(), AddressBookHelper::sharedAddressBookHelper());
    }

    // addContact: after access, the editor comes up over the window filled with the name and
    // number; "完成" saves a card and reports Saved, the close item reports Cancelled, and a
    // refusal reports Refused at once without an editor. A later call's callback replaces it.
    void addContactThroughTheEditor()
    {
        auto book = std::make_shared<FakeAddressBook>();
        AddressBook::setShared(book);
        AddressBookHelper helper;
        Opener opener;
        QList<int> results;

        helper.addContact(QStringLiteral("芳"), QStringLiteral("13800138000"), &opener, [&](int r) { results << r; });
        QVERIFY(chooser());
        QCOMPARE(chooser()->options(), (QStringList{"好", "不允许"}));
        chooser()->choose(0);
        QTRY_VERIFY(WindowPresenter::shared()->presentedNavigation());
        auto* editor = qobject_cast<NewPersonViewController*>(WindowPresenter::shared()->presentedNavigation()->topViewController());
        QVERIFY(editor);
        QCOMPARE(editor->firstName(), QStringLiteral("芳"));
        QCOMPARE(editor->phone(), QStringLiteral("13800138000"));
        QVERIFY(editor->showClose());
        editor->setLastName(QStringLiteral("王"));
        editor->rightItemTapped(); // 完成
        QCOMPARE(results, QList<int>{AddressBookHelper::Saved});
        QTRY_VERIFY(!WindowPresenter::shared()->presentedNavigation());
        QCOMPARE(cardsIn(folder->path()).size(), 1);

        // Access is granted now: no second question; a later callback replaces the first.
        QList<int> later;
        helper.addContact(QStringLiteral("娜"), QStringLiteral("13900000000"), &opener, [&](int r) { later << r; });
        QVERIFY(!chooser());
        QTRY_VERIFY(WindowPresenter::shared()->presentedNavigation());
        editor = qobject_cast<NewPersonViewController*>(WindowPresenter::shared()->presentedNavigation()->topViewController());
        editor->close();
        QCOMPARE(later, QList<int>{AddressBookHelper::Cancelled});
        QCOMPARE(results.size(), 1);
        QTRY_VERIFY(!WindowPresenter::shared()->presentedNavigation());
        QCOMPARE(cardsIn(folder->path()).size(), 1);

        // Refused: at once, and nothing is presented.
        auto refusing = std::make_shared<FakeAddressBook>();
        AddressBook::setShared(refusing);
        helper.addContact(QStringLiteral("芳"), QStringLiteral("13800138000"), &opener, [&](int r) { later << r; });
        chooser()->choose(1);
        QTRY_COMPARE(later.size(), 2);
        QCOMPARE(later.last(), int(AddressBookHelper::Refused));
        flushQueuedDeliveries();
        QVERIFY(!WindowPresenter::shared()->presentedNavigation());
    }

    // An editor with nothing typed, or whose card cannot be written, stays open and says why.
    void editorKeepsWhatCannotBeSaved()
    {
        NewPersonViewController editor;
        bool told = false;
        editor.setDelegate([&](NewPersonViewController*, const std::optional<AddressBookPerson>&) { told = true; });
        editor.setPhone(QStringLiteral("  "));
        editor.save();
        QCOMPARE(Recorded::lastToast(), QStringLiteral("请输入姓名或电话"));
        qputenv("YARROWLET_CONTACTS", QByteArray("/proc/no-such-folder"));
        editor.setFirstName(QStringLiteral("芳"));
        editor.save();
        QCOMPARE(Recorded::lastToast(), QStringLiteral("保存失败"));
        QVERIFY(!told);
    }
};

QTEST_MAIN(TestAddressBook)
#include "tst_addressbook.moc"
