// What the member screens draw, read back from rendered pixels: a fixed tile's icon and title,
// the header's avatar ring kept off the carousel, the framed bar item with its icon (the
// withdrawal page's " 提现记录", the pupils' " 识别徒弟"), the sign-in cards' close button, the
// member grid's separators while it scrolls, the member tab under very long service texts, the
// password-change separators and the new-contact editor.
#include "QmlWindowFixture.h"
#include "RenderedAs.h"
#include "ServiceDouble.h"
#include "TestSupport.h"
#include "ViewWindow.h"

#include "core/Interface.h"
#include "core/UserManger.h"
#include "member/FunctionCell.h"
#include "member/NewPersonViewController.h"
#include "member/ProfileViewController.h"
#include "member/PupilRankViewController.h"
#include "member/YarroSiginAlertView.h"
#include "member/ReusableProfileHeaderView.h"
#include "signin/ChangePasswordController.h"
#include "ui/BaseNavigationController.h"
#include "ui/Overlays.h"
#include "ui/UiContext.h"

#include <QFile>
#include <QJsonArray>
#include <QPainter>
#include <QSvgRenderer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <cmath>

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

// The contrast ratio of two colours (1 to 21), from their relative luminance.
double contrast(QColor a, QColor b)
{
    auto luminance = [](QColor c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The resident memory of this process, in MiB (0 where /proc is not there).
double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

// `count` different wide (CJK) characters from `first` on.
QString wideText(int count, char16_t first = 0x4e00)
{
    QString text;
    text.reserve(count);
    for (int i = 0; i < count; ++i)
        text += QChar(char16_t(first + i % 20000));
    return text;
}

// A member answer whose texts shown on one line (member id, pupil count, notice, menu names)
// are each `length` characters of wide glyphs; ordinary texts with length 0.
QJsonObject memberAnswer(int length)
{
    auto text = [length](const QString& ordinary, char16_t first) {
        return length > 0 ? wideText(length, first) : ordinary;
    };
    QJsonArray menu;
    const char* const keys[] = {"edit", "school", "callPupil", "game", "sharePupil", "incomeRanking",
                                "signin", "contactUs", "setting"};
    char16_t first = 0x4e00;
    for (const char* key : keys) {
        first = char16_t(0x4e00 + (first - 0x4e00 + 977) % 20000);
        menu.append(QJsonObject{{"key", key}, {"type", 1}, {"name", text(QStringLiteral("菜单"), first)}});
    }
    return QJsonObject{
        {"code", 0},
        {"message", ""},
        {"data", QJsonObject{{"memberId", text(QStringLiteral("100001"), 0x4e00)},
                             {"token", "t"},
                             {"pupilNum", text(QStringLiteral("12"), 0x5e00)},
                             {"notice", QJsonObject{{"title", text(QStringLiteral("今天签到领红包"), 0x6e00)},
                                                    {"url", "https://s.example/n"}}},
                             {"appMyMenu", menu}}}};
}
} // namespace

class TestMemberDrawing : public AppStateTest
{
    Q_OBJECT
    std::unique_ptr<ViewWindow> shown;

    // Renders `file` with these properties in a window `size` large and grabs it.
    QImage render(const QUrl& file, const QVariantMap& properties, QSizeF size)
    {
        return shown->show(file, properties, size) ? shown->grab() : QImage();
    }

private slots:
    void init()
    {
        AppStateTest::init();
        shown = std::make_unique<ViewWindow>();
    }
    void cleanup()
    {
        shown.reset();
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
        auto* frame = qobject_cast<QQuickItem*>(shown->view.get())->findChild<QQuickItem*>("rightItemFrame");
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
        shown->view.reset();
    }

    void signInCardCloseButton_data()
    {
        QTest::addColumn<bool>("reward");
        QTest::newRow("reward card") << true;
        QTest::newRow("already-signed card") << false;
    }
    // The close button under either sign-in card is the "msg_close" artwork over the dimmed
    // window.
    void signInCardCloseButton()
    {
        QFETCH(bool, reward);
        SigninCard* card = reward ? static_cast<SigninCard*>(new YarroSiginAlertView) : new YarroSiginedAlertView;
        card->show();
        const QUrl file(reward ? "qrc:/Yarrowlet/member/YarroSiginAlertView.qml"
                               : "qrc:/Yarrowlet/member/YarroSiginedAlertView.qml");
        QVERIFY(!render(file, {{"controller", QVariant::fromValue(card)}}, QSizeF(375, 667)).isNull());
        auto* button = qobject_cast<QQuickItem*>(shown->view.get())->findChild<QQuickItem*>("closeButton");
        QVERIFY(button);
        QTRY_COMPARE(button->opacity(), 1.0);
        QmlWindowFixture::settle();
        const QImage shot = shown->window->grabWindow();
        const qreal ratio = shot.devicePixelRatio();
        const QRectF exact = button->mapRectToScene(QRectF(0, 0, 30, 30));
        QCOMPARE(exact.size(), QSizeF(30, 30));
        const QRect box = exact.toAlignedRect().adjusted(-1, -1, 1, 1);
        // What the artwork gives, at the button's place, over the colour beside the button.
        const QColor dimmed = shot.pixelColor(int((box.left() - 4) * ratio), int(exact.center().y() * ratio));
        QImage expected(box.size() * ratio, QImage::Format_ARGB32);
        expected.fill(dimmed);
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(QStringLiteral(":/Yarrowlet/assets/msg_close.svg"))
            .render(&painter, QRectF((exact.topLeft() - box.topLeft()) * ratio, exact.size() * ratio));
        painter.end();
        int differing = 0;
        int light = 0;
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const QRgb drawn = shot.pixel(int(box.left() * ratio) + x, int(box.top() * ratio) + y);
                differing += !near(drawn, expected.pixelColor(x, y), 60);
                light += qGray(drawn) > 220;
            }
        }
        QVERIFY2(light > 40 * ratio * ratio, qPrintable(QString::number(light)));
        QVERIFY2(differing <= 900 * ratio * ratio / 20, qPrintable(QString::number(differing)));
    }

    // The pupils screen's " 识别徒弟" item: its icon stands out from the red bar (contrast of at
    // least 3:1) and is drawn about as large as its 14 pt box.
    void identifyItemIconIsSeen()
    {
        auto* screen = new PupilRankViewController;
        std::unique_ptr<BaseNavigationController> owner(new BaseNavigationController(screen));
        screen->loadViewIfNeeded();
        const QImage shot = render(QUrl("qrc:/Yarrowlet/ui/NavigationStack.qml"),
                                   {{"navigation", QVariant::fromValue(owner.get())}}, QSizeF(375, 200));
        QVERIFY(!shot.isNull());
        QCOMPARE(screen->rightItemText(), QStringLiteral(" 识别徒弟"));
        QQuickItem* icon = QmlWindowFixture::findItem(
            qobject_cast<QQuickItem*>(shown->view.get()),
            [](QQuickItem* item) { return item->property("source").toUrl().toString().endsWith("shibie-icon.svg"); },
            QmlWindowFixture::Search::VisibleItems);
        QVERIFY(icon);
        const qreal ratio = shot.devicePixelRatio();
        const QRect box = icon->mapRectToScene(QRectF(0, 0, icon->width(), icon->height())).toAlignedRect();
        const QColor bar(223, 52, 53);
        QRect seen;
        int count = 0;
        for (int y = int(box.top() * ratio); y < int((box.bottom() + 1) * ratio); ++y) {
            for (int x = int(box.left() * ratio); x < int((box.right() + 1) * ratio); ++x) {
                if (contrast(shot.pixelColor(x, y), bar) >= 3) {
                    seen |= QRect(x, y, 1, 1);
                    ++count;
                }
            }
        }
        const QString found = QStringLiteral("%1 px, %2 x %3").arg(count).arg(seen.width()).arg(seen.height());
        QVERIFY2(seen.width() >= 12 * ratio && seen.height() >= 12 * ratio, qPrintable(found));
        QVERIFY2(count >= 30 * ratio * ratio, qPrintable(found));
        shown->view.reset();
    }

    void memberGridSeparators_data() { addRendererRows(); }
    // The grid's separators (the grey between the tiles) are at least one device pixel wide and
    // as wide at every scroll offset.
    void memberGridSeparators()
    {
        QFETCH(Renderer, renderer);
        QFETCH(qreal, ratio);
        RENDER_ROW_AS(renderer, ratio);
        ProfileViewController screen(375);
        screen.setUser(makeRecord<User>(memberAnswer(0).value("data")));
        QVERIFY(!render(QUrl("qrc:/Yarrowlet/member/ProfileView.qml"), {{"controller", QVariant::fromValue(&screen)}},
                        QSizeF(375, 667)).isNull());
        QCOMPARE(shown->window->devicePixelRatio(), ratio);
        QVERIFY(drawsWith(shown->window.get(), renderer));
        auto* root = qobject_cast<QQuickItem*>(shown->view.get());
        auto* grid = root->findChild<QQuickItem*>("menuGrid");
        QVERIFY(grid);
        QList<QQuickItem*> tiles;
        QmlWindowFixture::findItem(root, [&](QQuickItem* item) {
            if (item->property("placeholder").isValid() && item->property("title").isValid())
                tiles << item;
            return false;
        });
        QCOMPARE(tiles.size(), 9);
        const QColor grey(240, 240, 240);
        auto greyRun = [&](const QImage& shot, QPoint from, QPoint step, int length) {
            int run = 0;
            for (int i = 0; i < length; ++i) {
                const QPoint at = from + step * i;
                run += near(shot.pixel(at), grey, 4);
            }
            return run;
        };
        QList<int> columns;
        QList<int> rows;
        for (const double offset : {0.0, 0.25, 0.5, 0.75, 1.3, 7.6, 20.45, 33.9}) {
            grid->setProperty("contentY", offset);
            QmlWindowFixture::settle();
            const QImage shot = shown->window->grabWindow();
            const QRectF first = tiles.at(0)->mapRectToScene(QRectF(0, 0, tiles.at(0)->width(), tiles.at(0)->height()));
            const QRectF second = tiles.at(1)->mapRectToScene(QRectF(0, 0, tiles.at(1)->width(), tiles.at(1)->height()));
            const QRectF below = tiles.at(3)->mapRectToScene(QRectF(0, 0, tiles.at(3)->width(), tiles.at(3)->height()));
            // Across the first row, from inside the first tile to inside the second.
            const int y = int(first.top() * ratio + 6);
            const int x0 = int(first.right() * ratio) - 3;
            columns << greyRun(shot, QPoint(x0, y), QPoint(1, 0), int(second.left() * ratio) + 4 - x0);
            // Down the first column, from inside the first row to inside the second.
            const int x = int(first.left() * ratio + 6);
            const int y0 = int(first.bottom() * ratio) - 3;
            rows << greyRun(shot, QPoint(x, y0), QPoint(0, 1), int(below.top() * ratio) + 4 - y0);
        }
        auto join = [](const QList<int>& runs) {
            QStringList texts;
            for (int run : runs)
                texts << QString::number(run);
            return texts.join(u',');
        };
        const QString seen = QStringLiteral("columns %1, rows %2").arg(join(columns), join(rows));
        for (int i = 0; i < columns.size(); ++i) {
            QVERIFY2(columns.at(i) >= 1 && columns.at(i) == columns.first(), qPrintable(seen));
            QVERIFY2(rows.at(i) >= 1 && rows.at(i) == rows.first(), qPrintable(seen));
        }
    }

    // A member answer whose one-line texts are 20,000 wide characters each costs about what an
    // ordinary one does: the labels get what they can show, and elide it. Ordinary texts show as
    // they are.
    void longServiceTextsCostWhatTheyShow()
    {
        ServiceDouble service;
        QVERIFY(service.start());
        service.useAsApiUrl();
        QVERIFY(Interface::writeFile(memberAnswer(0), QStringLiteral("usr.txt")));
        UserManger::manger()->setAutoLogin(true);
        double ordinaryMiB = 0;
        for (const int length : {0, 20000}) {
            service.setAnswer(QStringLiteral("api/member/getMemberInfo"), ScriptedAnswer::json(memberAnswer(length)));
            auto* profile = new ProfileViewController(375);
            std::unique_ptr<BaseNavigationController> owner(new BaseNavigationController(profile));
            profile->loadViewIfNeeded();
            const double before = residentMiB();
            QVERIFY(!render(QUrl("qrc:/Yarrowlet/ui/NavigationStack.qml"),
                            {{"navigation", QVariant::fromValue(owner.get())}}, QSizeF(375, 667)).isNull());
            QTRY_VERIFY(profile->tipShown());
            QTRY_COMPARE(profile->user().pupilNum.size(), length > 0 ? length : 2);
            QmlWindowFixture::settle();
            QmlWindowFixture::settle();
            QVERIFY(!shown->window->grabWindow().isNull());
            const double grown = residentMiB() - before;
            qInfo("member tab with %d-character texts: %.1f MiB more resident", length, grown);
            if (length == 0) {
                ordinaryMiB = grown;
                QCOMPARE(profile->title(), QStringLiteral("我的邀请码(100001)"));
                QCOMPARE(profile->tipTitle(), QStringLiteral("今天签到领红包"));
                QCOMPARE(profile->header()->pupilNum(), QStringLiteral("12"));
                QCOMPARE(profile->menu()->cells().first().title(), QStringLiteral("菜单"));
            } else {
                QVERIFY(profile->title().size() < 300);
                QVERIFY(profile->tipTitle().size() < 300);
                QVERIFY(profile->header()->pupilNum().size() < 300);
                QVERIFY(profile->menu()->cells().first().title().size() < 300);
#ifndef __SANITIZE_ADDRESS__
                // AddressSanitizer holds freed memory back in quarantine, so resident memory says
                // nothing about what the tab keeps in that build; the texts' bounds above still hold.
                QVERIFY2(grown < ordinaryMiB + 16, qPrintable(QString::number(grown)));
#else
                Q_UNUSED(ordinaryMiB);
#endif
            }
            shown->view.reset();
            shown->window.reset();
        }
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
