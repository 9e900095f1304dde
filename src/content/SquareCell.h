#pragma once

#include "content/ItemCell.h"
#include "model/Menu.h"
#include "ui/PagedListModel.h"

#include <QImage>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class BaseViewController;
class SquareCell;

// What a feed page asks of the home screen.
class SquareCellDelegate
{
public:
    virtual ~SquareCellDelegate() = default;
    // The page asks for its first page (`page` 1) or its next one: the request's parameters.
    virtual RequestParameters squareCellParameters(SquareCell* cell, const Menu& menu, int page) = 0;
    // An answer's page, read for the page that asked, on the main thread: its rows may belong to
    // another page. True when the screen placed them there.
    virtual bool squareCellPlacePage(SquareCell* cell, const HomeList& page) = 0;
    virtual double squareCellScreenWidth() const = 0;
    // A row tap that opens the article page: the screen showing the page pushes it.
    virtual void squareCellOpenArticle(SquareCell* cell, const Home& home, const QImage& image) = 0;
};

// The list of one feed page: the framework's paged list of a channel's articles, whose rows may
// also come from an answer another page asked for.
class FeedList : public TypedPagedListModel<Home>
{
    Q_OBJECT
public:
    explicit FeedList(QObject* parent = nullptr) : TypedPagedListModel<Home>(ItemCell::roles(), parent) {}

    // A row delegate's taps (the row, and its share button), for the page that owns the list: a
    // delegate reaches its list as `ListView.view.model`.
    Q_INVOKABLE void rowTapped(int row) { if (onRowTapped) onRowTapped(row); }
    Q_INVOKABLE void shareTapped(int row) { if (onShareTapped) onShareTapped(row); }
    std::function<void(int row)> onRowTapped;
    std::function<void(int row)> onShareTapped;

    // Rows an answer of another page brought here.
    void placeRows(const QList<Home>& rows, bool firstPage);
    // The answer being placed holds rows for another page: they go there instead.
    void placeElsewhere(FeedList* target, const QList<Home>& rows);

protected:
    void placePage(bool firstPage) override;

private:
    QPointer<QObject> m_elsewhere;
    QList<Home> m_elsewhereRows;
};

// One channel page of the home feed. Its table (`tableView`) is the framework's paged list of
// the channel's articles ("api/content/getContentList") with the feed's rules (an empty page ends
// the list and keeps the page number) and rows whose roles are what a row shows (ItemCell); its
// `refreshing` is the pull-to-refresh header, `loading` without it the load-more footer.
//
// The home screen gives each request its parameters and is given each page once it is read (off
// the main thread, by the list): rows of another channel go to that channel's page. A row tap
// opens the article page, the share panel or the system share sheet by the article's
// `shareType`; the row's own share button likewise.
class SquareCell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Feed pages are made by the home screen")
    Q_PROPERTY(PagedListModel* tableView READ tableView CONSTANT FINAL)
public:
    explicit SquareCell(SquareCellDelegate* delegate, QObject* parent = nullptr);

    FeedList* list() const { return m_list; }
    PagedListModel* tableView() const { return m_list; }
    int count() const { return m_list->count(); }
    const QList<Home>& rows() const { return m_list->rows(); }

    const Menu& menu() const { return m_menu; }
    void setMenu(const Menu& menu) { m_menu = menu; }
    // The page number of the request on its way (one at a time), or of the last one.
    int askedPage() const { return m_askedPage; }

    // The header: asks for the first page (nothing while it already does).
    Q_INVOKABLE void beginRefreshing();
    // The list reached its end: the next page when one is due.
    Q_INVOKABLE void loadMoreIfDue() { m_list->fetchMore(QModelIndex()); }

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

private:
    double screenWidth() const { return m_delegate ? m_delegate->squareCellScreenWidth() : 375; }

    SquareCellDelegate* m_delegate;
    FeedList* m_list;
    Menu m_menu;
    int m_askedPage = 0;
    Home m_home;
    QImage m_image;
};
