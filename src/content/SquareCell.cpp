#include "content/SquareCell.h"

#include "content/ArticleShare.h"
#include "content/CoverImages.h"
#include "core/LogCategories.h"

#include <QDebug>

SquareCell::SquareCell(QObject* parent) : QAbstractListModel(parent) {}

int SquareCell::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant SquareCell::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ItemCell& row = m_rows.at(index.row());
    switch (role) {
    case TitleRole: return row.title;
    case CoverRole: return row.cover;
    case MoneyTextRole: return row.moneyText;
    case MoneyVisibleRole: return row.moneyVisible;
    case MoneyColorRole: return row.moneyColor;
    case ReadTextRole: return row.readText;
    case ReadXRole: return row.readX;
    case ShareVisibleRole: return row.shareVisible;
    case ShareImageRole: return row.shareImage;
    default: return {};
    }
}

QHash<int, QByteArray> SquareCell::roleNames() const
{
    return {{TitleRole, "title"},
            {CoverRole, "cover"},
            {MoneyTextRole, "moneyText"},
            {MoneyVisibleRole, "moneyVisible"},
            {MoneyColorRole, "moneyColor"},
            {ReadTextRole, "readText"},
            {ReadXRole, "readX"},
            {ShareVisibleRole, "shareVisible"},
            {ShareImageRole, "shareImage"}};
}

bool SquareCell::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && !m_rows.isEmpty() && !m_noMoreData && !m_footerRefreshing
        && !m_headerRefreshing;
}

void SquareCell::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    m_footerRefreshing = true;
    emit refreshChanged();
    loadMore();
}

void SquareCell::setMenu(const Menu& menu)
{
    m_menu = menu;
    emit menuChanged();
}

QList<Home> SquareCell::articles() const
{
    QList<Home> list;
    list.reserve(m_rows.size());
    for (const ItemCell& row : m_rows)
        list.append(row.home);
    return list;
}

void SquareCell::removeAllRows()
{
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
    emit countChanged();
}

void SquareCell::appendRows(const QList<Home>& articles)
{
    if (articles.isEmpty())
        return;
    const int first = int(m_rows.size());
    beginInsertRows(QModelIndex(), first, first + int(articles.size()) - 1);
    for (const Home& article : articles) {
        ItemCell row;
        row.update(article);
        m_rows.append(row);
    }
    endInsertRows();
    emit countChanged();
}

quint64 SquareCell::nextGeneration()
{
    return ++m_generation;
}

void SquareCell::beginRefreshing()
{
    if (m_headerRefreshing)
        return;
    m_headerRefreshing = true;
    emit refreshChanged();
    loadNew();
}

void SquareCell::endRefreshing()
{
    if (!m_headerRefreshing)
        return;
    m_headerRefreshing = false;
    emit refreshChanged();
}

void SquareCell::endFooterRefreshing()
{
    if (!m_footerRefreshing)
        return;
    m_footerRefreshing = false;
    emit refreshChanged();
}

void SquareCell::setNoMoreData(bool noMore)
{
    if (m_noMoreData == noMore)
        return;
    m_noMoreData = noMore;
    emit refreshChanged();
}

void SquareCell::loadNew()
{
    if (m_delegate)
        m_delegate->didSquareCellLoadNewDataWithMenu(this, m_menu);
}

void SquareCell::loadMore()
{
    if (m_delegate)
        m_delegate->didSquareCellLoadMoreDataWithMenu(this, m_menu);
}

QImage SquareCell::coverImage(const QString& coverUrl)
{
    return CoverImages::shown(coverUrl);
}

void SquareCell::didSelectRowAtIndexPath(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    m_home = m_rows.at(row).home;
    m_image = coverImage(m_home.cover);
    switch (m_home.shareType) {
    case 1:
        share();
        return;
    case 2:
        // The sheet reports the share with the member's token: a logged-out member signs in first.
        if (ArticleShare::requireLogin())
            shareAction();
        return;
    default:
        qCInfo(lcFeed).noquote() << "feed: the article page is not part of the app yet; article" << m_home.id;
        return;
    }
}

void SquareCell::share()
{
    if (!ArticleShare::requireLogin())
        return;
    ArticleShare::showPanel(m_home, m_image, m_delegate ? m_delegate->squareCellScreenWidth() : 375);
}

void SquareCell::shareAction()
{
    ArticleShare::shareAction(m_home, m_image);
}

void SquareCell::shareRow(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    const Home article = m_rows.at(row).home;
    const QImage cover = coverImage(article.cover);
    if (!ArticleShare::requireLogin())
        return;
    switch (article.shareType) {
    case 0:
    case 1:
    case 3:
        ArticleShare::showPanel(article, cover, m_delegate ? m_delegate->squareCellScreenWidth() : 375);
        return;
    case 2:
    case 4:
        ArticleShare::shareAction(article, cover);
        return;
    default:
        return;
    }
}
