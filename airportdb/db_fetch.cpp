#include "airportdb/db_fetch.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include "airportdb/logic/db_update.h"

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

int UpdateTimeoutMs() {
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("CV612_UPDATE_TIMEOUT_MS", &ok);
    return ok && ms > 0 ? ms : 20000;
}

FetchResult HttpGet(const QString& url, int timeoutMs) {
    FetchResult r;
    const QUrl u(url);
    if (!u.isValid() || (u.scheme() != QLatin1String("https") && u.scheme() != QLatin1String("http"))) {
        r.error = QStringLiteral("not an HTTP address: %1").arg(url);
        return r;
    }
    QNetworkAccessManager manager;
    QNetworkRequest request(u);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A second guard for a peer that never answers at all.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::downloadProgress, &guard, [&guard, timeoutMs] { guard.start(timeoutMs); });
    guard.start(timeoutMs);
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError err = reply->error();
    const QByteArray body = reply->readAll();
    // A reply with an HTTP status is taken (404 is an answer); an error without
    // one (refused, timed out, cut off, TLS) is no reply.
    const bool contentError = err == QNetworkReply::NoError || (err >= QNetworkReply::ContentAccessDenied &&
                                                                err <= QNetworkReply::UnknownContentError) ||
                              (err >= QNetworkReply::InternalServerError && err <= QNetworkReply::UnknownServerError);
    if (status.isValid() && contentError) {
        r.status = status.toInt();
        r.body = body;
    } else {
        r.error = reply->errorString();
    }
    reply->deleteLater();
    return r;
}

}  // namespace cv612
