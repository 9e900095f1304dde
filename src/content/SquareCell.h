#pragma once

#include "content/ItemCell.h"
#include "model/Menu.h"

#include <QAbstractListModel>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class BaseViewController;
class SquareCell;

// What a feed page asks of the home screen.
class SquareCellDelegate
{
public:
    virtual ~SquareCellDelegate() = default;
    virtual void didSquareCellLoadNewDataWithMenu(SquareCell* cell, const Menu& menu) = 0;
    virtual void didSquareCellLoadMoreDataWithMenu(SquareCell* cell, const Menu& menu) = 0;
    // The screen that shows the page: article pages are pushed on its stack.
    virtual BaseViewController* squareCellViewController() = 0;
    virtual double squareCellScreenWidth() const = 0;
};

// One channel page of the home feed: its article rows as a list model (one role per value a
// row shows), with the state of its pull-to-refresh header and its load-more footer. The home
// screen fills and empties it; the page asks the home screen for content when its header is
// pulled (first page) and when its list reaches the end (next page, through fetchMore).
//
// A row tap opens the article page, the share panel or the system share sheet by the
// article's `shareType`; the row's own share button likewise (ItemCell rules).
class SquareCell : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Feed pages are made by the home screen")
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool headerRefreshing READ headerRefreshing NOTIFY refreshChanged)
    Q_PROPERTY(bool footerRefreshing READ footerRefreshing NOTIFY refreshChanged)
    Q_PROPERTY(bool noMoreData READ noMoreData NOTIFY refreshChanged)
    Q_PROPERTY(QString channelName READ channelName NOTIFY menuChanged)
public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        CoverRole,
        MoneyTextRole,
        MoneyVisibleRole,
        MoneyColorRole,
        ReadTextRole,
        ReadXRole,
        ShareVisibleRole,
        ShareImageRole,
    };

    explicit SquareCell(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // The next page is due when the page holds rows, has not met its end and is not loading.
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    void setDelegate(SquareCellDelegate* delegate) { m_delegate = delegate; }
    const Menu& menu() const { return m_menu; }
    void setMenu(const Menu& menu);
    // The channel's last page number loaded.
    void setMenuPage(int page) { m_menu.page = page; }
    QString channelName() const { return m_menu.name; }

    int count() const { return int(m_rows.size()); }
    const QList<ItemCell>& rows() const { return m_rows; }
    QList<Home> articles() const;
    void removeAllRows();
    void appendRows(const QList<Home>& articles);

    // Each first-page request and each emptying starts a new generation: an answer that was
    // asked for in an older one is dropped.
    quint64 generation() const { return m_generation; }
    quint64 nextGeneration();

    // Header (first page) and footer (next page).
    bool headerRefreshing() const { return m_headerRefreshing; }
    bool footerRefreshing() const { return m_footerRefreshing; }
    bool noMoreData() const { return m_noMoreData; }
    // Starts the header: the page asks for its first page (nothing while it already refreshes).
    Q_INVOKABLE void beginRefreshing();
    void endRefreshing();
    void endFooterRefreshing();
    void setNoMoreData(bool noMore);

    // The list reached its end: the next page when one is due.
    Q_INVOKABLE void loadMoreIfDue() { fetchMore(QModelIndex()); }
    void loadNew();
    void loadMore();

    // A row tapped (the article, then the cover it shows, are kept as `home` and `image`).
    Q_INVOKABLE void didSelectRowAtIndexPath(int row);
    // The row's quick-share button.
    Q_INVOKABLE void shareRow(int row);
    void share();
    void shareAction();

    const Home& home() const { return m_home; }
    QImage image() const { return m_image; }

    // The image a row's cover view shows: the cover when it has arrived, else the placeholder.
    static QImage coverImage(const QString& coverUrl);

signals:
    void countChanged();
    void refreshChanged();
    void menuChanged();

private:
    SquareCellDelegate* m_delegate = nullptr;
    Menu m_menu;
    QList<ItemCell> m_rows;
    quint64 m_generation = 0;
    bool m_headerRefreshing = false;
    bool m_footerRefreshing = false;
    bool m_noMoreData = false;
    Home m_home;
    QImage m_image;
};
