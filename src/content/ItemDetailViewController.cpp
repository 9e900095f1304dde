#include "content/ItemDetailViewController.h"

#include "share/ArticleShare.h"
#include "share/ShareManger.h"
#include "share/ShareSheet.h"
#include "share/SystemShare.h"
#include "core/ConfigManger.h"
#include "ui/ImageLoader.h"
#include "core/Interface.h"
#include "core/UserManger.h"
#include "core/Utilities.h"
#include "model/JsonReaders.h"
#include "platform/Analytics.h"
#include "ui/StatusHud.h"

#include <QPointer>

namespace {
// Both share paths need a member: a logged-out tap asks for the login screen instead.
bool askLoginWhenLoggedOut()
{
    if (UserManger::manger()->isAutoLogin())
        return false;
    Utilities::postNotification(QStringLiteral("login_failed"));
    return true;
}
} // namespace

ItemDetailViewController::ItemDetailViewController(const Home& home, const QImage& image, QObject* parent)
    : WebCommandController(WebCommandRules::articlePage(), home.url, parent)
    , m_home(home)
    , m_image(image)
{
    // The page keeps an empty title: the document's title is not taken.
    setTitle(QStringLiteral(""));
}

ItemDetailViewController* ItemDetailViewController::forArticle(const QString& id, const QString& url)
{
    return new ItemDetailViewController(
        makeRecord<Home>(QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("url"), url}}));
}

QUrl ItemDetailViewController::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/Yarrowlet/content/ItemDetailView.qml"));
}

void ItemDetailViewController::setHome(const Home& home)
{
    m_home = home;
    setUrl(home.url);
}

QString ItemDetailViewController::earnTitle() const
{
    return QStringLiteral("  ")
           + AppConfig::entry(ConfigManger::manger()->config().contentButtonText, QStringLiteral("content"));
}

QString ItemDetailViewController::linkPagePrefix() const
{
    // Never null on this page: an article without an address treats every link as its own.
    return m_home.url.isNull() ? QStringLiteral("") : m_home.url;
}

void ItemDetailViewController::viewDidLoad()
{
    Analytics::event(QStringLiteral("test_clickin"));
    setRightItem(QString(), QStringLiteral("top_fx"));
    WebCommandController::viewDidLoad();
}

void ItemDetailViewController::viewWillAppear(bool animated)
{
    WebCommandController::viewWillAppear(animated);
    if (!m_image.isNull() || m_coverRequested)
        return;
    m_coverRequested = true;
    QPointer<ItemDetailViewController> self(this);
    ImageLoader::download(QUrl(m_home.cover), this, [self](const QImage& image) {
        self->m_coverRequested = false;
        // A failed download leaves the page without a cover: shares go without a picture.
        if (!image.isNull())
            self->m_image = image;
    });
}

void ItemDetailViewController::webViewDidFinishLoad(const QString&)
{
    // The article keeps its bar as it is: no page title, no "关闭" item.
}

void ItemDetailViewController::pop()
{
    BaseViewController::pop();
}

void ItemDetailViewController::rightItemTapped()
{
    shareAction();
}

void ItemDetailViewController::reload(const QVariant&)
{
    goBack();
}

void ItemDetailViewController::makeMoney()
{
    if (askLoginWhenLoggedOut())
        return;
    Analytics::event(QStringLiteral("share_in"));
    if (m_home.shareType == 2 || m_home.shareType == 4)
        shareAction();
    else
        showMenu();
}

void ItemDetailViewController::showMenu()
{
    const ShareObject object = ArticleShare::shareObject(m_home, m_image);
    ShareSheet* sheet = ShareSheet::initWithShownPlatforms(m_home.shareConfig);
    QPointer<ItemDetailViewController> self(this);
    sheet->setBlock([self, object](int code) {
        if (self)
            self->sharePanelCode(code, object);
    });
    sheet->show();
}

void ItemDetailViewController::sharePanelCode(int code, ShareObject object)
{
    // The same platform road as a feed row's panel: pre-report, URL by platform, Moments limit.
    ArticleShare::choosePlatform(m_home, std::move(object), code);
}

void ItemDetailViewController::reportAppId(int code)
{
    ArticleShare::reportAppId(m_home, code);
}

void ItemDetailViewController::shareAction()
{
    if (askLoginWhenLoggedOut())
        return;
    QPointer<ItemDetailViewController> self(this);
    SystemShare::shareArticle(m_home, m_image, m_type, [self](int code) {
        if (self)
            self->m_type = code;
    });
}
