/*
 * Implements the screen base: setters store a value and emit the signal the QML view binds to, the
 * lifecycle hooks run in the order the navigation stack calls them, and taps on the left item go
 * through m_leftAction to pop() on the owning stack or to close() through the shared window
 * presenter. The toast helpers and the HUD flag live here as well.
 */
#include "ui/BaseViewController.h"

#include "core/ApiReply.h"

#include "ui/BaseNavigationController.h"
#include "ui/Overlays.h"
#include "ui/StatusHud.h"
#include "ui/WindowPresenter.h"

#include <QCoreApplication>
#include <QJsonValue>

BaseViewController::BaseViewController(QObject* parent)
    : QObject(parent)
{
}

BaseViewController::~BaseViewController() = default;

void BaseViewController::setTitle(const QString& title)
{
    // QString == treats null and empty as equal; the extra check lets a change between null and
    // empty still emit.
    if (m_title == title && m_title.isNull() == title.isNull())
        return;
    m_title = title;
    emit titleChanged();
}

void BaseViewController::setTitleImage(const QString& imageName)
{
    if (m_titleImage == imageName)
        return;
    m_titleImage = imageName;
    emit titleChanged();
}

void BaseViewController::loadViewIfNeeded()
{
    if (m_viewLoaded)
        return;
    // The flag is set before the hooks, so a hook that calls loadViewIfNeeded() again does not run
    // them twice.
    m_viewLoaded = true;
    viewWillLoad();
    viewDidLoad();
}

void BaseViewController::viewDidLoad()
{
    setupForDismissKeyboard();
    // A depth of 2 or more means the screen sits on another, so it gets the back item; a root gets
    // none. This needs the stack linked before loading, which push does.
    if (m_navigation && m_navigation->depth() >= 2)
        setShowBack(true);
}

void BaseViewController::viewWillAppear(bool) {}

void BaseViewController::viewDidAppear(bool)
{
    emit didAppear();
}

void BaseViewController::viewWillDisappear(bool)
{
    emit willDisappear();
    // The leaving screen drops its own HUD and the shared status HUD, so neither stays over the
    // next screen.
    hideHud();
    StatusHud::dismiss();
}

void BaseViewController::viewDidDisappear(bool) {}

BaseNavigationController* BaseViewController::navigationController() const
{
    return m_navigation;
}

void BaseViewController::setNavigationController(BaseNavigationController* navigation)
{
    m_navigation = navigation;
}

void BaseViewController::setShowBack(bool show)
{
    m_showBack = show;
    // Turning the back item off also clears a Close action set earlier.
    m_leftAction = show ? LeftItemAction::Pop : LeftItemAction::None;
    emit barItemsChanged();
}

void BaseViewController::setShowClose(bool show)
{
    m_showClose = show;
    // Turning it off only changes the flag: the item stays on the bar.
    if (show)
        m_leftAction = LeftItemAction::Close;
    emit barItemsChanged();
}

void BaseViewController::setLeftTextItem(const QString& text)
{
    if (m_leftText == text)
        return;
    m_leftText = text;
    emit barItemsChanged();
}

void BaseViewController::leftTextItemTapped()
{
    // The extra text item closes the presented stack, the same as close().
    close();
}

void BaseViewController::setRightItem(const QString& text, const QString& image)
{
    // There is no equality check here, so every call emits.
    m_rightText = text;
    m_rightImage = image;
    emit barItemsChanged();
}

void BaseViewController::rightItemTapped() {}

void BaseViewController::setNavigationBarHidden(bool hidden)
{
    if (m_navigationBarHidden == hidden)
        return;
    m_navigationBarHidden = hidden;
    emit barItemsChanged();
}

void BaseViewController::setupForDismissKeyboard()
{
    m_dismissKeyboardOnTap = true;
}

void BaseViewController::tapAnywhereToDismissKeyboard()
{
    if (m_dismissKeyboardOnTap)
        emit dismissKeyboard();
}

void BaseViewController::pop()
{
    // A screen on no stack does nothing on pop().
    if (m_navigation)
        m_navigation->popViewControllerAnimated(true);
}

void BaseViewController::close()
{
    dismissViewController(true);
}

void BaseViewController::backItemTapped()
{
    switch (m_leftAction) {
    case LeftItemAction::Pop:
        pop();
        break;
    case LeftItemAction::Close:
        close();
        break;
    case LeftItemAction::None:
        break;
    }
}

void BaseViewController::presentViewController(BaseViewController* controller, bool animated)
{
    WindowPresenter::shared()->present(controller, animated);
}

void BaseViewController::dismissViewController(bool animated)
{
    WindowPresenter::shared()->dismiss(animated);
}

QString BaseViewController::hintText(const QVariant& text)
{
    // No argument is not an empty text: only a text is shown by the answer's rule.
    if (text.metaType().id() == QMetaType::QString)
        return ApiReply::shownText(QJsonValue(text.toString()));
    // A JSON string takes the same rule; any other type, such as a number, falls through to the
    // fixed text.
    if (text.metaType().id() == QMetaType::QJsonValue && text.toJsonValue().isString())
        return ApiReply::shownText(text.toJsonValue());
    return QStringLiteral("出错了");
}

double BaseViewController::hintBaseOffset()
{
    // Only a screen height that compares equal to 568 gets 200 pt.
    return qFuzzyCompare(Overlays::shared()->screenHeight(), 568.0) ? 200.0 : 150.0;
}

void BaseViewController::showHint(const QVariant& text)
{
    Overlays::shared()->showToast(hintText(text), hintBaseOffset(), 1.0);
}

void BaseViewController::showHint(const QString& text, double yOffset)
{
    // Unlike the QVariant form, this one adds yOffset and shows for 2 s, e.g. yOffset 20 on a 667
    // pt screen gives 170 pt.
    Overlays::shared()->showToast(text, hintBaseOffset() + yOffset, 2.0);
}

// The hint text is not used; only the flag changes, and it emits even when the HUD is already
// shown.
void BaseViewController::showHudInView(const QString&)
{
    m_hudShown = true;
    emit hudChanged();
}

void BaseViewController::hideHud()
{
    // Hiding emits only on a change, so repeated calls, such as from each viewWillDisappear(),
    // stay quiet.
    if (!m_hudShown)
        return;
    m_hudShown = false;
    emit hudChanged();
}
