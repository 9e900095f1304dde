/*
 * Backs the welcome guide's QML view: it derives the page artwork names and page size from the
 * screen, and decides from a drag's end offset whether the member went past the last page. Leaving
 * runs once: it writes the seen mark under the key AKU() returns, sets the leaving style the view
 * animates, and after animationSeconds removes the pop-up and emits finished. showOverWindow
 * parents the guide to the overlays and deletes it on finished.
 */
#include "app/AppWelcomeView.h"

#include "ui/AppScreen.h"
#include "core/ConfigManger.h"
#include "platform/UserDefaults.h"
#include "ui/Overlays.h"

AppWelcomeView::AppWelcomeView(int count, QObject* parent) : QObject(parent), m_count(count)
{
    // 0.36 s becomes a 360 ms one-shot delay, the span the view animates before the pop-up goes.
    m_leaveTimer.setSingleShot(true);
    m_leaveTimer.setInterval(int(animationSeconds * 1000));
    connect(&m_leaveTimer, &QTimer::timeout, this, [this] {
        Overlays::shared()->removePopup(this);
        emit finished();
    });
}

QStringList AppWelcomeView::pageImages() const
{
    // A screen exactly 480 high takes the "4_" artwork, any other height the "5_" artwork; a count
    // of 4 gives 4_index_1.jpg to 4_index_4.jpg.
    const QString pattern = AppScreen::height() == 480 ? QStringLiteral("4_index_%1.jpg")
                                                       : QStringLiteral("5_index_%1.jpg");
    QStringList images;
    for (int i = 1; i <= m_count; ++i)
        images.append(pattern.arg(i));
    return images;
}

double AppWelcomeView::pageWidth() const
{
    return AppScreen::width();
}

double AppWelcomeView::pageHeight() const
{
    return AppScreen::height();
}

void AppWelcomeView::storeMark()
{
    UserDefaults& defaults = UserDefaults::standard();
    defaults.setObject(QString::fromLatin1(seenValue), ConfigManger::manger()->AKU());
    defaults.synchronize();
}

void AppWelcomeView::leave(Leaving how)
{
    // A second skip or drag while leaving is ignored, so the mark is written and the timer started
    // once.
    if (m_leaving != Staying)
        return;
    storeMark();
    m_leaving = how;
    emit leavingChanged();
    m_leaveTimer.start();
}

void AppWelcomeView::dismiss()
{
    leave(FadingOut);
}

void AppWelcomeView::scrollViewDidEndDragging(double contentOffsetX)
{
    // With 4 pages 320 wide the last page starts at 960, so only an offset above 1010 leaves.
    if (contentOffsetX > pageWidth() * (m_count - 1) + dragPastEnd)
        leave(SlidingLeft);
}

void AppWelcomeView::dragEnded(double offsetAtPress, double travel)
{
    scrollViewDidEndDragging(offsetAtPress + travel);
}

bool AppWelcomeView::seen()
{
    return UserDefaults::standard().contains(ConfigManger::manger()->AKU());
}

bool AppWelcomeView::shouldShow()
{
    const QString apiUrl = ConfigManger::manger()->config().apiUrl;
    return !seen() && !apiUrl.startsWith(QStringLiteral("http://app-store"));
}

AppWelcomeView* AppWelcomeView::showOverWindow(int count)
{
    auto* guide = new AppWelcomeView(count, Overlays::shared());
    connect(guide, &AppWelcomeView::finished, guide, &QObject::deleteLater);
    Overlays::shared()->addPopup(guide);
    return guide;
}
