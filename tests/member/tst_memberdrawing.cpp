// What the member screens draw, read back from rendered pixels: a fixed tile's icon and title,
// the header's avatar ring kept off the carousel, the framed bar item with its icon (the
// withdrawal page's " 提现记录"), the password-change separators and the new-contact editor.
#include "QmlWindowFixture.h"
#include "TestSupport.h"

#include "core/Interface.h"
#include "member/FunctionCell.h"
#include "member/NewPersonViewController.h"
#include "member/ReusableProfileHeaderView.h"
#include "signin/ChangePasswordController.h"
#include "ui/BaseNavigationController.h"
#include "ui/Overlays.h"
#include "ui/UiContext.h"

#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(YarrowletPlugin)

namespace {
// A screen with a bar item that has both a title and an image, as the withdrawal page's.
class FramedItemScreen : public BaseViewController
{
public:
    FramedItemScreen() { setRightItem(QStringLiteral(" 提现记录"), QStringLiteral("cash_record")); }
    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Yarrowlet/app/PlaceholderView.qml")); }
};

bool near(QRgb pixel, QColor colour, int tolerance = 24)
{
    return qAbs(qRed(pixel) - colour.red()) <= tolerance && qAbs(qGreen(pixel) - colour.green()) <= tolerance
           && qAbs(qBlue(pixel) - colour.blue()) <= tolerance;
}

// Pixels of `image` inside `area` darker than `threshold` (grey level).
int darkPixels(const QImage& image, const QRect& area, int threshold = 160)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += qGray(image.pixel(x, y)) < threshold;
    return count;
}
} // namespace

class TestMemberDrawing : public AppStateTest
{
    Q_OBJECT
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QObject> view;

    // Renders `file` with these properties in a 375 pt wide window and grabs it.
    QImage render(const QUrl& file, const QVariantMap& properties, QSizeF size)
    {
        view.reset();
        window = std::make_unique<QQuickWindow>();
        window->resize(size.toSize());
        QQmlComponent component(engine.get(), file);
        if (!component.isReady()) {
            qWarning() << component.errorString();
            return {};
        }
        view.reset(component.createWithInitialProperties(properties));
        auto* item = qobject_cast<QQuickItem*>(view.get());
        if (!item)
            return {};
        item->setParentItem(window->contentItem());
        item->setSize(size);
        window->show();
        QmlWindowFixture::settle();
        QmlWindowFixture::settle();
        return window->grabWindow();
    }

private slots:
    void init()
    {
        AppStateTest::init();
        engine = std::make_unique<QQmlEngine>();
    }
    void cleanup()
    {
        view.reset();
        window.reset();
        engine.reset();
        Overlays::resetForTests();
        AppStateTest::cleanup();
    }

    // A fixed tile shows its title under its icon's place (the round stand-in while the image
    // is not among the app's artwork).
    void fixedTileShowsItsDict()
    {
        FunctionCell cell;
        cell.setDict({{"icon", "profile_cash"}, {"des", "编辑资料"}});
        const QImage shot = render(QUrl("qrc:/Yarrowlet/member/FunctionCell.qml"),
                                   {{"index", 0}, {"title", cell.title()},
                                    {"placeholder", UiContext::asset(cell.image()).toString()}, {"icon", QUrl()}},
                                   QSizeF(124, 99));
        QVERIFY(!shot.isNull());
        const int iconTop = (99 - 45 - 15) / 2;
        QVERIFY(near(shot.pixel(62, iconTop + 6), QColor(223, 52, 53)));
        QVERIFY(darkPixels(shot, QRect(0, iconTop + 45, 124, 15)) > 20);
    }

    // The white ring that rounds the avatar stays inside the picture's square: the carousel's
    // last rows above the member block keep their colour, and the square's corner is white.
    void avatarRingStaysOffTheCarousel()
    {
        QJsonObject data{{"memberId", "m1"}, {"token", "t"},
                         {"carousel", QJsonArray{QJsonObject{{"imgUrl", "x"}}}}};
        QVERIFY(Interface::writeFile(QJsonObject{{"code", 0}, {"data", data}}, QStringLiteral("usr.txt")));
        ReusableProfileHeaderView header(375);
        header.update(makeRecord<User>(data));
        const int top = qRound(header.carouselHeight());
        QVERIFY(top > 0);
        const QImage shot = render(QUrl("qrc:/Yarrowlet/member/ProfileHeaderView.qml"),
                                   {{"header", QVariant::fromValue(&header)}}, QSizeF(375, top + 189));
        QVERIFY(!shot.isNull());
        for (int y = top - 3; y < top; ++y)
            QVERIFY2(near(shot.pixel(50, y), QColor("#dddddd"), 8), qPrintable(QString::number(y)));
        QVERIFY(near(shot.pixel(14, top + 14), Qt::white, 8));
    }

    // A bar item with a title and an image is framed: a white border round the image and title.
    void framedBarItem()
    {
        auto* navigation = new BaseNavigationController(new FramedItemScreen);
        std::unique_ptr<BaseNavigationController> owner(navigation);
        const QImage shot = render(QUrl("qrc:/Yarrowlet/ui/NavigationStack.qml"),
                                   {{"navigation", QVariant::fromValue(navigation)}}, QSizeF(375, 200));
        QVERIFY(!shot.isNull());
        auto* frame = qobject_cast<QQuickItem*>(view.get())->findChild<QQuickItem*>("rightItemFrame");
        QVERIFY(frame && frame->isVisible());
        QCOMPARE(frame->size(), QSizeF(90, 25));
        const QRectF box = frame->mapRectToScene(QRectF(0, 0, 90, 25));
        QVERIFY(near(shot.pixel(int(box.left()), int(box.center().y())), Qt::white, 40));
        QVERIFY(near(shot.pixel(int(box.center().x()), int(box.top())), Qt::white, 40));
        // The icon is drawn left of the title: white strokes inside the frame's first 25 pt.
        int white = 0;
        for (int y = int(box.top()) + 4; y < int(box.bottom()) - 4; ++y)
            for (int x = int(box.left()) + 4; x < int(box.left()) + 25; ++x)
                white += near(shot.pixel(x, y), Qt::white, 60);
        QVERIFY(white > 5);
        view.reset();
    }

    void passwordSeparators_data()
    {
        QTest::addColumn<bool>("isModify");
        QTest::newRow("recovery") << false;
        QTest::newRow("change") << true;
    }
    // Each field but the last has a visible separator under it.
    void passwordSeparators()
    {
        QFETCH(bool, isModify);
        ChangePasswordController screen;
        screen.setIsModify(isModify);
        screen.loadViewIfNeeded();
        const QImage shot = render(QUrl("qrc:/Yarrowlet/signin/ChangePasswordView.qml"),
                                   {{"controller", QVariant::fromValue(&screen)}}, QSizeF(375, 400));
        QVERIFY(!shot.isNull());
        const int panelTop = 20;
        const int panelHeight = isModify ? 151 : 100;
        int separators = 0;
        bool inLine = false;
        for (int y = panelTop + 1; y < panelTop + panelHeight - 1; ++y) {
            // Right of the fields' texts.
            const bool line = near(shot.pixel(340, y), QColor(218, 218, 218), 12);
            separators += line && !inLine;
            inLine = line;
        }
        QCOMPARE(separators, isModify ? 2 : 1);
    }

    // The new-contact editor shows the name and number it was given.
    void newPersonEditorShowsThePerson()
    {
        AddressBookPerson person;
        person.firstName = QStringLiteral("芳");
        person.phones = {QStringLiteral("13800138000")};
        NewPersonViewController editor(person);
        const QImage shot = render(QUrl("qrc:/Yarrowlet/member/NewPersonView.qml"),
                                   {{"controller", QVariant::fromValue(&editor)}}, QSizeF(375, 300));
        QVERIFY(!shot.isNull());
        // Rows of 50 pt from y 20: last name (its grey placeholder only), first name, phone;
        // typed text is black.
        QCOMPARE(darkPixels(shot, QRect(80, 30, 280, 30), 80), 0);
        QVERIFY(darkPixels(shot, QRect(80, 80, 280, 30), 80) > 10);
        QVERIFY(darkPixels(shot, QRect(80, 130, 280, 30), 80) > 30);
    }
};

QML_WINDOW_TEST_MAIN(TestMemberDrawing)
#include "tst_memberdrawing.moc"
