#include "profile/TagPickers.h"

#include "model/JsonReaders.h"

QVariantList tagOptionMaps(const QJsonArray& options)
{
    QVariantList maps;
    for (const QJsonValue& element : options) {
        const QJsonObject option = element.toObject();
        maps.append(QVariantMap{
            {QStringLiteral("id"), JsonValue::toText(option.value(QStringLiteral("id")))},
            {QStringLiteral("title"), JsonValue::toText(option.value(QStringLiteral("title")))},
            {QStringLiteral("color"), JsonValue::toText(option.value(QStringLiteral("color")))},
        });
    }
    return maps;
}

namespace {
int indexOfId(const QJsonArray& options, const QString& id)
{
    for (int i = 0; i < options.size(); ++i) {
        if (JsonValue::toText(options.at(i).toObject().value(QStringLiteral("id"))) == id)
            return i;
    }
    return -1;
}
} // namespace

InterestViewController::InterestViewController(std::shared_ptr<UserPrivacy> privacy, QObject* parent)
    : BaseViewController(parent), m_privacy(std::move(privacy))
{
}

void InterestViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setRightItem(QStringLiteral("确定"));
    m_selected = m_privacy->interestObjects();
    emit selectionChanged();
}

QVariantList InterestViewController::selected() const
{
    return tagOptionMaps(m_selected);
}

QVariantList InterestViewController::options() const
{
    return tagOptionMaps(m_privacy->interestArray);
}

void InterestViewController::addMark(const QString& id)
{
    const auto found = m_privacy->interestHash.constFind(id);
    if (found == m_privacy->interestHash.constEnd() || indexOfId(m_selected, id) >= 0)
        return;
    if (m_selected.size() == kMaxChosen)
        m_selected.removeLast();
    m_selected.append(found.value());
    store();
}

void InterestViewController::removeMark(const QString& id)
{
    const int index = indexOfId(m_selected, id);
    if (index < 0)
        return;
    m_selected.removeAt(index);
    store();
}

void InterestViewController::store()
{
    QStringList ids;
    for (const QJsonValue& option : std::as_const(m_selected))
        ids.append(JsonValue::toText(option.toObject().value(QStringLiteral("id"))));
    m_privacy->interest = ids;
    emit selectionChanged();
}

IndustryViewController::IndustryViewController(std::shared_ptr<UserPrivacy> privacy, QObject* parent)
    : BaseViewController(parent), m_privacy(std::move(privacy))
{
}

void IndustryViewController::viewDidLoad()
{
    BaseViewController::viewDidLoad();
    setRightItem(QStringLiteral("确定"));
    m_selected = m_privacy->industryObjects();
    emit selectionChanged();
}

QVariantList IndustryViewController::selected() const
{
    return tagOptionMaps(m_selected);
}

QVariantList IndustryViewController::options() const
{
    return tagOptionMaps(m_privacy->industryArray);
}

void IndustryViewController::addMark(const QString& id)
{
    const auto found = m_privacy->industryHash.constFind(id);
    if (found == m_privacy->industryHash.constEnd())
        return;
    m_selected = QJsonArray{found.value()};
    m_privacy->industry = JsonValue::toInt(found.value().value(QStringLiteral("id")));
    emit selectionChanged();
}
