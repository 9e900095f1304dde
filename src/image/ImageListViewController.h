#pragma once

#include "model/TZImage.h"
#include "ui/BaseViewController.h"
#include "ui/PagedListModel.h"
#include "ui/TabRoot.h"

#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

// The image-earning tab: a paged two-column grid of the posters members earn with. Pull to
// refresh asks for page 1, scrolling to the end asks for the next page; an empty page ends the
// list until the next refresh. A cell opens the poster's page. The list loads the first time
// the tab comes on screen and after each login ("reload_image_list"); a member who tapped a
// poster's earn button while logged out is logged out when the tab comes back.
class ImageListViewController : public BaseViewController, public TabRoot
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The image tab's root is made by the tab shell")
    Q_PROPERTY(PagedListModel* list READ list CONSTANT)
    Q_PROPERTY(QSizeF itemSize READ itemSize CONSTANT)
public:
    using Model = TypedPagedListModel<TZImage>;

    explicit ImageListViewController(QObject* parent = nullptr);
    ~ImageListViewController() override;

    QUrl viewUrl() const override { return QUrl(QStringLiteral("qrc:/Yarrowlet/image/ImageListView.qml")); }
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    PagedListModel* list() const { return m_model; }
    Model* images() const { return m_model; }
    QSizeF itemSize() const;

    // "reload_image_list": a new load.
    void reload();
    // The tab was tapped again: with no argument or a false one the list refreshes from the
    // top; anything else does nothing.
    void reload(const QVariant& sender) override;
    // Pull-to-refresh and load-more.
    Q_INVOKABLE void loadNew();
    Q_INVOKABLE void loadMore();

    // Opens the page of the poster at a row (the cell and the grid's selection).
    Q_INVOKABLE void openImage(int row);

    // A cell's layout, for the view.
    Q_INVOKABLE QRectF cardFrame(int index) const;
    Q_INVOKABLE QRectF coverFrame() const;
    Q_INVOKABLE QRectF moneyFrame() const;
    Q_INVOKABLE QRectF readFrame(bool showsMoney) const;

signals:
    // Asks the view to show the refreshing header at the top of the grid.
    void beginRefreshing();

private:
    static RoleTable<TZImage> cellRoles();

    Model* m_model;
};
