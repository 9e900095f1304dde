#include "image/ImageListViewController.h"

#include "core/NotificationCenter.h"
#include "core/UserManger.h"
#include "image/ImageInfoViewController.h"
#include "image/TZImageListCell.h"
#include "platform/Analytics.h"
#include "ui/AppScreen.h"
#include "ui/BaseNavigationController.h"
#include "ui/StatusHud.h"

#include <QMetaType>

ImageListViewController::ImageListViewController(QObject* parent)
    : BaseViewController(parent)
    , m_model(new Model(cellRoles(), this))
{
    m_model->setRequest(QStringLiteral("api/imageMoney/getImageMoneyList"), Interface::Method::GET, [](int page) {
        const QString token = UserManger::manger()->user().token;
        return RequestParameters{{QStringLiteral("page"), page},
                                 {QStringLiteral("token"), token.isEmpty() ? QStringLiteral("") : token}};
    });
    // An empty page ends the list, the first one included; a refresh that brings posters
    // clears the end again.
    PagedListModel::Rules rules;
    rules.emptyFirstPageEnds = true;
    m_model->setRules(rules);
    // The rows stay; the status HUD says what went wrong.
    connect(m_model, &PagedListModel::pageFailed, this,
            [](const QString& errorText, bool) { StatusHud::showError(errorText); });
}

ImageListViewController::~ImageListViewController() = default;

RoleTable<TZImage> ImageListViewController::cellRoles()
{
    return RoleTable<TZImage>()
        .field("imageId", &TZImage::tz_id)
        .image("cover", &TZImage::tz_image_small)
        .computed("moneyText", [](const TZImage& image) { return TZImageListCell::moneyText(image); })
        .computed("showsMoney", [](const TZImage& image) { return TZImageListCell::showsMoney(image); })
        .computed("readText", [](const TZImage& image) { return TZImageListCell::readText(image); });
}

void ImageListViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    Analytics::event(QStringLiteral("tab_pic"));
    NotificationCenter::defaultCenter()->addObserver(QStringLiteral("reload_image_list"), this,
                                                     [this](const QVariant&) { reload(); });
}

void ImageListViewController::viewDidAppear(bool animated)
{
    BaseViewController::viewDidAppear(animated);
    UserManger* users = UserManger::manger();
    if (users->isExit()) {
        users->logout();
        return;
    }
    if (m_model->count() == 0)
        loadNew();
}

QSizeF ImageListViewController::itemSize() const
{
    return TZImageListCell::itemSize(AppScreen::width());
}

void ImageListViewController::reload()
{
    loadNew();
}

void ImageListViewController::reload(const QVariant& sender)
{
    const bool noArgument = !sender.isValid() || sender.isNull();
    const bool falseOne = sender.typeId() == QMetaType::Bool && !sender.toBool();
    if (noArgument || falseOne)
        loadNew();
}

void ImageListViewController::loadNew()
{
    emit beginRefreshing();
    m_model->refresh();
}

void ImageListViewController::loadMore()
{
    if (m_model->canFetchMore(QModelIndex()))
        m_model->fetchMore(QModelIndex());
}

void ImageListViewController::openImage(int row)
{
    const TZImage* image = m_model->at(row);
    BaseNavigationController* navigation = navigationController();
    if (!image || !navigation)
        return;
    auto* page = new ImageInfoViewController(*image);
    page->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(page, true);
}

QRectF ImageListViewController::cardFrame(int index) const
{
    return TZImageListCell::cardFrame(index, itemSize());
}

QRectF ImageListViewController::coverFrame() const
{
    return TZImageListCell::coverFrame(cardFrame(0).width());
}

QRectF ImageListViewController::moneyFrame() const
{
    return TZImageListCell::moneyFrame(cardFrame(0).width());
}

QRectF ImageListViewController::readFrame(bool showsMoney) const
{
    return TZImageListCell::readFrame(cardFrame(0).width(), showsMoney);
}
