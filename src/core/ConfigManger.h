#pragma once

#include "model/AppConfig.h"
#include "model/Menu.h"
#include "model/MenuList.h"

#include <QGeoCoordinate>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>

#include <optional>

// The process-wide holder of the configuration, channel, versions, device identifier,
// location fix and channel lists. Keeps nothing on disk of its own: the configuration comes
// from the cached start answer "config_file" or from the latest start answer.
class ConfigManger : public QObject
{
    Q_OBJECT
public:
    static ConfigManger* manger();
    // Forgets the held configuration, identifier, location and channel lists.
    static void resetForTests();

    // The configuration. The first read with none held builds it from the "data" of the
    // document "config_file" (from an absent object when there is no such document) and
    // holds it; later reads return the held record until setConfig() replaces it.
    const AppConfig& config();
    void setConfig(const AppConfig& config);

    // A cached configuration belongs to the service it came from: "config_file" remembers the
    // base address its answer came from (under "baseUrl"). Writes a start answer (code 0) as
    // "config_file" with the current base address; false when it could not be written.
    static bool cacheStartAnswer(const QJsonObject& answer);
    // At launch: when "config_file" names another base address than the current one, it is
    // dropped with what was cached from that service: the channel lists, the member's session
    // and its last token, so that none of it is used with, or sent to, the new service. When
    // its record of the base address is damaged or missing, only "config_file" is dropped.
    // A document that stays is read here and held as the configuration (the launch reads it
    // once). Returns true when something was dropped.
    bool dropCacheOfOtherService();
    // Whether the configuration in force was read from "config_file" and sends requests to
    // its cached API URL.
    bool usesCachedApiUrl();
    // The cached API URL gave no answer: the configuration in force forgets it, so requests
    // go to the base address until a start answer brings a new one. False when the
    // configuration in force did not come from the cache (nothing changes then).
    bool forgetCachedApiUrl();

    // "101" when the bundle identifier contains "inHouse", else "100".
    QString channel() const;
    // The app's short version, e.g. 2.1.3.
    QString shortVersion() const;
    // The version code: the short version with every "." replaced by "0" (2.1.3 → 20103).
    QString AKU() const;

    // The device identifier; null when the keychain gives none. Asked once and kept; a missing
    // answer is not kept, so the next read asks again.
    QString UUID();
    void setUUID(const QString& uuid);

    std::optional<QGeoCoordinate> location() const;
    void setLocation(const std::optional<QGeoCoordinate>& location);

    // The member's chosen channels in force for the home feed; absent until set.
    const std::optional<MenuList>& menu() const;
    void setMenu(const std::optional<MenuList>& menu);

    // Computed on every read from "all_menu.txt" and "menu.txt": the channels of all channels
    // (sorted) whose id is not among the chosen ones; empty when the two lists have the same
    // size or either is empty.
    QList<Menu> unChoosedMenus() const;
    // Kept for symmetry; unChoosedMenus() never returns what is stored here.
    void setUnChoosedMenus(const QList<Menu>& menus);

    // The channel array of a channel document ("menu.txt", "all_menu.txt"): its "data" when
    // that is an array, the "list" of "data" when "data" is an object, else absent.
    static std::optional<QJsonArray> channelArray(const std::optional<QJsonObject>& document);
    // The channel list of the named channel document (empty when the document is missing).
    static MenuList channelsOfDocument(const QString& name);

private:
    explicit ConfigManger(QObject* parent = nullptr);

    std::optional<AppConfig> m_config;
    bool m_configFromCache = false;
    QString m_uuid;
    std::optional<QGeoCoordinate> m_location;
    std::optional<MenuList> m_menu;
    QList<Menu> m_unChoosedMenus;
};
