/*
 * Exercises the file, folder, image, view, device-identifier and platform-facing helpers of
 * Utilities, working in a per-test directory under env->root() and against recording doubles. The
 * path helper keeps every file under that root, and writeBytes and readBytes set up and inspect
 * contents without using the helpers under test. Platform calls are observed by installing
 * RecordingUrlOpener or RecordingImagePicker through setShared before a helper runs and then
 * reading what was recorded; alerts are read back from Overlays::shared(). The device-identifier
 * tests clear the in-memory copy between calls, so that the stored copy has to be read back.
 */
#include "PlatformFakes.h"
#include "TestSupport.h"

#include "core/Utilities.h"
#include "platform/ImagePicker.h"
#include "platform/Keychain.h"
#include "platform/UrlOpener.h"
#include "ui/Overlays.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

// Files and folders, images, the device identifier and the platform-backed operations.
class UtilitiesFilesTest : public AppStateTest
{
    Q_OBJECT

    QString path(const QString& name) const { return env->root() + "/" + name; }
    static void writeBytes(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file that cannot be opened reads as empty, so here a missing file and an empty one look
    // the same.
    static QByteArray readBytes(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void folders()
    {
        // createfolder makes every missing level and returns true when the folder already exists,
        // but returns false when a plain file holds the path.
        QVERIFY(Utilities::createfolder(path("a/b/c")));
        QVERIFY(Utilities::isdir(path("a/b/c")));
        QVERIFY(Utilities::createfolder(path("a/b/c"))); // already there
        writeBytes(path("plain"), "x");
        QVERIFY(!Utilities::createfolder(path("plain")));
        QVERIFY(Utilities::isfile(path("plain")));
        QVERIFY(!Utilities::isdir(path("plain")));
        QVERIFY(!Utilities::existfile(path("missing")));

        // A missing folder counts as empty, and so does one that holds only a dot-file and an
        // Icon\r entry; one ordinary file makes it non-empty.
        QVERIFY(Utilities::isemptydir(path("missing")));
        QVERIFY(Utilities::isemptydir(path("a/b/c")));
        writeBytes(path("a/b/c/.hidden"), "h");
        writeBytes(path("a/b/c/Icon\r"), "i");
        QVERIFY(Utilities::isemptydir(path("a/b/c")));
        writeBytes(path("a/b/c/seen"), "s");
        QVERIFY(!Utilities::isemptydir(path("a/b/c")));
        // Subpaths are relative to the given folder, list folders as well as files, include the
        // hidden entries that isemptydir ignores, and come in this sorted order.
        QCOMPARE(Utilities::subpathsAtPath(path("a")),
                 QStringList({"b", "b/c", "b/c/.hidden", "b/c/Icon\r", "b/c/seen"}));
        // At least the three one-byte files written under a, so the check is a lower bound, not an
        // exact sum.
        QVERIFY(Utilities::folderSize(path("a")) >= 3);
        QCOMPARE(Utilities::filetype(path("a")), QString("directory"));
        QCOMPARE(Utilities::filetype(path("plain")), QString("regular"));
        // A missing path has a null type, not an empty string.
        QVERIFY(Utilities::filetype(path("missing")).isNull());
        // deletefile removes a non-empty folder together with its contents.
        QVERIFY(Utilities::deletefile(path("a")));
        QVERIFY(!Utilities::existfile(path("a")));
    }

    void fileOperations()
    {
        // createfile makes an empty file, and it leaves an existing file's contents alone.
        QVERIFY(Utilities::createfile(path("new")));
        QCOMPARE(Utilities::filesize(path("new")), quint64(0));
        writeBytes(path("src"), "source");
        writeBytes(path("dst"), "old");
        QCOMPARE(Utilities::filesize(path("src")), quint64(6));
        QVERIFY(Utilities::createfile(path("src"))); // present: untouched
        QCOMPARE(readBytes(path("src")), QByteArray("source"));

        // With overwrite false, an existing destination is kept and the call still reports
        // success; with true, the destination is replaced. Copying a file onto itself succeeds,
        // and the two-argument form overwrites, as "old again" turning into "source" shows.
        QVERIFY(Utilities::copyfile(path("src"), path("dst"), false));
        QCOMPARE(readBytes(path("dst")), QByteArray("old"));
        QVERIFY(Utilities::copyfile(path("src"), path("dst"), true));
        QCOMPARE(readBytes(path("dst")), QByteArray("source"));
        QVERIFY(Utilities::copyfile(path("src"), path("src"), true));
        writeBytes(path("dst"), "old again");
        QVERIFY(Utilities::copyfile(path("src"), path("dst")));
        QCOMPARE(readBytes(path("dst")), QByteArray("source"));
        // A missing source makes the copy fail.
        QVERIFY(!Utilities::copyfile(path("missing"), path("other"), false));

        QVERIFY(!Utilities::movefile(path("src"), path("dst"))); // destination taken
        // A move to a free name succeeds and leaves no source behind.
        QVERIFY(Utilities::movefile(path("src"), path("moved")));
        QVERIFY(!Utilities::existfile(path("src")));
        // The modification time is positive for an existing file and 0 for a missing one.
        QVERIFY(Utilities::filemodifytime(path("moved")) > 0);
        QCOMPARE(Utilities::filemodifytime(path("missing")), quint64(0));

        Utilities::setfilereadonly(path("moved"));
        const auto octal = [&] {
            const QFileDevice::Permissions p = QFile::permissions(path("moved"));
            // The mode bits as octal digits (owner bits: the "user" ones say what we may do).
            return (p & QFileDevice::ReadOwner ? 0400 : 0) | (p & QFileDevice::WriteOwner ? 0200 : 0)
                   | (p & QFileDevice::ReadGroup ? 040 : 0) | (p & QFileDevice::WriteGroup ? 020 : 0)
                   | (p & QFileDevice::ReadOther ? 04 : 0) | (p & QFileDevice::WriteOther ? 02 : 0);
        };
        // Read-only leaves only the read bits for all three classes, 0444; read-write then adds
        // only the owner's write bit, 0644.
        QCOMPARE(octal(), 0444);
        Utilities::setfilereadwirte(path("moved"));
        QCOMPARE(octal(), 0644);
    }

    void sizeInBox()
    {
        // size() fits the first size into the box, keeping its shape, and centres it: 200x100
        // scaled by 0.5 becomes 100x50 at y (100-50)/2 = 25, 50x200 becomes 25x100 at x 37.5, and
        // a 10x10 smaller than the box keeps its size and sits at 45,45.
        QCOMPARE(Utilities::size(QSizeF(200, 100), QSizeF(100, 100)), QRectF(0, 25, 100, 50));
        QCOMPARE(Utilities::size(QSizeF(50, 200), QSizeF(100, 100)), QRectF(37.5, 0, 25, 100));
        QCOMPARE(Utilities::size(QSizeF(10, 10), QSizeF(100, 100)), QRectF(45, 45, 10, 10));
    }

    void scaleToSize()
    {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::green);
        // In these cases the target width alone sets the scale: 200 to 50 is a factor of 0.25,
        // which gives 50x25 even though the target height is 20. A target wider than the image
        // returns it unscaled.
        QCOMPARE(Utilities::scaleToSize(image, QSizeF(50, 20)).size(), QSize(50, 25));
        QCOMPARE(Utilities::scaleToSize(image, QSizeF(400, 10)).size(), QSize(200, 100));
    }

    void centreCrop()
    {
        // A wide picture cropped to a square: 640 wide, the centre region, not scaled.
        QImage wide(2000, 1000, QImage::Format_RGB32);
        wide.fill(Qt::white);
        // The red 10x10 patch sits at the picture's centre, (1000,500). A centred, unscaled 640
        // crop starts at (680,180), so the patch spans 315 to 324 in the result: (320,320) is red
        // and (310,310) is white.
        QPainter(&wide).fillRect(995, 495, 10, 10, Qt::red);
        const QImage square = Utilities::getImageFromImage(wide, 1.0);
        QCOMPARE(square.size(), QSize(640, 640));
        QCOMPARE(square.pixelColor(320, 320), QColor(Qt::red));
        QCOMPARE(square.pixelColor(310, 310), QColor(Qt::white));

        QImage tall(300, 600, QImage::Format_RGB32);
        tall.fill(Qt::blue);
        // The ratio is width over height. A 300x600 picture cut to 1.0 keeps its width and loses
        // height, while at 0.5 it already matches and comes back whole; a null image gives a null
        // image.
        QCOMPARE(Utilities::getImageFromImage(tall, 1.0).size(), QSize(300, 300));
        QCOMPARE(Utilities::getImageFromImage(tall, 0.5).size(), QSize(300, 600));
        QVERIFY(Utilities::getImageFromImage(QImage(), 1.0).isNull());
    }

    void shrinkToLimit()
    {
        // Random pixels defeat JPEG compression, so even this 500x500 picture encodes above the
        // limit at full quality, which forces dataWithImage to shrink it.
        QImage noisy(500, 500, QImage::Format_RGB32);
        auto* random = QRandomGenerator::global();
        for (int y = 0; y < noisy.height(); ++y)
            for (int x = 0; x < noisy.width(); ++x)
                noisy.setPixel(x, y, random->generate());
        // The limit is in megabytes: 0.05 * 1048576 is 52428.8 bytes.
        const double limit = 0.05;
        QVERIFY(Utilities::jpegData(noisy, 1.0).size() > limit * 1048576);
        const QByteArray data = Utilities::dataWithImage(noisy, limit);
        QVERIFY(!data.isEmpty());
        QVERIFY(data.size() <= limit * 1048576);
        QVERIFY(!QImage::fromData(data, "JPEG").isNull());
        // shrinkImage returns a decodable picture that is no wider than the input.
        const QImage shrunk = Utilities::shrinkImage(noisy, limit);
        QVERIFY(!shrunk.isNull());
        QVERIFY(shrunk.width() <= 500);

        // Already small enough: the same size, through one JPEG encoding.
        QImage plain(100, 100, QImage::Format_RGB32);
        plain.fill(Qt::gray);
        QCOMPARE(Utilities::shrinkImage(plain, 1.0).size(), QSize(100, 100));
        // Under the limit, dataWithImage returns exactly the full-quality encoding.
        QCOMPARE(Utilities::dataWithImage(plain, 1.0), Utilities::jpegData(plain, 1.0));
    }

    void viewHelpers()
    {
        UtilityView view;
        view.frame = QRectF(10, 10, 100, 40);
        // Each new gradient goes to the front of the list, so the later white one is first. A
        // layer's frame is the view's size at (0,0), not the view's frame in its parent.
        Utilities::addGradColorToView(&view, {Qt::red, Qt::blue});
        Utilities::addGradColorToView(&view, {Qt::white});
        QCOMPARE(view.gradientLayers.size(), 2);
        QCOMPARE(view.gradientLayers.first().colors, QList<QColor>({Qt::white}));
        QCOMPARE(view.gradientLayers.last().frame, QRectF(0, 0, 100, 40));
        // The first number picks the edge and the second the thickness. Edge 1 gives the bottom
        // line (y = 40 - 2 = 38), edge 3 the right line (x = 100 - 1 = 99), and edge 9 a null
        // frame. Without a colour argument the optional colour stays empty.
        Utilities::addBorderLineToView(&view, 1, 2);
        Utilities::addBorderLineToView(&view, 3, 1, Qt::gray);
        Utilities::addBorderLineToView(&view, 9, 1);
        QCOMPARE(view.borderLines[0].frame, QRectF(0, 38, 100, 2));
        QVERIFY(!view.borderLines[0].color);
        QCOMPARE(view.borderLines[1].frame, QRectF(99, 0, 1, 40));
        QCOMPARE(*view.borderLines[1].color, QColor(Qt::gray));
        QVERIFY(view.borderLines[2].frame.isNull());
        // Animations are keyed by name with a default duration of 1.0, and AnimationOff removes
        // only the named key.
        Utilities::AnimationOn(&view, "spin");
        Utilities::AnimationOn(&view, "slow", 3.0);
        QCOMPARE(view.animations.value("spin").duration, 1.0);
        QCOMPARE(view.animations.value("slow").duration, 3.0);
        Utilities::AnimationOff(&view, "spin");
        QVERIFY(!view.animations.contains("spin"));
    }

    void deviceIdentifierIsMadeOnceAndKept()
    {
        // The identifier is upper-case UUID text, and a second call returns the same one.
        const QString id = Utilities::getDeviceId();
        QVERIFY(QRegularExpression("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")
                    .match(id).hasMatch());
        QCOMPARE(Utilities::getDeviceId(), id);
        // A new start reads it back.
        Utilities::resetDeviceIdForTests();
        QCOMPARE(Utilities::getDeviceId(), id);
        Utilities::resetDeviceIdForTests();
        QCOMPARE(Utilities::preloadDeviceId(), id);
        // The stored copy lives in the keychain's fallback file. The 0x0077 mask covers every
        // group and other permission bit in Qt's flags, so the file is open to its owner only.
        const QString file = Keychain::fallbackPath(Utilities::deviceIdKeychainIdentifier(), "service");
        QCOMPARE(int(QFile::permissions(file) & 0x0077), 0);
        QVERIFY(QFile::permissions(file) & QFileDevice::ReadOwner && QFile::permissions(file) & QFileDevice::WriteOwner);
    }

    void deviceIdentifierPreloadCreatesOne()
    {
        // Called first in this test, preloadDeviceId returns 36 characters (32 hex digits and four
        // hyphens), and getDeviceId then returns the same value.
        const QString id = Utilities::preloadDeviceId();
        QCOMPARE(id.size(), 36);
        QCOMPARE(Utilities::getDeviceId(), id);
    }

    void openingUrls()
    {
        // The recording opener replaces the shared one, so URLs are captured instead of opened.
        auto opener = std::make_shared<RecordingUrlOpener>();
        UrlOpener::setShared(opener);
        Utilities::dailNumber("10086");
        Utilities::openWebUrl("https://example.com/a?b=1");
        // The javascript: URL is not passed on, which is why three URLs are recorded and not four.
        Utilities::openWebUrl("javascript:alert(1)");
        Utilities::navigate(QPointF(39.9, 116.4), QPointF(31.2, 121.5));
        QCOMPARE(opener->opened.size(), 3);
        // The dial helper builds a tel: URL from the number as given.
        QCOMPARE(opener->opened[0], QUrl("tel:10086"));
        QCOMPARE(opener->opened[1], QUrl("https://example.com/a?b=1"));
        // No map app on the desktop: the map service's web page.
        QCOMPARE(opener->opened[2].scheme(), QString("https"));
        QVERIFY(opener->opened[2].query().contains("121.5"));
    }

    void cameraAccess()
    {
        auto picker = std::make_shared<RecordingImagePicker>();
        ImagePicker::setShared(picker);
        picker->videoGranted = false;
        QList<bool> answers;
        // The answer comes later, not inside the call; a refusal answers false and shows an alert
        // with a single button.
        Utilities::acquireVideoAuth([&](bool granted) { answers << granted; });
        QVERIFY(answers.isEmpty());
        QTRY_COMPARE(answers, QList<bool>({false}));
        QCOMPARE(Overlays::shared()->alertTitle(), QString("获取授权"));
        QCOMPARE(Overlays::shared()->alertButtons(), QStringList({"我知道了"}));

        // Granted and a camera: the picker opens on the camera with editing.
        picker->videoGranted = true;
        QObject owner;
        QImage picked;
        Utilities::takePhoto(&owner, [&](const QImage& image) { picked = image; });
        // Presenting is asynchronous as well; each recorded pair holds the source and whether
        // editing is on, which is true for takePhoto.
        QTRY_COMPARE(picker->presented.size(), 1);
        QCOMPARE(picker->presented[0].first, ImagePicker::Source::Camera);
        QVERIFY(picker->presented[0].second);
        QImage answer(4, 4, QImage::Format_RGB32);
        answer.fill(Qt::red);
        // deliver plays back the picker's answer, and it reaches the takePhoto callback unchanged.
        picker->deliver(answer);
        QCOMPARE(picked, answer);

        // The photo library refused: an alert, no picker.
        picker->libraryAuthorization = ImagePicker::Authorization::Denied;
        // With library access denied the helper stops before presenting, so the count stays at 1
        // and an alert with a different title appears.
        Utilities::choosePhoto(&owner, false, [](const QImage&) {});
        QCOMPARE(picker->presented.size(), 1);
        QCOMPARE(Overlays::shared()->alertTitle(), QString("获取权限"));
        picker->libraryAuthorization = ImagePicker::Authorization::Authorized;
        Utilities::choosePhoto(&owner, false, [](const QImage&) {});
        QCOMPARE(picker->presented.size(), 2);
        // The bool passed to choosePhoto becomes the picker's editing flag, which is false here.
        QCOMPARE(picker->presented[1], std::make_pair(ImagePicker::Source::PhotoLibrary, false));
    }
};

QTEST_MAIN(UtilitiesFilesTest)
#include "tst_utilities_files.moc"
