// Fetching the update server's files over HTTP(S) with Qt Network.
#pragma once

#include <QByteArray>
#include <QString>

namespace cv612 {

struct FetchResult {
    int status = 0;        // HTTP status; 0 when no whole reply came (refused, timed out, TLS check failed, cut off)
    QByteArray body;       // the reply's body (empty unless status is not 0)
    QString error;         // what went wrong, for a log or a test
};

// The update server's base address: CV612_UPDATE_URL when set, else the first
// item of "UpdateServer.txt" in `appFolder` (the user's setting), else the
// built-in default, which uses HTTPS. A plain-HTTP address is used only when
// the user sets one.
QString UpdateBaseAddress(const QString& appFolder);

// The default base address (HTTPS).
QString DefaultUpdateBaseAddress();

// GET `url` and wait for the whole reply, at most `timeoutMs` between two
// pieces of data. Redirects are refused (a 3xx status is returned as it is),
// certificate checks are Qt's own, and a transfer that ends before its stated
// length is no reply. Events are processed while waiting, so the program
// keeps repainting.
FetchResult HttpGet(const QString& url, int timeoutMs);

// The transfer time-out: CV612_UPDATE_TIMEOUT_MS when set, else 20 seconds.
int UpdateTimeoutMs();

}  // namespace cv612
