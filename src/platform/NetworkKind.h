#pragma once

#include <QString>

#include <functional>

// The kind of network the device is on, as the start request reports it: "wifi" on Wi-Fi (and on
// any other non-cellular link, e.g. a desktop's Ethernet), "3G" on a cellular connection, "noFound"
// when not reachable or not yet known. The desktop reads QNetworkInformation when a back-end is
// available; tests install a fixed answer.
namespace NetworkKind {
// Starts the reachability monitor (loads the QNetworkInformation back-end once).
void startMonitoring();
QString current();
// Tests: a fixed answer; an empty function returns to the system's.
void setOverride(std::function<QString()> kind);
} // namespace NetworkKind
