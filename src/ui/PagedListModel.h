#pragma once

#include "core/Interface.h"
#include "core/RequestParameters.h"
#include "model/BaseList.h"
#include "model/RoleTable.h"

#include <QAbstractListModel>
#include <QJsonValue>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include <any>
#include <functional>
#include <utility>

// A list filled page by page from the service, for a ListView or GridView. A screen's controller
// owns one (a TypedPagedListModel<Record>), gives it its request and, where they differ, its
// paging rules, and hands it to its view. The view binds `count`, `loading`, `refreshing`,
// `atEnd` and `errorText`; a ListView asks for the next page by itself (canFetchMore /
// fetchMore) and a pull-to-refresh calls refresh().
//
// Paging, as the app's lists do it:
// - refresh() asks for page 1 and replaces the rows; fetchMore() asks for page + 1 and appends.
// - After every good answer, page becomes the answer's "page" (0 when it has none).
// - The only end of a list is an empty next page (atEnd); a refresh clears it. "lastPage" and
//   "count" of an answer are not read. A page number that has no next one (the largest int)
//   ends the list too.
// - One request at a time: a refresh sent while another request runs makes that one's answer
//   stale (the generation moves on), and a stale answer is dropped when it comes.
// - An answer is read (its text and its records) on the road's reading thread, so a long page
//   does not hold up the window; the rows are placed on the main thread, in one step, when the
//   whole page has been read. A request stays running (loading) until then.
// - Failure: no answer (or one that is not a JSON object) gives errorText
//   `Error::noAnswerText()`; a "code" other than 0 gives the answer's "message" (`ApiReply`). The rows
//   and page stay.
// - loading ends when the request ends, whether or not an answer reached the model (a GET
//   answered -126 logs the member out and never reaches it).
class PagedListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list is made by its screen's controller.")
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged FINAL)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged FINAL)
    Q_PROPERTY(bool atEnd READ atEnd NOTIFY atEndChanged FINAL)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged FINAL)

public:
    // The request of one page: the screen's parameters for that page number.
    using ParametersForPage = std::function<RequestParameters(int page)>;

    // Where a screen's list differs from the app's usual paging.
    struct Rules
    {
        // false: one answer fills the list and there is no next page (the ranking).
        bool nextPages = true;
        // true: an empty first page also ends the list (the image grid, the feed).
        bool emptyFirstPageEnds = false;
        // true: an empty page leaves the page number as it was (the feed).
        bool emptyPageKeepsNumber = false;
    };

    // What a page answer gave: how many rows and the answer's page number.
    struct PageCount
    {
        int rows = 0;
        int page = 0;
    };


    explicit PagedListModel(QObject* parent = nullptr);
    ~PagedListModel() override;

    void setRequest(const QString& path, Interface::Method method, ParametersForPage parameters);
    void setRules(const Rules& rules) { m_rules = rules; }
    const Rules& rules() const { return m_rules; }

    int count() const { return rowCount(); }
    bool loading() const { return m_loading; }
    bool refreshing() const { return m_loading && m_loadingFirstPage; }
    bool atEnd() const { return m_atEnd; }
    QString errorText() const { return m_errorText; }
    // The page number of the last good answer; 1 before any.
    int page() const { return m_page; }
    // A first page has been answered well since the list was made.
    bool answered() const { return m_answered; }

    // Asks for page 1; a refresh always goes out, and makes any running request stale.
    Q_INVOKABLE void refresh();
    // Empties the list and starts its paging again (no next page until a refresh answers); a
    // running request becomes stale.
    void clear();

    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    QHash<int, QByteArray> roleNames() const override { return m_roleNames; }

    // An image address as a list shows it: https, or http on this machine; anything else gives
    // no image (the delegate shows its placeholder).
    static QUrl imageUrl(const QString& text);

signals:
    void countChanged();
    void loadingChanged();
    void refreshingChanged();
    void atEndChanged();
    void errorTextChanged();
    // After a good answer was placed: which page kind and how many rows it held.
    void pageLoaded(bool firstPage, int rows);
    // After a failed request: the text, and whether an answer came at all (some screens show
    // nothing when none came).
    void pageFailed(const QString& errorText, bool answered);

protected:
    // Reads a page from an answer's "data". It runs on the road's reading thread, beside the main
    // one: it reads `data` and nothing else (no screen, no singleton, not the model).
    using PageReader = std::function<std::any(const JsonFields& data)>;

    void setRoleNames(const QList<QByteArray>& names);
    virtual PageReader pageReader() const = 0;
    // On the main thread: takes a page pageReader() read and keeps it aside, then places its
    // rows (replacing them for a first page).
    virtual PageCount takePage(std::any& page) = 0;
    virtual void placePage(bool firstPage) = 0;
    virtual void removeAllRows() = 0;

private:
    // An answer as the reading thread left it.
    struct ReadAnswer
    {
        bool accepted = false;
        bool answered = false; // an answer came at all
        QString failureText;
        std::any page; // when accepted
    };

    void send(int page, bool firstPage);
    void receive(ReadAnswer& answer, bool firstPage);
    void setLoading(bool loading, bool firstPage);
    void setAtEnd(bool atEnd);
    void setErrorText(const QString& text);

    QString m_path;
    Interface::Method m_method = Interface::Method::GET;
    ParametersForPage m_parameters;
    Rules m_rules;
    QHash<int, QByteArray> m_roleNames;
    quint64 m_generation = 0; // moves on with every request; answers of older ones are dropped
    int m_page = 1;
    bool m_loading = false;
    bool m_loadingFirstPage = false;
    bool m_atEnd = false;
    bool m_answered = false;
    QString m_errorText;
};

// The list model of one record class. Its roles are the record's role table (Item::roles() unless
// the screen gives its own); its rows are the stored records.
template <class Item>
class TypedPagedListModel : public PagedListModel
{
public:
    // One page as read from the answer's "data".
    using Page = TypedList<Item>;
    // Where a screen places an answer's rows itself (the feed: on the page of the channel the
    // answer names). It runs on the main thread with the page read, before the list's state
    // follows the answer; true when the screen placed the rows, and then only the page number and
    // the end of the list follow from this answer.
    using Placer = std::function<bool(const Page& page)>;

    explicit TypedPagedListModel(QObject* parent = nullptr)
        : TypedPagedListModel(Item::roles(), parent)
    {
    }
    explicit TypedPagedListModel(const RoleTable<Item>& roles, QObject* parent = nullptr)
        : PagedListModel(parent)
        , m_roles(roles.roles())
    {
        QList<QByteArray> names;
        for (const auto& role : m_roles)
            names.append(role.name);
        setRoleNames(names);
    }

    // A page built from "data" (what the reading thread does with every answer).
    static Page readTypedPage(const JsonFields& data) { return makeRecord<Page>(data); }
    void setPlacer(Placer placer) { m_placer = std::move(placer); }

    const QList<Item>& rows() const { return m_rows; }
    // The record at a row, or nullptr past the end.
    const Item* at(int row) const { return row >= 0 && row < m_rows.size() ? &m_rows[row] : nullptr; }

    // Rows placed by the screen itself.
    void setRows(QList<Item> rows)
    {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    // Changes one stored record in place (a selection mark) and tells the views.
    void changeRow(int row, const std::function<void(Item&)>& change)
    {
        if (row < 0 || row >= m_rows.size())
            return;
        change(m_rows[row]);
        emit dataChanged(index(row), index(row));
    }
    void appendRows(const QList<Item>& rows)
    {
        if (rows.isEmpty())
            return;
        beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size() + rows.size() - 1);
        m_rows.append(rows);
        endInsertRows();
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const int column = role - (Qt::UserRole + 1);
        if (!index.isValid() || index.parent().isValid() || index.row() >= m_rows.size()
            || column < 0 || column >= m_roles.size())
            return {};
        const auto& entry = m_roles[column];
        const QVariant value = entry.read(m_rows[index.row()]);
        if (entry.kind == RoleTable<Item>::Kind::ImageUrl)
            return imageUrl(value.toString());
        return value;
    }

protected:
    PageReader pageReader() const override
    {
        return [](const JsonFields& data) { return std::any(readTypedPage(data)); };
    }
    PageCount takePage(std::any& read) override
    {
        m_pending = std::move(std::any_cast<Page&>(read));
        m_pendingPlaced = m_placer && m_placer(m_pending);
        return {int(m_pending.list.size()), m_pending.page};
    }
    void placePage(bool firstPage) override
    {
        QList<Item> rows = std::exchange(m_pending, Page()).list;
        if (std::exchange(m_pendingPlaced, false))
            return;
        if (firstPage)
            setRows(std::move(rows));
        else
            appendRows(rows);
    }
    void removeAllRows() override { setRows({}); }

private:
    QList<typename RoleTable<Item>::Role> m_roles;
    QList<Item> m_rows;
    Placer m_placer;
    Page m_pending;
    bool m_pendingPlaced = false;
};
