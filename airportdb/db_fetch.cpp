#include "airportdb/db_fetch.h"

#include <cstring>

#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "base/safe_write.h"

namespace cv612 {

QString DefaultUpdateBaseAddress() { return QStringLiteral("https://update.cv612.example"); }

QString UpdateBaseAddress(const QString& appFolder) {
    const QByteArray env = qgetenv("CV612_UPDATE_URL");
    if (!env.isEmpty()) return QString::fromUtf8(env);
    QFile file(QString::fromStdString(
        dbupdate::FindNoCase(appFolder.toStdString(), "UpdateServer.txt").string()));
    if (file.open(QIODevice::ReadOnly)) {
        const std::string item = dbupdate::FirstItem(file.read(4096).toStdString());
        if (!item.empty()) return QString::fromStdString(item);
    }
    return DefaultUpdateBaseAddress();
}

std::string Sha256Hex(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

UpdateSession::UpdateSession(int deadlineMs, const dbupdate::UpdateLimits& limits, QObject* parent)
    : QObject(parent), limits_(limits) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        timedOut_ = true;
        AbortRunning();
    });
    deadline_.start(deadlineMs);
}

UpdateSession::~UpdateSession() { AbortRunning(); }

void UpdateSession::AbortRunning() {
    if (reply_) reply_->abort();
}

void UpdateSession::Cancel() {
    cancelled_ = true;
    AbortRunning();
}

UpdateSession::Fetched UpdateSession::Get(const QString& url, qint64 maxBytes, const std::filesystem::path& target,
                                          int fields) {
    Fetched out;
    if (cancelled_ || timedOut_) {
        out.error = cancelled_ ? QStringLiteral("cancelled") : QStringLiteral("deadline reached");
        return out;
    }
    const QUrl u(url);
    if (!u.isValid() || (u.scheme() != QLatin1String("https") && u.scheme() != QLatin1String("http"))) {
        out.error = QStringLiteral("not an HTTP address: %1").arg(url);
        return out;
    }
    const bool toFile = !target.empty();
    Temporary temp;
    if (toFile) {
        temp = OpenTemporary(target);
        if (temp.fd < 0) {
            out.fileErrnum = temp.errnum;
            out.error = QStringLiteral("cannot write beside %1").arg(QString::fromStdString(target.string()));
            return out;
        }
    }

    QNetworkRequest request(u);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(limits_.inactivityMs);
    // The body as stored on the server: its length and digest are checked.
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply* reply = manager_.get(request);
    reply_ = reply;
    // Qt holds no more than this unread; the rest waits in the network.
    reply->setReadBufferSize(256 * 1024);

    QCryptographicHash hash(QCryptographicHash::Sha256);
    dbupdate::RecordScanner scan(fields > 0 ? fields : 1);
    qint64 received = 0;
    bool overCap = false;
    int writeErr = 0;
    QEventLoop loop;
    // A second guard for a peer that never answers at all.
    QTimer idle;
    idle.setSingleShot(true);
    connect(&idle, &QTimer::timeout, reply, &QNetworkReply::abort);
    auto drain = [&] {
        while (!overCap && writeErr == 0 && reply->bytesAvailable() > 0) {
            const QByteArray piece = reply->read(64 * 1024);
            if (piece.isEmpty()) break;
            if (received + piece.size() > maxBytes) {
                overCap = true;
                reply->abort();
                return;
            }
            received += piece.size();
            hash.addData(piece);
            if (toFile) {
                const std::string_view bytes(piece.constData(), static_cast<std::size_t>(piece.size()));
                scan.Feed(bytes);
                writeErr = WriteTemporary(temp, bytes);
                // A file that cannot be written ends the transfer: nothing would be kept.
                if (writeErr != 0) {
                    reply->abort();
                    return;
                }
            } else {
                out.body += piece;
            }
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        bool ok = false;
        const qint64 announced = reply->rawHeader("Content-Length").trimmed().toLongLong(&ok);
        if (ok && announced > maxBytes) {
            overCap = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        idle.start(limits_.inactivityMs);
        drain();
    });
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    idle.start(limits_.inactivityMs);
    if (!reply->isFinished()) loop.exec();
    idle.stop();
    // The wait can also end because the program is quitting: then the
    // transfer is not whole.
    const bool endedEarly = !reply->isFinished();
    if (endedEarly) reply->abort();
    if (!overCap && writeErr == 0 && reply->error() == QNetworkReply::NoError) drain();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError err = reply->error();
    // A reply with an HTTP status is an answer (404 is one); an error without
    // one (refused, timed out, cut off, TLS, aborted) is no reply.
    const bool answer = err == QNetworkReply::NoError ||
                        (err >= QNetworkReply::ContentAccessDenied && err <= QNetworkReply::UnknownContentError) ||
                        (err >= QNetworkReply::InternalServerError && err <= QNetworkReply::UnknownServerError);
    dbupdate::ReplyFacts& f = out.facts;
    f.complete = status.isValid() && answer && !overCap && writeErr == 0 && !endedEarly && !cancelled_ &&
                 !timedOut_;
    f.status = status.isValid() ? status.toInt() : 0;
    f.received = received;
    bool lengthOk = false;
    const qint64 announced = reply->rawHeader("Content-Length").trimmed().toLongLong(&lengthOk);
    // A chunked reply's length is whatever came; a Content-Length beside it means nothing.
    f.contentLength = lengthOk && !reply->hasRawHeader("Transfer-Encoding") ? announced : -1;
    f.sha256 = hash.result().toHex().toStdString();
    f.wholeRecords = toFile && scan.Whole();
    f.pageNotFound = toFile && scan.PageNotFound();
    if (!f.complete) {
        out.error = overCap ? QStringLiteral("longer than %1 bytes").arg(maxBytes)
                  : cancelled_ ? QStringLiteral("cancelled")
                  : timedOut_  ? QStringLiteral("deadline reached")
                  : writeErr != 0 ? QString::fromLocal8Bit(std::strerror(writeErr))
                                  : reply->errorString();
    }
    reply_.clear();
    delete reply;

    if (toFile) {
        // The update stores the file with a final line end.
        if (f.complete && f.status == 200 && (writeErr = WriteTemporary(temp, "\r\n")) == 0) {
            writeErr = CloseTemporary(temp);
            if (writeErr == 0) out.temporary = temp.name;
        } else {
            DiscardTemporary(temp);
        }
        if (writeErr != 0) {
            f.complete = false;
            out.error = QString::fromLocal8Bit(std::strerror(writeErr));
        }
        out.fileErrnum = writeErr;
    }
    return out;
}

}  // namespace cv612
