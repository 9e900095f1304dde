#include "core/ConfigManger.h"

#include "core/ApiSessionClient.h"
#include "core/Interface.h"
#include "core/UserManger.h"
#include "core/Utilities.h"
#include "platform/BundleInfo.h"

#include <QSet>

namespace {
const QString kConfigDocument = QStringLiteral("config_file");
const QString kBaseUrlKey = QStringLiteral("baseUrl");

// The documents cached from the service besides the configuration: the channel lists (the
// service's own, and the member's choice among them).
const char* const kServiceChannelDocuments[] = {"all_menu.txt", "menu.txt", "local_menu.text"};

// The base address a cached configuration came from, when its record names one: a text that
// reads as an absolute URL with a host. Anything else (missing, another type, no address) is
// a damaged record.
std::optional<QString> recordedBaseUrl(const QJsonObject& document)
{
    const QJsonValue base = document.value(kBaseUrlKey);
    if (!base.isString())
        return std::nullopt;
    const QString text = base.toString();
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return std::nullopt;
    return text;
}

// The configuration of a "config_file" document: built from its "data" (from an absent object
// when there is no document).
AppConfig configOf(const std::optional<QJsonObject>& document)
{
    return makeRecord<AppConfig>(document ? document->value(QStringLiteral("data"))
                                          : QJsonValue(QJsonValue::Undefined));
}

QString currentBaseUrl()
{
    return ApiSessionClient::sharedClient()->baseUrl().toString(QUrl::FullyEncoded);
}
} // namespace

ConfigManger::ConfigManger(QObject* parent)
    : QObject(parent)
{
}

ConfigManger* ConfigManger::manger()
{
    static ConfigManger* instance = new ConfigManger;
    return instance;
}

void ConfigManger::resetForTests()
{
    ConfigManger* m = manger();
    m->m_config.reset();
    m->m_configFromCache = false;
    m->m_uuid = QString();
    m->m_location.reset();
    m->m_menu.reset();
    m->m_unChoosedMenus.clear();
}

const AppConfig& ConfigManger::config()
{
    if (!m_config) {
        const std::optional<QJsonObject> document = Interface::readFileFromPath(kConfigDocument);
        m_config = configOf(document);
        m_configFromCache = document.has_value();
    }
    return *m_config;
}

void ConfigManger::setConfig(const AppConfig& config)
{
    m_config = config;
    m_configFromCache = false;
}

bool ConfigManger::cacheStartAnswer(const QJsonObject& answer)
{
    QJsonObject document = answer;
    document.insert(kBaseUrlKey, currentBaseUrl());
    return Interface::writeFile(document, kConfigDocument);
}

bool ConfigManger::dropCacheOfOtherService()
{
    // The launch reads "config_file" here, once: a document that stays is the configuration
    // config() then holds.
    const std::optional<QJsonObject> document = Interface::readFileFromPath(kConfigDocument);
    if (!document)
        return false;
    const std::optional<QString> base = recordedBaseUrl(*document);
    if (base == currentBaseUrl()) {
        if (!m_config) {
            m_config = configOf(document);
            m_configFromCache = true;
        }
        return false;
    }
    Interface::deleteFileWithFileName(kConfigDocument);
    // A configuration already read from the dropped document goes too.
    m_config.reset();
    m_configFromCache = false;
    // A damaged or missing record of the base address says nothing of where the rest came
    // from: the channel lists (a channel order not yet uploaded among them) and the session
    // stay, and only the configuration goes.
    if (!base)
        return true;
    for (const char* name : kServiceChannelDocuments)
        Interface::deleteFileWithFileName(QString::fromLatin1(name));
    UserManger::manger()->dropSession();
    m_menu.reset();
    return true;
}

bool ConfigManger::usesCachedApiUrl()
{
    const AppConfig& held = config();
    return m_configFromCache && !held.apiUrl.isNull() && !BundleInfo::isInHouse();
}

bool ConfigManger::forgetCachedApiUrl()
{
    if (!m_config || !m_configFromCache)
        return false;
    m_config->apiUrl = QString();
    m_configFromCache = false;
    return true;
}

QString ConfigManger::channel() const
{
    return BundleInfo::isInHouse()
        ? QStringLiteral("101")
        : QStringLiteral("100");
}

QString ConfigManger::shortVersion() const
{
    return BundleInfo::current().shortVersion;
}

QString ConfigManger::AKU() const
{
    QString code = shortVersion();
    return code.replace(QLatin1Char('.'), QLatin1Char('0'));
}

QString ConfigManger::UUID()
{
    if (m_uuid.isEmpty())
        m_uuid = Utilities::getDeviceId();
    return m_uuid.isEmpty() ? QString() : m_uuid;
}

void ConfigManger::setUUID(const QString& uuid)
{
    m_uuid = uuid;
}

std::optional<QGeoCoordinate> ConfigManger::location() const
{
    return m_location;
}

void ConfigManger::setLocation(const std::optional<QGeoCoordinate>& location)
{
    m_location = location;
}

const std::optional<MenuList>& ConfigManger::menu() const
{
    return m_menu;
}

void ConfigManger::setMenu(const std::optional<MenuList>& menu)
{
    m_menu = menu;
}

QList<Menu> ConfigManger::unChoosedMenus() const
{
    // The chosen list first: without it there is nothing to subtract from, and the list of all
    // channels (as long as the service's answer, read at the home's build) is not read at all.
    const QList<Menu> chosen = channelsOfDocument(QStringLiteral("menu.txt")).menus();
    if (chosen.isEmpty())
        return {};
    const QList<Menu> all = channelsOfDocument(QStringLiteral("all_menu.txt")).menus();
    if (all.size() == chosen.size() || all.isEmpty())
        return {};
    // A set of the chosen ids: a long channel list is compared in one pass, not one pass per channel.
    QSet<int> chosenTypes;
    chosenTypes.reserve(chosen.size());
    for (const Menu& c : chosen)
        chosenTypes.insert(c.type);
    QList<Menu> result;
    for (const Menu& channel : all) {
        if (!chosenTypes.contains(channel.type))
            result.append(channel);
    }
    return result;
}

void ConfigManger::setUnChoosedMenus(const QList<Menu>& menus)
{
    m_unChoosedMenus = menus;
}

std::optional<QJsonArray> ConfigManger::channelArray(const std::optional<QJsonObject>& document)
{
    if (!document)
        return std::nullopt;
    const QJsonValue data = document->value(QStringLiteral("data"));
    if (data.isArray())
        return data.toArray();
    if (data.isObject())
        return Read::array(data.toObject(), QStringLiteral("list"));
    return std::nullopt;
}

MenuList ConfigManger::channelsOfDocument(const QString& name)
{
    MenuList list;
    list.initWithAttribute(channelArray(Interface::readFileFromPath(name)));
    return list;
}
