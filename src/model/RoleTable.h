#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

// The roles a list shows of one record class: one name per role and how its value is read from
// a stored record. A record class that lists rows declares its table as a static roles(); a
// list model reads every value straight from the record, never from JSON again.
//
// Role names are the record's field names, except where QML reserves the name ("id" becomes
// "<record>Id"), so a delegate declares `required property string tz_price`.
template <class Item>
class RoleTable
{
public:
    enum class Kind {
        Value,    // the field as it is
        ImageUrl, // a text holding an image address: the list shows it only when it is allowed
    };

    struct Role
    {
        QByteArray name;
        Kind kind = Kind::Value;
        std::function<QVariant(const Item&)> read;
    };

    // A stored field (text, number or flag).
    template <class Field>
    RoleTable& field(const char* name, Field Item::*member)
    {
        m_roles.append({name, Kind::Value, [member](const Item& item) {
                            return QVariant::fromValue(item.*member);
                        }});
        return *this;
    }

    // A stored text holding an image address.
    RoleTable& image(const char* name, QString Item::*member)
    {
        m_roles.append({name, Kind::ImageUrl, [member](const Item& item) {
                            return QVariant(item.*member);
                        }});
        return *this;
    }

    // A value derived from the record (a row kind, a text computed on each read).
    RoleTable& computed(const char* name, std::function<QVariant(const Item&)> read)
    {
        m_roles.append({name, Kind::Value, std::move(read)});
        return *this;
    }

    const QList<Role>& roles() const { return m_roles; }

private:
    QList<Role> m_roles;
};
