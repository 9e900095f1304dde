#pragma once

#include <QByteArray>
#include <QUrl>

#include <functional>

class QObject;

// One GET to a stand-in of a phone service on this machine (the desktop push and ad stand-ins
// ask the sandbox). Only http or https on a loopback host is asked; no redirect is followed (a
// 3xx is a failure); an answer longer than its cap (told by Content-Length or counted as it
// arrives) is abandoned; the whole transfer has a deadline. Only a 200 answer is handed on.
namespace LoopbackFetch {

constexpr int kDeadlineMs = 5000;

// http or https on 127.0.0.0/8, ::1 or "localhost".
bool isLoopbackUrl(const QUrl& url);

// The completion runs once, on a later turn of the loop: ok with the body, or not ok (refused
// address, transfer failure, redirect, other status, too long). Never after `context` died.
using Completion = std::function<void(bool ok, const QByteArray& body)>;
void get(const QUrl& url, qint64 maxBytes, const QObject* context, Completion completion);

} // namespace LoopbackFetch
