// Fetching the update server's files over HTTP(S) with Qt Network.
#pragma once

#include <filesystem>
#include <string>

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "airportdb/logic/db_update.h"

class QEventLoop;
class QNetworkReply;
class QUrl;

namespace cv612 {

// The update server's base address, or why the user's setting gives none.
struct UpdateServerAddress {
    QString address;  // "" when `message` is set
    QString message;  // the message naming "UpdateServer.txt" when it is there but cannot be used
};

// The update server's base address: CV612_UPDATE_URL when set, else the first
// item of "UpdateServer.txt" in `appFolder` (the user's setting), else, when
// there is no such file or it holds nothing but blanks and line ends, the
// built-in default, which uses HTTPS. A plain-HTTP address is used only when
// the user sets one. A setting that is there but cannot be read (a folder, a
// pipe, a device, a loop of links, a link that points nowhere, no read
// permission, more than dbupdate::kSmallFileMaxBytes) is the program's
// message for that file (dbupdate::ReadErrorMessage); one whose first item is
// no HTTP or HTTPS address with a host (empty, as after a blank first line or
// a leading comma, or longer than dbupdate::kMaxAddressLength) is "File Not
// Found!" with the file and that reason. Either way no server is asked.
UpdateServerAddress UpdateBaseAddress(const QString& appFolder);

// The default base address (HTTPS).
QString DefaultUpdateBaseAddress();

// One online check or update. Its transfers share one overall deadline, each
// also ends after the limits' inactivity time-out, and Cancel ends the running
// transfer (and every later one) at once.
class UpdateSession : public QObject {
    Q_OBJECT
public:
    UpdateSession(int deadlineMs, const dbupdate::UpdateLimits& limits, QObject* parent = nullptr);
    ~UpdateSession() override;

    struct Fetched {
        dbupdate::ReplyFacts facts;
        QByteArray body;        // the body, when kept in memory
        std::string temporary;  // the body with CR LF after it, in a closed temporary file; "" when none is kept
        QString error;          // what went wrong, for a log or a test
        // The system's error number when the temporary file could not be
        // made or written (a read-only or full folder); 0 otherwise.
        int fileErrnum = 0;
    };

    // GET `url` and wait for its end while the program goes on (every event,
    // user input too, is processed). Redirects are not followed (a 3xx comes
    // back as it is); certificate checks are Qt's own; the body is taken as
    // sent (no compression is asked for). A reply longer than `maxBytes`, by
    // its announced length or by what arrives, is cut at once and is not
    // complete. With an empty `target` the body is kept in memory; otherwise
    // it is streamed into a temporary file beside `target` (safe_write's
    // names) and checked as records of `fields` fields on the way; the file is
    // kept only for a complete reply with status 200. A file that cannot be
    // written ends the transfer (fileErrnum says why).
    Fetched Get(const QString& url, qint64 maxBytes, const std::filesystem::path& target = {}, int fields = 0);

    void Cancel();
    bool Cancelled() const { return cancelled_; }
    bool TimedOut() const { return timedOut_; }
    // True while Get waits.
    bool Running() const { return !reply_.isNull(); }

private:
    void AbortRunning();
    // "cancelled" or "deadline reached" once the session has ended; "" before.
    QString EndedBy() const;
    // Starts the GET of `url` as the running transfer.
    QNetworkReply* Send(const QUrl& url);
    dbupdate::UpdateLimits limits_;
    QNetworkAccessManager manager_;
    QTimer deadline_;
    QPointer<QNetworkReply> reply_;
    bool cancelled_ = false;
    bool timedOut_ = false;
};

// The lower-case hexadecimal SHA-256 of `bytes`.
std::string Sha256Hex(const QByteArray& bytes);

}  // namespace cv612
