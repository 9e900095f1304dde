// The share-record table: one SQLite table "SHARE" in "sahre_list/share_list.db".
#include "core/Interface.h"

#include "core/LogCategories.h"
#include "core/Utilities.h"
#include "platform/Clock.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <functional>

namespace {
// share_id is the primary key, so inserting an id that is already present fails and
// add_share_id_to_db returns false. date holds seconds since 1970 as a double.
const char kCreateTable[] =
    "CREATE TABLE IF NOT EXISTS SHARE(share_id varchar(64) primary key,date double,type int);";

// Runs the work on its own connection to the table's file, opened and closed around it, so
// the statements of one operation run one after another.
template <class Result>
Result withDatabase(Result failed, const std::function<Result(QSqlDatabase&)>& work)
{
    // A new uuid-based connection name per call keeps each call on its own named connection,
    // separate from any other.
    const QString connection = QStringLiteral("share_list_") + QUuid::createUuid().toString(QUuid::Id128);
    Result result = failed;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(Interface::share_list_path());
        // When the file cannot be opened, the work is skipped and the caller gets back the failed
        // value it passed in.
        if (db.open()) {
            result = work(db);
            db.close();
        } else {
            qCWarning(lcStore).noquote() << "share list database not opened:" << db.lastError().text();
        }
    }
    // This runs only after the inner scope has destroyed db, because removeDatabase expects every
    // handle to the connection to be gone.
    QSqlDatabase::removeDatabase(connection);
    return result;
}

bool createTable(QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (query.exec(QString::fromLatin1(kCreateTable)))
        return true;
    qCInfo(lcStore).noquote() << "error to create SHARE";
    return false;
}
} // namespace

QString Interface::share_list_path()
{
    // The folder is created on every call, before the path is handed out, so SQLite can create the
    // file inside it.
    const QString folder = documentsPath() + QStringLiteral("/sahre_list");
    Utilities::createfolder(folder);
    return folder + QStringLiteral("/share_list.db");
}

bool Interface::add_share_id_to_db(const QString& shareId, int type)
{
    return withDatabase<bool>(false, [&](QSqlDatabase& db) {
        // The table is created on demand, so the first insert works on a fresh file and after
        // remove_share_list_db().
        if (!createTable(db))
            return false;
        QSqlQuery query(db);
        query.prepare(QStringLiteral("INSERT INTO SHARE(share_id, date, type) VALUES(?, ?, ?)"));
        query.addBindValue(shareId);
        query.addBindValue(Clock::shared()->secondsSince1970());
        query.addBindValue(type);
        const bool inserted = query.exec();
        qCInfo(lcStore).noquote() << (inserted ? "insert sucess" : "insert fail");
        return inserted;
    });
}

// The table is not created here. Before any insert, the query fails and the result is an empty
// map, the same as when no row matches.
QVariantMap Interface::fetch_share_item_from_db(const QString& shareId)
{
    return withDatabase<QVariantMap>({}, [&](QSqlDatabase& db) {
        QVariantMap item;
        QSqlQuery query(db);
        query.prepare(QStringLiteral("SELECT share_id, date, type FROM SHARE WHERE share_id = ?"));
        query.addBindValue(shareId);
        if (!query.exec())
            return item;
        // share_id is unique, so at most one row comes back. An empty map means the id is unknown.
        while (query.next()) {
            item.insert(QStringLiteral("share_id"), query.value(0).toString());
            item.insert(QStringLiteral("date"), query.value(1).toDouble());
            item.insert(QStringLiteral("type"), query.value(2).toInt());
        }
        return item;
    });
}

bool Interface::remove_share_list_db()
{
    // This drops the whole table rather than its rows. The next add_share_id_to_db creates the
    // table again.
    return withDatabase<bool>(false, [](QSqlDatabase& db) {
        QSqlQuery query(db);
        const bool dropped = query.exec(QStringLiteral("DROP TABLE SHARE"));
        // The drop reports with the same words as the table's creation, spelling as it has
        // always been: whoever reads the console looks for these lines.
        qCInfo(lcStore).noquote() << (dropped ? "sucess to create SHARE" : "error to create SHARE");
        return dropped;
    });
}
