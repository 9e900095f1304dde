/*
 * Implements the detached views' models: a notice bar that pushes its link as a web page, a text
 * view whose shown text and colour swap between placeholder and content, fixed 70/30 splits of a
 * button's rect, and coach-mark steps that pick a picture and frame per index. Most steps write a
 * user-defaults key when tapped past. The QML views call the invokable methods and redraw on the
 * change signals.
 */
#include "ui/DetachedViews.h"

#include "core/UserManger.h"
#include "platform/UserDefaults.h"
#include "ui/AppScreen.h"
#include "ui/BaseNavigationController.h"
#include "ui/BaseWebController.h"
#include "ui/Overlays.h"
#include "ui/WindowPresenter.h"


MTipView::MTipView(const QRectF& frame, const QVariantMap& notice, QObject* parent)
    : QObject(parent), m_frame(frame), m_notice(notice)
{
}

void MTipView::showDetail()
{
    // An untitled notice, or a stack that is gone (the QPointer is then null), makes the tap do
    // nothing.
    if (title().isEmpty() || !m_navigation)
        return;
    auto* page = new BaseWebController(m_notice.value(QStringLiteral("url")).toString());
    page->setHidesBottomBarWhenPushed(true);
    m_navigation->pushViewController(page, true);
}

void MTipView::close()
{
    if (m_closed)
        return;
    m_closed = true;
    emit closedChanged();
}

EMTextView::EMTextView(QObject* parent) : QObject(parent) {}

bool EMTextView::placeholderShown() const
{
    // Both text and colour must match, so a real text equal to the placeholder counts as text
    // unless the two colours are the same.
    return m_shown == m_placeholder && m_shownColor == m_placeholderColor;
}

QString EMTextView::text() const
{
    return placeholderShown() ? QString() : m_shown;
}

void EMTextView::setText(const QString& text)
{
    // An empty text is ignored, so setText("") cannot clear the view.
    if (text.isEmpty())
        return;
    m_shownColor = m_contentColor;
    m_shown = text;
    emit shownChanged();
}

void EMTextView::setTextColor(const QColor& color)
{
    m_shownColor = color;
    m_contentColor = color;
    emit shownChanged();
}

void EMTextView::setPlaceholder(const QString& placeholder)
{
    m_placeholder = placeholder;
    // Re-run at once so an empty view shows the new placeholder.
    finishEditing();
}

void EMTextView::startEditing()
{
    m_editing = true;
    // Editing starts from an empty view, never from the placeholder.
    if (placeholderShown()) {
        m_shownColor = m_contentColor;
        m_shown.clear();
    }
    emit shownChanged();
}

void EMTextView::finishEditing()
{
    m_editing = false;
    if (!m_shown.isEmpty()) {
        m_shownColor = m_contentColor;
    } else {
        m_shownColor = m_placeholderColor;
        m_shown = m_placeholder;
    }
    emit shownChanged();
}

void EMTextView::typed(const QString& text)
{
    m_shown = text;
    emit shownChanged();
}

QRectF CustomButton::imageRectForContentRect(const QRectF& content)
{
    // A 60×50 content gives a 60×35 image at the top and a 60×15 title at y 35; both start at x 0
    // whatever the content's origin.
    return QRectF(0, 0, content.width(), content.height() * 0.7);
}

QRectF CustomButton::titleRectForContentRect(const QRectF& content)
{
    return QRectF(0, content.height() * 0.7, content.width(), content.height() * 0.3);
}

UserBootView::UserBootView(const QRectF&, int index, QObject* parent) : OverlayPopup(parent, AnimationMs)
{
    setIndex(index);
}

int UserBootView::tabCount()
{
    QObject* root = WindowPresenter::shared()->rootViewController();
    const int count = root ? root->property("tabCount").toInt() : 0;
    // With no root or no tab count, 1 is used, so the division in setIndex() never divides by
    // zero.
    return count > 0 ? count : 1;
}

void UserBootView::setIndex(int index)
{
    m_index = index;
    // An out-of-range index is stored, but the picture and frame keep their previous values and no
    // change is signalled.
    if (index < 0 || index >= 6)
        return;
    const double W = AppScreen::width(), H = AppScreen::height();
    // One tab's width: a 375-wide window with 5 tabs gives 75.
    const double T = W / tabCount();
    struct Mark
    {
        const char* image;
        QRectF frame;
    };
    const Mark marks[] = {
        {"user_boot_4", QRectF(20, H - 157 - 30, 184, 157)},
        {"user_boot_5", QRectF(W - 184 - 30, H - 100 - 137.5, 184, 137.5)},
        {"user_boot_3", QRectF(T + 20, H - 157 - 30, 184, 157)},
        {"user_boot_6", QRectF(W - (T + 183.5 + 15), H - 30 - 167, 183.5, 167)},
        {"user_boot_1", QRectF(30, 60, 184, 137.5)},
        {"user_boot_2", QRectF(T - 20, H - 141 - 110, 154, 141)},
    };
    m_image = QString::fromLatin1(marks[index].image);
    m_frame = marks[index].frame;
    emit indexChanged();
}

void UserBootView::changeIndex()
{
    UserDefaults& defaults = UserDefaults::standard();
    // The key is stored as its own value.
    auto record = [&defaults](const QString& key) { defaults.setObject(key, key); };
    switch (m_index) {
    case 0:
        record(QStringLiteral("wz_boot_have_show"));
        // Step 0 goes on to step 1 only for an auto-login user; otherwise the marks close.
        if (UserManger::manger()->isAutoLogin())
            setIndex(1);
        else
            dismiss();
        break;
    case 1:
        record(QStringLiteral("md_boot_have_show"));
        dismiss();
        break;
    case 2:
        record(QStringLiteral("tz_boot_have_show"));
        dismiss();
        break;
    case 3:
        record(QStringLiteral("ngc_boot_have_show"));
        dismiss();
        break;
    case 4:
        // Step 4 records nothing; step 5 records the notice key.
        setIndex(5);
        break;
    case 5:
        record(QStringLiteral("notice_boot_have_show"));
        dismiss();
        break;
    default:
        break;
    }
}

ManageCenter* ManageCenter::manger()
{
    // A function-local static: made on the first call, once, and shared by every caller.
    static ManageCenter center;
    return &center;
}
