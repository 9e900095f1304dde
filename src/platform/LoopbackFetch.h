#pragma once

#include <QByteArray>
#include <QUrl>

#include <functional>

class QObject;

// One GET to a stand-in of a phone service on this machine (the desktop push and ad stand-ins
// ask the sandbox). Only http or https on a loopback host is asked; no redirect is followed (a
// 3xx is a failure); the body is counted as it arrives and an answer longer than its cap (told
// by Content-Length or counted) is abandoned at once; the whole transfer, from asking to the
// last byte, ends by a deadline, however steadily the bytes trickle in. Only a 200 answer is
// handed on.
namespace LoopbackFetch {

// The push poll comes every 2 s and the splash ad waits for its picture: 5 s for the whole
// transfer is far more than an answer from this machine needs.
constexpr int kDeadlineMs = 5000;
// Tests: the deadline of the fetches started from now on; 0 returns to kDeadlineMs.
void setDeadline(int ms);

// http or https on 127.0.0.0/8, ::1 or "localhost".
bool isLoopbackUrl(const QUrl& url);

struct Fetched
{
    bool ok = false;
    QByteArray body;    // the answer when ok, else empty
    qint64 bytesRead = 0; // taken from the network: never more than the cap and one byte
};
// The completion runs once, on a later turn of the loop: ok with the body, or not ok (refused
// address, transfer failure, deadline, redirect, other status, too long). Never after `context`
// died.
using Completion = std::function<void(const Fetched& fetched)>;
void get(const QUrl& url, qint64 maxBytes, const QObject* context, Completion completion);

} // namespace LoopbackFetch
