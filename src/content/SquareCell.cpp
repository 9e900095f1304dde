/*
 * Fills one channel page's list and routes its row taps. FeedList places an answer's own rows
 * through the base model, then passes rows set aside by placeElsewhere to their target page with
 * the same first-page flag. SquareCell wires the list's request, placer and tap hooks in its
 * constructor and leaves parameters, placement and opening articles to its delegate.
 */
#include "content/SquareCell.h"

#include "share/ArticleShare.h"
#include "content/CoverImages.h"
#include "core/LogCategories.h"

#include <QDebug>

void FeedList::placeRows(const QList<Home>& rows, bool firstPage)
{
    if (firstPage)
        setRows(rows);
    else
        appendRows(rows);
}

void FeedList::placeElsewhere(FeedList* target, const QList<Home>& rows)
{
    m_elsewhere = target;
    m_elsewhereRows = rows;
}

void FeedList::placePage(bool firstPage)
{
    TypedPagedListModel<Home>::placePage(firstPage);
    // Both hand-offs are taken and cleared first, so a set-aside batch goes out at most once and a
    // later page with none passes nothing; a target deleted in the meantime reads as null and its
    // rows are dropped.
    auto* target = static_cast<FeedList*>(std::exchange(m_elsewhere, nullptr).data());
    const QList<Home> rows = std::exchange(m_elsewhereRows, {});
    if (target)
        target->placeRows(rows, firstPage);
}

SquareCell::SquareCell(SquareCellDelegate* delegate, QObject* parent)
    : QObject(parent), m_delegate(delegate), m_list(new FeedList(this))
{
    PagedListModel::Rules rules;
    rules.emptyFirstPageEnds = true;
    rules.emptyPageKeepsNumber = true;
    m_list->setRules(rules);
    m_list->setRequest(QStringLiteral("api/content/getContentList"), Interface::Method::GET, [this](int page) {
        // Recorded for each request, even when there is no delegate to give parameters.
        m_askedPage = page;
        return m_delegate ? m_delegate->squareCellParameters(this, m_menu, page) : RequestParameters();
    });
    m_list->setPlacer([this](const HomeList& page) {
        return m_delegate && m_delegate->squareCellPlacePage(this, page);
    });
    m_list->onRowTapped = [this](int row) { didSelectRowAtIndexPath(row); };
    m_list->onShareTapped = [this](int row) { shareRow(row); };
}

void SquareCell::beginRefreshing()
{
    if (!m_list->refreshing())
        m_list->refresh();
}

QImage SquareCell::coverImage(const QString& coverUrl)
{
    return CoverImages::shown(coverUrl);
}

void SquareCell::didSelectRowAtIndexPath(int row)
{
    const Home* article = m_list->at(row);
    if (!article)
        return;
    m_home = *article;
    m_image = coverImage(m_home.cover);
    // The row's shareType picks the route: 1 opens the panel after the login check, 2 the system
    // sheet, any other value the article page through the delegate.
    switch (m_home.shareType) {
    case 1:
        share();
        return;
    case 2:
        // Straight to the system sheet, logged in or not: only the panel and the row's share
        // button ask a logged-out member to sign in.
        shareAction();
        return;
    default:
        if (m_delegate)
            m_delegate->squareCellOpenArticle(this, m_home, m_image);
        return;
    }
}

void SquareCell::share()
{
    if (ArticleShare::requireLogin())
        ArticleShare::showPanel(m_home, m_image, screenWidth());
}

void SquareCell::shareAction()
{
    ArticleShare::shareAction(m_home, m_image);
}

void SquareCell::shareRow(int row)
{
    const Home* article = m_list->at(row);
    if (!article)
        return;
    const Home chosen = *article;
    if (!ArticleShare::requireLogin())
        return;
    // Unlike a row tap, types 0 and 3 also open the panel, 4 goes to the system sheet, and any
    // other type does nothing.
    switch (chosen.shareType) {
    case 0:
    case 1:
    case 3:
        ArticleShare::showPanel(chosen, coverImage(chosen.cover), screenWidth());
        return;
    case 2:
    case 4:
        ArticleShare::shareAction(chosen, coverImage(chosen.cover));
        return;
    default:
        return;
    }
}
