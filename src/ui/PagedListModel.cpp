#include "ui/PagedListModel.h"

#include "core/ApiReply.h"
#include "core/ApiSessionClient.h"
#include "model/JsonReaders.h"

#include <QJsonObject>

#include <limits>
#include <memory>

PagedListModel::PagedListModel(QObject* parent)
    : QAbstractListModel(parent)
{
    // count follows every change of the rows.
    connect(this, &QAbstractItemModel::rowsInserted, this, &PagedListModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &PagedListModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &PagedListModel::countChanged);
}

PagedListModel::~PagedListModel() = default;

void PagedListModel::setRequest(const QString& path, Interface::Method method,
                                ParametersForPage parameters)
{
    m_path = path;
    m_method = method;
    m_parameters = std::move(parameters);
}

void PagedListModel::setRoleNames(const QList<QByteArray>& names)
{
    m_roleNames.clear();
    for (int i = 0; i < names.size(); ++i)
        m_roleNames.insert(Qt::UserRole + 1 + i, names[i]);
}

void PagedListModel::refresh()
{
    send(1, true);
}

void PagedListModel::clear()
{
    ++m_generation;
    m_page = 1;
    m_answered = false;
    setLoading(false, false);
    setAtEnd(false);
    setErrorText(QString());
    removeAllRows();
}

bool PagedListModel::canFetchMore(const QModelIndex& parent) const
{
    // Only after a good first page (a view asks at once, before anything was loaded), never
    // while a request runs and never past the end.
    return !parent.isValid() && m_rules.nextPages && m_answered && !m_loading && !m_atEnd
           && !m_path.isEmpty();
}

void PagedListModel::fetchMore(const QModelIndex& parent)
{
    if (canFetchMore(parent))
        send(m_page + 1, false);
}

void PagedListModel::send(int page, bool firstPage)
{
    if (m_path.isEmpty())
        return;
    const quint64 generation = ++m_generation;
    setErrorText(QString());
    setLoading(true, firstPage);
    const RequestParameters parameters = m_parameters ? m_parameters(page) : RequestParameters();
    // On the reading thread: the reply and the page are read from the answer; the model is
    // touched only by the delivery, on the main thread.
    Interface::requestRead(
        m_path, m_method, parameters, this,
        [this, generation, firstPage, readPage = pageReader()](const JsonFields& answer, const Error& error) {
            auto read = std::make_shared<ReadAnswer>();
            const ApiReply reply(answer, error);
            read->answered = !reply.isNone();
            read->accepted = reply.accepted();
            if (read->accepted)
                read->page = readPage(reply.dataFields());
            else
                read->failureText = reply.failureText();
            return [this, generation, firstPage, read] {
                if (generation == m_generation)
                    receive(*read, firstPage);
            };
        },
        [this, generation] {
            if (generation == m_generation)
                setLoading(false, false);
        });
}

void PagedListModel::receive(ReadAnswer& answer, bool firstPage)
{
    // The state is settled before the rows change: a view asks for the next page as soon as
    // rows arrive, and must then see the new page number, the end and no running request.
    setLoading(false, false);
    if (!answer.accepted) {
        setErrorText(answer.failureText);
        emit pageFailed(m_errorText, answer.answered);
        return;
    }
    const PageCount read = takePage(answer.page);
    m_answered = m_answered || firstPage;
    if (read.rows > 0 || !m_rules.emptyPageKeepsNumber)
        m_page = read.page;
    const bool empty = read.rows == 0;
    // The service names the page; one with no next number (the largest int) ends the list.
    const bool lastNumber = m_page == std::numeric_limits<int>::max();
    if (firstPage)
        setAtEnd((empty && m_rules.emptyFirstPageEnds) || lastNumber);
    else
        setAtEnd(empty || lastNumber);
    placePage(firstPage);
    emit pageLoaded(firstPage, read.rows);
}

void PagedListModel::setLoading(bool loading, bool firstPage)
{
    const bool wasRefreshing = refreshing();
    const bool changed = loading != m_loading;
    m_loading = loading;
    m_loadingFirstPage = loading && firstPage;
    if (changed)
        emit loadingChanged();
    if (wasRefreshing != refreshing())
        emit refreshingChanged();
}

void PagedListModel::setAtEnd(bool atEnd)
{
    if (atEnd == m_atEnd)
        return;
    m_atEnd = atEnd;
    emit atEndChanged();
}

void PagedListModel::setErrorText(const QString& text)
{
    if (text == m_errorText)
        return;
    m_errorText = text;
    emit errorTextChanged();
}

QUrl PagedListModel::imageUrl(const QString& text)
{
    if (text.isEmpty())
        return {};
    const QUrl url(text, QUrl::StrictMode);
    return ApiSessionClient::isAllowedUrl(url) ? url : QUrl();
}
