#include "airportdb/db_fetch.h"

#include <cstring>
#include <optional>

#include <QCryptographicHash>
#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include "base/safe_write.h"
#include "common/data_folder.h"

namespace cv612 {

QString DefaultUpdateBaseAddress() { return QStringLiteral("https://update.cv612.example"); }

namespace {

// The address check: only an HTTP or HTTPS address is fetched.
bool IsHttpAddress(const QUrl& u) {
    return u.isValid() && !u.host().isEmpty() &&
           (u.scheme() == QLatin1String("https") || u.scheme() == QLatin1String("http"));
}

}  // namespace

UpdateServerAddress UpdateBaseAddress(const QString& appFolder) {
    UpdateServerAddress a;
    const QByteArray env = qgetenv("CV612_UPDATE_URL");
    if (!env.isEmpty()) {
        a.address = QString::fromUtf8(env);
        return a;
    }
    const std::filesystem::path file = dbupdate::FindNoCase(FsPath(appFolder), dbupdate::kServerSettingFile);
    int err = 0;
    const std::optional<std::string> bytes = ReadWholeFile(file, dbupdate::kSmallFileMaxBytes, &err);
    if (!bytes && !NothingThere(err)) {
        // There, but not to be read: named, never passed over for the default.
        a.message = QString::fromStdString(dbupdate::ReadErrorMessage(err, file));
        return a;
    }
    // No setting: the default. A setting with text must start with the
    // address (a blank first line or a leading comma is no address).
    if (!bytes || bytes->find_first_not_of(" \t\r\n") == std::string::npos) {
        a.address = DefaultUpdateBaseAddress();
        return a;
    }
    const std::string item = dbupdate::FirstItem(*bytes);
    if (!item.empty() && item.size() <= dbupdate::kMaxAddressLength &&
        IsHttpAddress(QUrl(QString::fromStdString(item)))) {
        a.address = QString::fromStdString(item);
    } else {
        a.message = QString::fromStdString(
            dbupdate::MessageLines({dbupdate::kMsgFileNotFound, file.string(), dbupdate::kNotAnAddress}));
    }
    return a;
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

namespace {

// Qt's error kinds: a reply with an HTTP status is an answer (404 is one); an
// error without one (refused, timed out, cut off, TLS, aborted) is no reply.
bool IsServerAnswer(QNetworkReply::NetworkError err) {
    return err == QNetworkReply::NoError ||
           (err >= QNetworkReply::ContentAccessDenied && err <= QNetworkReply::UnknownContentError) ||
           (err >= QNetworkReply::InternalServerError && err <= QNetworkReply::UnknownServerError);
}

// The Content-Length the reply announced; false when it announced none.
bool AnnouncedLength(const QNetworkReply& reply, qint64& length) {
    bool ok = false;
    length = reply.rawHeader("Content-Length").trimmed().toLongLong(&ok);
    return ok;
}

// Where a reply's body goes while it arrives: counted against the cap,
// hashed, and either kept in memory or scanned for records and streamed into
// a temporary file.
class ReplyBody {
public:
    ReplyBody(qint64 maxBytes, int fields, QByteArray& memory)
        : maxBytes_(maxBytes), scan_(fields > 0 ? fields : 1), memory_(memory) {}

    // The temporary file for `target` (safe_write's names); false, with the
    // system's error number, when it cannot be made.
    bool OpenFile(const std::filesystem::path& target, int& err) {
        temp_ = OpenTemporary(target);
        err = temp_.errnum;
        toFile_ = temp_.fd >= 0;
        return toFile_;
    }

    // The cap, as announced: a longer reply is refused at once.
    bool RefuseLength(qint64 announced) {
        if (announced > maxBytes_) overCap_ = true;
        return overCap_;
    }

    // One piece of the body. False when the transfer must end: the piece
    // goes over the cap, or the file cannot be written (nothing would be kept).
    bool Take(const QByteArray& piece) {
        if (received_ + piece.size() > maxBytes_) {
            overCap_ = true;
            return false;
        }
        received_ += piece.size();
        hash_.addData(piece);
        if (!toFile_) {
            memory_ += piece;
            return true;
        }
        const std::string_view bytes(piece.constData(), static_cast<std::size_t>(piece.size()));
        scan_.Feed(bytes);
        writeErr_ = WriteTemporary(temp_, bytes);
        return writeErr_ == 0;
    }

    bool Stopped() const { return overCap_ || writeErr_ != 0; }

    // The facts the body gives: its length, digest and records.
    void Describe(dbupdate::ReplyFacts& f) const {
        f.received = received_;
        f.sha256 = hash_.result().toHex().toStdString();
        f.wholeRecords = toFile_ && scan_.Whole();
        f.pageNotFound = toFile_ && scan_.PageNotFound();
    }

    // Why the transfer ended short, when the body ended it.
    QString Failure() const {
        if (overCap_) return QStringLiteral("longer than %1 bytes").arg(maxBytes_);
        if (writeErr_ != 0) return QString::fromStdString(FileErrorText(writeErr_));
        return QString();
    }
    bool OverCap() const { return overCap_; }

    // The clean-up: the temporary file is kept, with the final line end the
    // update stores, only for a complete reply with status 200; otherwise, or
    // when it cannot be finished, it is removed and the reply is not complete.
    void End(UpdateSession::Fetched& out) {
        if (!toFile_) return;
        dbupdate::ReplyFacts& f = out.facts;
        if (f.complete && f.status == 200 && (writeErr_ = WriteTemporary(temp_, "\r\n")) == 0) {
            writeErr_ = CloseTemporary(temp_);
            if (writeErr_ == 0) out.temporary = temp_.name;
        } else {
            DiscardTemporary(temp_);
        }
        if (writeErr_ != 0) {
            f.complete = false;
            out.error = Failure();
        }
        out.fileErrnum = writeErr_;
    }

private:
    qint64 maxBytes_;
    qint64 received_ = 0;
    bool overCap_ = false;
    int writeErr_ = 0;
    QCryptographicHash hash_{QCryptographicHash::Sha256};
    dbupdate::RecordScanner scan_;
    QByteArray& memory_;
    bool toFile_ = false;
    Temporary temp_;
};

// Takes what the reply holds unread, until the body stops it.
void Drain(QNetworkReply& reply, ReplyBody& body) {
    while (!body.Stopped() && reply.bytesAvailable() > 0) {
        const QByteArray piece = reply.read(64 * 1024);
        if (piece.isEmpty()) break;
        if (!body.Take(piece)) {
            reply.abort();
            return;
        }
    }
}

// Waits for the reply's end while every event is processed, taking its body
// as it arrives. False when the wait ended first (the program is quitting):
// the reply is then aborted and not whole.
bool WaitForEnd(QNetworkReply& reply, ReplyBody& body, int inactivityMs) {
    QEventLoop loop;
    // A second guard for a peer that never answers at all.
    QTimer idle;
    idle.setSingleShot(true);
    QObject::connect(&idle, &QTimer::timeout, &reply, &QNetworkReply::abort);
    QObject::connect(&reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        qint64 announced = 0;
        if (AnnouncedLength(reply, announced) && body.RefuseLength(announced)) reply.abort();
    });
    QObject::connect(&reply, &QNetworkReply::readyRead, &loop, [&] {
        idle.start(inactivityMs);
        Drain(reply, body);
    });
    QObject::connect(&reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    idle.start(inactivityMs);
    if (!reply.isFinished()) loop.exec();
    idle.stop();
    const bool ended = reply.isFinished();
    if (!ended) reply.abort();
    if (!body.Stopped() && reply.error() == QNetworkReply::NoError) Drain(reply, body);
    return ended;
}

// What is known of the ended reply; `ranToEnd` is false when the transfer
// was ended from outside it (cancelled, the deadline, the program quitting).
dbupdate::ReplyFacts FactsOf(const QNetworkReply& reply, const ReplyBody& body, bool ranToEnd) {
    dbupdate::ReplyFacts f;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    f.complete = status.isValid() && IsServerAnswer(reply.error()) && !body.Stopped() && ranToEnd;
    f.status = status.isValid() ? status.toInt() : 0;
    qint64 announced = 0;
    // A chunked reply's length is whatever came; a Content-Length beside it means nothing.
    f.contentLength = AnnouncedLength(reply, announced) && !reply.hasRawHeader("Transfer-Encoding") ? announced : -1;
    body.Describe(f);
    return f;
}

}  // namespace

QString UpdateSession::EndedBy() const {
    return cancelled_ ? QStringLiteral("cancelled") : timedOut_ ? QStringLiteral("deadline reached") : QString();
}

QNetworkReply* UpdateSession::Send(const QUrl& url) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(limits_.inactivityMs);
    // The body as stored on the server: its length and digest are checked.
    request.setRawHeader("Accept-Encoding", "identity");
    QNetworkReply* reply = manager_.get(request);
    reply_ = reply;
    // Qt holds no more than this unread; the rest waits in the network.
    reply->setReadBufferSize(256 * 1024);
    return reply;
}

UpdateSession::Fetched UpdateSession::Get(const QString& url, qint64 maxBytes, const std::filesystem::path& target,
                                          int fields) {
    Fetched out;
    out.error = EndedBy();
    if (!out.error.isEmpty()) return out;
    const QUrl u(url);
    if (!IsHttpAddress(u)) {
        out.error = QStringLiteral("not an HTTP address: %1").arg(url);
        return out;
    }
    ReplyBody body(maxBytes, fields, out.body);
    if (!target.empty() && !body.OpenFile(target, out.fileErrnum)) {
        out.error = QStringLiteral("cannot write beside %1").arg(QString::fromStdString(target.string()));
        return out;
    }

    QNetworkReply* reply = Send(u);
    const bool ended = WaitForEnd(*reply, body, limits_.inactivityMs);
    out.facts = FactsOf(*reply, body, ended && EndedBy().isEmpty());
    if (!out.facts.complete) {
        // The cap first, then an end from outside, then the file, then Qt's own word.
        const QString outside = EndedBy();
        out.error = body.OverCap() || outside.isEmpty() ? body.Failure() : outside;
        if (out.error.isEmpty()) out.error = reply->errorString();
    }
    reply_.clear();
    delete reply;
    body.End(out);
    return out;
}

}  // namespace cv612
