/*
 * Drives the image-captcha pop-up. Building a card starts an image fetch; openFor checks the phone
 * number first, then builds the card, wires the delegate and shows it. Checking sends the typed
 * text with the SMS request. A refusal puts the service's message on the card and fetches a new
 * image. An acceptance closes the card and then tells the delegate. m_isLoading links
 * refreshCodeImage and imageArrived: it is set when a fetch starts and cleared when the image
 * arrives. close() keeps the pop-up on screen for the length of the animation, then removes it,
 * emits closed and deletes the card.
 */
#include "signin/YarroImageCodeView.h"

#include "core/ApiReply.h"
#include "core/ApiSessionClient.h"
#include "core/ConfigManger.h"
#include "core/Interface.h"
#include "platform/Clock.h"
#include "signin/SignInSupport.h"
#include "ui/BaseViewController.h"
#include "ui/Overlays.h"

#include <QNetworkRequest>
#include <QTimer>
#include <QUrlQuery>

namespace {
// 2001-01-01 00:00:00 UTC in seconds since 1970.
constexpr double kReferenceDate = 978307200.0;
// The closing animation of the card.
constexpr int kCloseAnimationMs = 360;

QString encodedQueryItem(const QString& key, const QString& value)
{
    // The key and the value are encoded separately and then joined with "=". The result is pure
    // ASCII, so Latin-1 loses nothing. For example, "1 3+5" becomes "telephone=1%203%2B5".
    return QString::fromLatin1(QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value));
}
} // namespace

YarroImageCodeView::YarroImageCodeView(const QString& telephone, QObject* parent)
    : QObject(parent)
    , m_telephone(telephone)
{
    // The load starts before openFor sets the delegate or shows the card.
    refreshCodeImage();
}

YarroImageCodeView::~YarroImageCodeView()
{
    // This also runs when the parent screen deletes the card without close(), so no pop-up entry
    // outlives its card.
    Overlays::shared()->removePopup(this);
}

YarroImageCodeView* YarroImageCodeView::openFor(BaseViewController* screen,
                                                YarroImageCodeViewDelegate* delegate,
                                                const QString& telephone, int type)
{
    // Only a null problem text lets the card open. Any non-null text, even an empty one, is shown
    // on the screen and no card is made.
    if (const QString problem = SignIn::phoneProblem(telephone); !problem.isNull()) {
        screen->showHint(problem);
        return nullptr;
    }
    // With the screen as the Qt parent, the card dies with the screen. setDelegate receives the
    // screen again so the delegate can be forgotten when the screen goes.
    auto* card = new YarroImageCodeView(telephone, screen);
    card->setDelegate(delegate, screen);
    card->setType(type);
    card->show();
    return card;
}

void YarroImageCodeView::setDelegate(YarroImageCodeViewDelegate* delegate, QObject* delegateObject)
{
    m_delegate = delegate;
    m_delegateObject = delegateObject;
}

void YarroImageCodeView::setCodeText(const QString& text)
{
    if (m_codeText == text)
        return;
    m_codeText = text;
    emit codeTextChanged();
}

void YarroImageCodeView::setHintText(const QString& text)
{
    if (m_hintText == text)
        return;
    m_hintText = text;
    emit hintTextChanged();
}

QUrl YarroImageCodeView::captchaUrl(const QString& apiUrl, const QString& telephone,
                                    double secondsSince2001)
{
    if (apiUrl.isEmpty())
        return {};
    // A result that does not parse, or is relative, becomes an empty URL, which refreshCodeImage
    // treats as nothing to load.
    QUrl url(apiUrl + QStringLiteral("/api/captcha/getCaptcha.json"));
    if (!url.isValid() || url.isRelative())
        return {};
    // Each value is percent-encoded on its own ("&", "#", "?", "+" and blanks included), so
    // no phone text can add a parameter or cut the address.
    const QString time = QString::asprintf("%f", secondsSince2001);
    // "%f" always gives six decimals, e.g. 60.5 becomes "60.500000". StrictMode takes the already
    // encoded query as it stands.
    url.setQuery(encodedQueryItem(QStringLiteral("telephone"), telephone) + QLatin1Char('&')
                     + encodedQueryItem(QStringLiteral("time"), time),
                 QUrl::StrictMode);
    return url;
}

void YarroImageCodeView::show()
{
    // A second show() neither adds the pop-up twice nor emits again.
    if (m_shown)
        return;
    m_shown = true;
    Overlays::shared()->addPopup(this);
    emit shownChanged();
}

void YarroImageCodeView::close()
{
    if (!m_shown)
        return;
    m_shown = false;
    emit shownChanged();
    // The pop-up stays registered until the animation time has passed, so the view can animate out
    // on shown == false. Only then are closed emitted and deletion scheduled.
    Clock::shared()->after(kCloseAnimationMs, this, [this] {
        Overlays::shared()->removePopup(this);
        emit closed();
        deleteLater();
    });
}

void YarroImageCodeView::closeAction()
{
    close();
}

void YarroImageCodeView::buttonAction()
{
    checkCodeImage();
}

void YarroImageCodeView::hideKeyBoard()
{
    emit endEditing();
}

bool YarroImageCodeView::textFieldShouldReturn()
{
    emit endEditing();
    // Return only ends editing; it never starts a check.
    return true;
}

void YarroImageCodeView::refreshCodeImage()
{
    // A refresh requested while a fetch is pending is ignored, so at most one image request runs
    // per card.
    if (m_isLoading)
        return;
    m_isLoading = true;
    // is_loading shares imageChanged with the image, so one signal tells the view that the old
    // image is gone and the load has begun.
    m_codeImage = QImage();
    emit imageChanged();

    // For example, a clock reading of 978307260 gives 60.
    const double seconds = Clock::shared()->secondsSince1970() - kReferenceDate;
    m_lastImageUrl = captchaUrl(ConfigManger::manger()->config().apiUrl, m_telephone, seconds);
    if (m_lastImageUrl.isEmpty() || !ApiSessionClient::isAllowedUrl(m_lastImageUrl)) {
        // No address to load from: nothing to show, and the member can still close the card.
        QTimer::singleShot(0, this, [this] {
            m_isLoading = false;
            emit imageChanged();
        });
        return;
    }
    QNetworkRequest request(m_lastImageUrl);
    // Every captcha comes from the server and none is stored, so a refresh never shows an old
    // image.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setPriority(QNetworkRequest::LowPriority);
    // The card may be deleted after close() before the body arrives; the guard then drops the
    // reply.
    QPointer<YarroImageCodeView> guard(this);
    ApiSessionClient::sharedClient()->fetch(request, [guard](const QByteArray& body, const Error& error) {
        if (guard)
            guard->imageArrived(body, error);
    });
}

void YarroImageCodeView::imageArrived(const QByteArray& body, const Error& error)
{
    // Loading always ends here. On an error or an undecodable body, the image stays null because
    // it was cleared when the fetch began.
    m_isLoading = false;
    QImage image;
    if (!error && image.loadFromData(body))
        m_codeImage = image;
    emit imageChanged();
}

void YarroImageCodeView::checkCodeImage()
{
    emit endEditing();
    // The hint is cleared before each check so an earlier refusal does not stay shown while this
    // check runs.
    setHintText(QStringLiteral(""));
    // The checked text is copied into the callback so the delegate gets exactly what the service
    // saw, even if the field changes in the meantime.
    const QString captcha = m_codeText;
    if (captcha.isEmpty()) {
        SignIn::showErrorHud(QStringLiteral("请输入图形码"));
        return;
    }
    SignIn::requestWithHud(QStringLiteral("api/member/getVerifyCode"), Interface::Method::GET,
                           SignIn::verifyCodeParameters(m_telephone, m_type, captcha), this,
                           [this, captcha](const QJsonValue& answer, const Error& error) {
                               verifyCodeAnswered(answer, error, captcha);
                           });
}

void YarroImageCodeView::verifyCodeAnswered(const QJsonValue& answer, const Error& error,
                                            const QString& captcha)
{
    const ApiReply reply(answer, error);
    if (!reply.accepted()) {
        // An answer that is none at all gets the fixed retry text; any other refusal shows the
        // service's own message. A fresh image follows either way.
        setHintText(reply.isNone() ? QStringLiteral("验证码检查失败，请重新输入") : reply.message());
        refreshCodeImage();
        return;
    }
    // close() only starts the timer, so the card is still alive for the delegate call. The
    // QPointer check skips the call once the screen behind the delegate has died.
    close();
    if (m_delegate && m_delegateObject)
        m_delegate->yarroImageCodeViewButtonClick(captcha);
}
