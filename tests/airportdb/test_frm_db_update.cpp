// The update window against a real HTTP server on the loopback address,
// started by the test itself, and against folders standing in for drives.
#include <gtest/gtest.h>

// The server's answers name only the fields that differ from a plain reply.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QCryptographicHash>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "airportdb/db_fetch.h"
#include "airportdb/frm_db_update.h"
#include "airportdb/logic/db_update.h"
#include "base/files.h"
#include "tests/file_limits.h"
#include "tests/pipe_watch.h"
#include "airportdb/logic/airport_search.h"
#include "airportdb/logic/db_format.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
    for (const QString& s : l) *os << "\n  \"" << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace cv612 {
namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "cv612_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        auto* a = new QApplication(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        return a;
    }();
    return *app;
}

// A record whose first three fields are `first` (the airport's runway key
// and identifier, or the runway's airport key).
QByteArray Encoded(int fields, const QByteArray& first) {
    QByteArray line;
    for (int i = 0; i < fields; ++i) {
        const QByteArray field = (i < 3 ? first : "f" + QByteArray::number(i)) + ",";
        for (char c : field) line.append(static_cast<char>(static_cast<unsigned char>(c) + DBCharOffset));
    }
    return line;
}

QByteArray Airports(const QByteArray& key) { return Encoded(kAirportFieldCount, key) + "\r\n" + Encoded(kAirportFieldCount, key + "B"); }
QByteArray Runways(const QByteArray& key) { return Encoded(kRunwayFieldCount, key); }
// An airport file whose second record holds an encoded TAB in a field.
QByteArray AirportsWithControl() {
    QByteArray a = Airports("NEW");
    a[a.size() - 3] = static_cast<char>('\t' + DBCharOffset);
    return a;
}

// A small HTTP server on 127.0.0.1: a reply per path, or one of the ways a
// server fails.
class TestServer : public QObject {
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        bool silent = false;      // accept, then never answer
        bool truncated = false;   // announce more than is sent, then close
        bool noLength = false;    // no Content-Length: the body, then close
        qint64 announce = -1;     // this Content-Length instead of the body's (the whole body is sent)
        bool chunkedCut = false;  // chunked, a chunk per line, closed before the last chunk
        bool chunked = false;     // chunked, a chunk per line, whole
        int trickleMs = 0;        // the body a byte at a time, one every so many ms
        bool endless = false;     // no Content-Length and a body that never ends
        QByteArray location;      // a Location header
    };
    QMap<QByteArray, Answer> answers;
    QMap<QByteArray, int> hits;  // requests per path

    TestServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] { Serve(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                if (s->bytesAvailable() > 0) Serve(s);
            }
        });
    }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

private:
    void Serve(QTcpSocket* s) {
        QByteArray& buffer = buffers_[s];
        buffer += s->readAll();
        if (!buffer.contains("\r\n\r\n")) return;
        const QByteArray path = buffer.split(' ').value(1);
        buffer.clear();
        ++hits[path];
        const Answer a = answers.value(path, Answer{404, "<html><body>Error response 404: File not found</body></html>"});
        if (a.silent) return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(a.status) + " X\r\nConnection: close\r\n";
        if (!a.location.isEmpty()) head += "Location: " + a.location + "\r\n";
        if (a.chunked || a.chunkedCut) {
            head += "Transfer-Encoding: chunked\r\n";
        } else if (!a.noLength && !a.endless) {
            const qint64 length = a.announce >= 0 ? a.announce : a.body.size() + (a.truncated ? 1000 : 0);
            head += "Content-Length: " + QByteArray::number(length) + "\r\n";
        }
        s->write(head + "\r\n");
        if (a.trickleMs > 0) {
            auto* timer = new QTimer(s);
            auto sent = std::make_shared<qsizetype>(0);
            connect(timer, &QTimer::timeout, s, [s, timer, sent, body = a.body] {
                if (*sent >= body.size()) {
                    timer->stop();
                    s->disconnectFromHost();
                    return;
                }
                s->write(body.mid((*sent)++, 1));
            });
            timer->start(a.trickleMs);
            return;
        }
        if (a.endless) {
            const QByteArray piece(64 * 1024, 'x');
            auto more = [s, piece] {
                if (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < 256 * 1024) s->write(piece);
            };
            connect(s, &QTcpSocket::bytesWritten, s, more);
            more();
            return;
        }
        if (a.chunked || a.chunkedCut) {
            QByteArray body;
            const QList<QByteArray> lines = a.body.split('\n');
            // Each line with its line end, a chunk each.
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const QByteArray part = lines[i] + (i + 1 < lines.size() ? "\n" : "");
                if (part.isEmpty()) continue;
                body += QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
            }
            if (!a.chunkedCut) body += "0\r\n\r\n";
            s->write(body);
        } else {
            s->write(a.body);
        }
        s->flush();
        s->disconnectFromHost();
    }
    QTcpServer server_;
    QMap<QTcpSocket*, QByteArray> buffers_;
};

// The server's list of files for these bodies.
QByteArray ManifestOf(const QList<QPair<QByteArray, QByteArray>>& files) {
    QByteArray text;
    for (const auto& [name, body] : files) {
        text += name + "," + QByteArray::number(body.size()) + "," +
                QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + "\r\n";
    }
    return text;
}

// The process's resident memory in kB.
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

// A watch over `path` when it is a pipe (no watch otherwise): a read that
// waits there is ended, and the test fails instead of hanging.
void WatchIfPipe(std::optional<test::PipeWatch>& watch, const QString& path) {
    struct stat st {};
    if (::lstat(path.toLocal8Bit().constData(), &st) == 0 && S_ISFIFO(st.st_mode))
        watch.emplace(path.toStdString(), std::chrono::seconds(2));
}

// The last line of the message for a file larger than any of its kind.
const QString kTooLarge = "\r\ntoo large for a file of its kind";

// Makes `path` a file far larger than the machine's memory (taking no room on
// the disk).
void MakeHuge(const QString& path) { ASSERT_TRUE(test::MakeSparseFile(path.toStdString())) << path.toStdString(); }

// The temporary files of a save left in `folder`.
QStringList TemporariesIn(const QString& folder) {
    return QDir(folder).entryList({".cv612-*"}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

class UpdateWindowTest : public ::testing::Test {
protected:
    // The application exists before the server's socket is made.
    static void SetUpTestSuite() { App(); }

    void SetUp() override {
        app_ = dir_.path() + "/app";
        QDir().mkpath(app_);
        Put(app_ + "/Dvbhp1.hlp", Airports("OLD"));
        Put(app_ + "/Dvbhp2.hlp", Runways("OLD"));
        Put(app_ + "/DBdatumc.txt", "20250101\r\n");
        qputenv("CV612_UPDATE_URL", server_.Base().toUtf8());
        // The program's own inactivity limit, which a process starved of the
        // processor still meets; only the tests of time-outs shorten it.
        qunsetenv("CV612_UPDATE_TIMEOUT_MS");
        window_ = new FrmDbUpdate(app_);
        window_->ShowMessage = [this](const QString& m) { messages_ << m; };
        window_->show();
    }
    void TearDown() override {
        if (window_) window_->close();
        QApplication::processEvents();
        qunsetenv("CV612_UPDATE_URL");
        qunsetenv("CV612_UPDATE_TIMEOUT_MS");
        qunsetenv("CV612_UPDATE_DEADLINE_MS");
        qunsetenv("CV612_UPDATE_MAX_BYTES");
        qunsetenv("CV612_MEDIA_DIRS");
    }
    static void Put(const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static QByteArray Get(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void ExpectOldDatabase() {
        EXPECT_EQ(Get(app_ + "/Dvbhp1.hlp"), Airports("OLD"));
        EXPECT_EQ(Get(app_ + "/Dvbhp2.hlp"), Runways("OLD"));
        EXPECT_EQ(Get(app_ + "/DBdatumc.txt"), QByteArray("20250101\r\n"));
        EXPECT_EQ(QDir(app_).entryList(QDir::Files | QDir::Hidden).size(), 3);
    }
    // The installed files as they were and no temporary file, whatever else
    // the folder holds.
    void ExpectOldDatabaseFiles() {
        EXPECT_EQ(Get(app_ + "/Dvbhp1.hlp"), Airports("OLD"));
        EXPECT_EQ(Get(app_ + "/Dvbhp2.hlp"), Runways("OLD"));
        EXPECT_EQ(Get(app_ + "/DBdatumc.txt"), QByteArray("20250101\r\n"));
        EXPECT_EQ(TemporariesIn(app_), QStringList{});
    }
    // A fresh window in place of the last one.
    void NewWindow() {
        if (window_) window_->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window_ = new FrmDbUpdate(app_);
        window_->ShowMessage = [this](const QString& m) { messages_ << m; };
    }
    void ExpectNewDatabase() {
        EXPECT_EQ(Get(app_ + "/Dvbhp1.hlp"), Airports("NEW") + "\r\n");
        EXPECT_EQ(Get(app_ + "/Dvbhp2.hlp"), Runways("NEW") + "\r\n");
        EXPECT_EQ(Get(app_ + "/DBdatumc.txt"), QByteArray("20260101\r\n"));
        EXPECT_EQ(QDir(app_).entryList(QDir::Files | QDir::Hidden).size(), 3) << "a temporary file was left";
    }
    // An older server: the three files, no list of them.
    void ServeNewDatabase() {
        server_.answers["/podatci/DBdatumi.txt"] = {200, "20260101"};
        server_.answers["/podatci/Osam87.ini"] = {200, Airports("NEW")};
        server_.answers["/podatci/Sesta87.ini"] = {200, Runways("NEW")};
    }
    // The converter's layout: the list of files beside them.
    void ServeNewDatabaseWithList() {
        ServeNewDatabase();
        server_.answers["/podatci/manifest.txt"] = {
            200, ManifestOf({{"Osam87.ini", Airports("NEW")}, {"Sesta87.ini", Runways("NEW")}, {"DBdatumi.txt", "20260101"}})};
    }
    // The inactivity limit of the tests of time-outs: a peer that sends
    // nothing for this long ends the transfer.
    static constexpr int kShortInactivityMs = 1500;
    static void ShortInactivityLimit() {
        qputenv("CV612_UPDATE_TIMEOUT_MS", QByteArray::number(kShortInactivityMs));
    }
    // Has Qt set its network up before a wait is timed: the first request of
    // a process takes well over a second on a starved core under the
    // sanitizers before it reaches the server, which a short limit would end
    // as though the server were silent.
    void ReadyNetwork() {
        QNetworkAccessManager manager;
        const std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl(server_.Base() + "/ready"))));
        ASSERT_TRUE(QTest::qWaitFor([&reply] { return reply->isFinished(); }, 60000)) << "the test server did not answer";
    }
    // The overall deadline of the tests of deadlines.
    static constexpr int kShortDeadlineMs = 1500;
    static void ShortDeadline() { qputenv("CV612_UPDATE_DEADLINE_MS", QByteArray::number(kShortDeadlineMs)); }
    // The longest a wait that one of the short limits ends may take: several
    // times the 1.5 to 2 s it takes alone, for a machine busy with other
    // work, and well below 20 s, the shortest of the program's own limits,
    // which would end it otherwise.
    static constexpr int kEndedByAShortLimitMs = 10000;
    // The least a wait that a limit ended lasted: Qt's coarse timers may fire
    // up to 5% early.
    static constexpr qint64 EarliestEnd(int limitMs) { return limitMs * qint64{9} / 10; }
    // Checks with the window: true when the check found the new date. A test
    // cannot go on without it (ASSERT_TRUE).
    [[nodiscard]] ::testing::AssertionResult Checked() {
        window_->CmndCheck->click();
        const QStringList said = messages_;
        messages_.clear();
        if (window_ && said == QStringList{"A new database is available for update"})
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the check said \"" << said.join("\" \"").toStdString() << '"'
                                             << (window_ ? "" : " and closed the window");
    }

    QTemporaryDir dir_;
    QString app_;
    TestServer server_;
    QPointer<FrmDbUpdate> window_;
    QStringList messages_;
};

TEST_F(UpdateWindowTest, ANewerDatabaseIsFoundAndInstalledWithItsDate) {
    EXPECT_EQ(window_->windowTitle(), QStringLiteral("Database Update"));
    EXPECT_FALSE(window_->CmndUpdate->isEnabled());
    ServeNewDatabase();
    window_->CmndCheck->click();
    ASSERT_EQ(messages_, QStringList{"A new database is available for update"});
    ASSERT_TRUE(window_);
    EXPECT_TRUE(window_->CmndUpdate->isEnabled());
    window_->CmndUpdate->click();
    EXPECT_EQ(messages_.last(), QStringLiteral("Your Database has been updated!"));
    EXPECT_EQ(Get(app_ + "/Dvbhp1.hlp"), Airports("NEW") + "\r\n");
    EXPECT_EQ(Get(app_ + "/Dvbhp2.hlp"), Runways("NEW") + "\r\n");
    EXPECT_EQ(Get(app_ + "/DBdatumc.txt"), QByteArray("20260101\r\n"));
    EXPECT_EQ(QDir(app_).entryList(QDir::Files | QDir::Hidden).size(), 3) << "a temporary file was left";
    EXPECT_TRUE(window_->Label1->text().isEmpty());
    // The next search reads the new database: an airport only it holds.
    const std::string dir = app_.toStdString();
    const AirportSearch found = FirstSearch(dir + "/Dvbhp1.hlp", dir + "/Dvbhp2.hlp", "NEW");
    EXPECT_FALSE(found.AirportNotFound);
    EXPECT_EQ(found.NumRunways, 1);
    EXPECT_TRUE(FirstSearch(dir + "/Dvbhp1.hlp", dir + "/Dvbhp2.hlp", "OLD").AirportNotFound);
}

TEST_F(UpdateWindowTest, CheckFailures) {
    const struct {
        const char* name;
        TestServer::Answer date;
        const char* message;
    } cases[] = {
        {"equal date", {200, "20250101"}, "There are no new updates available"},
        {"missing date file", {404, "<html>Error response: File not found</html>"}, "File Not Found!"},
        {"empty reply", {200, ""}, "Error! Could not establish Internet connection"},
        {"server that never answers", {200, "", true}, "Error! Could not establish Internet connection"},
        {"server error", {500, "oops"}, "Error! Could not establish Internet connection"},
        {"redirect", {302, ""}, "Error! Could not establish Internet connection"},
        {"captive portal's page", {200, "<html><head><title>Sign in</title></head><body>Welcome</body></html>"},
         "Error! Could not establish Internet connection"},
        {"redirect carrying a date", {.status = 302, .body = "20260101", .location = "/podatci/moved.txt"},
         "Error! Could not establish Internet connection"},
        {"partial reply carrying a date", {206, "20260101"}, "Error! Could not establish Internet connection"},
        {"redirect to a date", {.status = 301, .location = "/podatci/moved.txt"},
         "Error! Could not establish Internet connection"},
        {"endless date file", {.endless = true}, "Error! Could not establish Internet connection"},
    };
    // Where the redirects point: a newer date, never to be fetched.
    server_.answers["/podatci/moved.txt"] = {200, "20260101"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages_.clear();
        server_.answers["/podatci/DBdatumi.txt"] = c.date;
        // Only a server that never answers waits for the inactivity limit:
        // the short one for it alone.
        if (c.date.silent) ShortInactivityLimit();
        else qunsetenv("CV612_UPDATE_TIMEOUT_MS");
        window_->CmndCheck->click();
        EXPECT_EQ(messages_, QStringList{QString::fromLatin1(c.message)});
        EXPECT_TRUE(!window_ || !window_->isVisible()) << "the check closes the window";
        ExpectOldDatabase();
        window_ = new FrmDbUpdate(app_);
        window_->ShowMessage = [this](const QString& m) { messages_ << m; };
    }
    EXPECT_EQ(server_.hits.value("/podatci/moved.txt"), 0) << "a redirect was followed";
}

// A fault of the program's own folder at the check is named with the file,
// not taken for a failed connection, and asks nothing of the server.
TEST_F(UpdateWindowTest, CheckLocalFaultsNameTheDateFile) {
    ServeNewDatabase();
    const QString date = app_ + "/DBdatumc.txt";
    const QString notFound = "File Not Found!\r\n";
    const QString access = "Path or File Access Error!\r\nYour drive may be set to Read Only!\r\n";
    const QString file = dir_.path() + "/file";
    Put(file, "x");
    const struct {
        const char* name;
        std::function<void()> make;
        QString folder;
        QString message;
    } cases[] = {
        {"date file missing", [&] { QFile::remove(date); }, app_, notFound + date},
        {"a link that points nowhere", [&] { QFile::link(app_ + "/gone.txt", date); }, app_, notFound + date},
        {"a loop of links", [&] { QFile::link(app_ + "/loop.txt", date); QFile::link(date, app_ + "/loop.txt"); },
         app_, access + date},
        {"a folder", [&] { QDir().mkpath(date); }, app_, access + date},
        {"a pipe", [&] { ::mkfifo(date.toLocal8Bit().constData(), 0600); }, app_, access + date},
        {"a file far larger than memory", [&] { MakeHuge(date); }, app_, notFound + date + kTooLarge},
        {"no data folder", [] {}, dir_.path() + "/none", notFound + dir_.path() + "/none/DBdatumc.txt"},
        {"the data folder is a file", [] {}, file, notFound + file + "/DBdatumc.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(date);
        QDir(date).removeRecursively();
        QFile::remove(app_ + "/loop.txt");
        c.make();
        messages_.clear();
        if (window_) window_->close();
        window_ = new FrmDbUpdate(c.folder);
        window_->ShowMessage = [this](const QString& m) { messages_ << m; };
        std::optional<test::PipeWatch> watch;
        WatchIfPipe(watch, date);
        window_->CmndCheck->click();
        EXPECT_FALSE(watch && watch->Stop()) << "the check waited on the pipe";
        EXPECT_EQ(messages_, QStringList{c.message});
        EXPECT_TRUE(!window_ || !window_->isVisible()) << "the check closes the window";
    }
    EXPECT_EQ(server_.hits.value("/podatci/DBdatumi.txt"), 0);
}

// The user's server setting that is there but cannot be used is named, at
// the check and at the update, and no server is asked; without one, the
// default (or CV612_UPDATE_URL) is.
TEST_F(UpdateWindowTest, AServerSettingThatCannotBeUsedIsNamedAndNoServerIsAsked) {
    ServeNewDatabase();
    qunsetenv("CV612_UPDATE_URL");
    const QString setting = app_ + "/UpdateServer.txt";
    const QString access = "Path or File Access Error!\r\nYour drive may be set to Read Only!\r\n" + setting;
    const QString notFound = "File Not Found!\r\n" + setting;
    // Others may look into the folders, as into any user's.
    ::chmod(dir_.path().toLocal8Bit().constData(), 0755);
    ::chmod(app_.toLocal8Bit().constData(), 0755);
    ::chmod((app_ + "/DBdatumc.txt").toLocal8Bit().constData(), 0644);
    const QByteArray address = server_.Base().toUtf8() + "\r\n";
    const QString notAnAddress = notFound + "\r\nnot an HTTP or HTTPS address";
    // The most a setting may hold, as the README gives it.
    constexpr qsizetype k64KiB = 64 * 1024;
    // The server's address followed by a path as long as the file may be,
    // less `shortBy` bytes.
    auto longAddress = [&](qsizetype shortBy) {
        const QByteArray start = server_.Base().toUtf8() + "/";
        return start + QByteArray(k64KiB - shortBy - start.size(), 'a');
    };
    const struct {
        const char* name;
        std::function<void()> make;
        bool asOtherUser;
        QString message;
    } cases[] = {
        {"a folder", [&] { QDir().mkpath(setting); }, false, access},
        {"a pipe", [&] { ::mkfifo(setting.toLocal8Bit().constData(), 0644); }, false, access},
        {"a loop of links", [&] { QFile::link(app_ + "/loop.txt", setting); QFile::link(setting, app_ + "/loop.txt"); },
         false, access},
        {"a link to a device", [&] { QFile::link("/dev/zero", setting); }, false, access},
        // The test server's address, in a file its user may not read.
        {"no read permission", [&] { Put(setting, address); ::chmod(setting.toLocal8Bit().constData(), 0600); },
         true, access},
        {"a link that points nowhere", [&] { QFile::link(app_ + "/gone.txt", setting); }, false, notFound},
        {"a file far larger than memory", [&] { MakeHuge(setting); }, false, notFound + kTooLarge},
        {"the address in a file one byte longer than 64 KiB",
         [&] { Put(setting, address + QByteArray(k64KiB + 1 - address.size(), '\n')); },
         false, notFound + kTooLarge},
        {"not an HTTP address", [&] { Put(setting, "ftp://127.0.0.1/\r\n"); }, false, notAnAddress},
        {"no address at all", [&] { Put(setting, "update server\r\n"); }, false, notAnAddress},
        {"an address without a host", [&] { Put(setting, "http:/x\r\n"); }, false, notAnAddress},
        // The first item is the address: nothing before it.
        {"a blank first line", [&] { Put(setting, " \r\n" + address); }, false, notAnAddress},
        {"a leading comma", [&] { Put(setting, "," + address); }, false, notAnAddress},
        {"an address longer than any", [&] { Put(setting, longAddress(2) + "\r\n"); }, false, notAnAddress},
        {"zero bytes without a comma or line end",
         [&] { Put(setting, QByteArray(k64KiB - 2, '\0')); }, false, notAnAddress},
    };
    for (const auto& c : cases) {
        for (const bool check : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (check ? ", check" : ", update"));
            QFile::remove(setting);
            QDir(setting).removeRecursively();
            QFile::remove(app_ + "/loop.txt");
            c.make();
            messages_.clear();
            NewWindow();
            window_->NewDBDate = "20260101";
            {
                std::optional<test::PipeWatch> watch;
                WatchIfPipe(watch, setting);
                std::optional<test::OtherUsersFileAccess> other;
                if (c.asOtherUser) other.emplace();
                if (check) window_->CheckOnline();
                else window_->Update();
                EXPECT_FALSE(watch && watch->Stop()) << "the setting's pipe was waited on";
            }
            EXPECT_EQ(messages_, QStringList{c.message});
            ExpectOldDatabaseFiles();
        }
    }
    EXPECT_TRUE(server_.hits.isEmpty()) << "a server was asked";

    // The same file readable: its server is asked.
    QFile::remove(setting);
    Put(setting, address);
    messages_.clear();
    NewWindow();
    ASSERT_TRUE(Checked());
    window_->Update();
    EXPECT_EQ(messages_, QStringList{"Your Database has been updated!"});
    EXPECT_EQ(Get(app_ + "/DBdatumc.txt"), QByteArray("20260101\r\n"));

    // An address as long as an address may be is taken; a longer one is not.
    const QByteArray longest = longAddress(k64KiB - qsizetype{dbupdate::kMaxAddressLength});
    Put(setting, longest + "\r\n");
    EXPECT_EQ(UpdateBaseAddress(app_).address, QString::fromUtf8(longest));
    Put(setting, longest + "a\r\n");
    EXPECT_EQ(UpdateBaseAddress(app_).message, notAnAddress);

    // Without the file, or with one of nothing but blanks and line ends, the
    // default; CV612_UPDATE_URL goes before either.
    QFile::remove(setting);
    EXPECT_EQ(UpdateBaseAddress(app_).address, DefaultUpdateBaseAddress());
    EXPECT_TRUE(UpdateBaseAddress(app_).message.isEmpty());
    for (const QByteArray blank : {"", "\r\n", " \t\r\n\r\n  \n"}) {
        SCOPED_TRACE(::testing::PrintToString(blank.toStdString()));
        Put(setting, blank);
        EXPECT_EQ(UpdateBaseAddress(app_).address, DefaultUpdateBaseAddress());
        EXPECT_TRUE(UpdateBaseAddress(app_).message.isEmpty());
    }
    QDir().mkpath(setting);
    qputenv("CV612_UPDATE_URL", "http://127.0.0.1:9");
    EXPECT_EQ(UpdateBaseAddress(app_).address, QStringLiteral("http://127.0.0.1:9"));
    EXPECT_TRUE(UpdateBaseAddress(app_).message.isEmpty());
}

// The server setting is read once for a check and the update after it: a
// setting changed in between, to one that cannot be used or to another
// server, changes nothing; the update fetches from the server the check
// asked and installs.
TEST_F(UpdateWindowTest, TheUpdateAsksTheServerTheCheckAsked) {
    ServeNewDatabaseWithList();
    qunsetenv("CV612_UPDATE_URL");
    TestServer other;  // would answer every request with 404
    const QString setting = app_ + "/UpdateServer.txt";
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"a folder", [&] { QDir().mkpath(setting); }},
        {"no HTTP address", [&] { Put(setting, "ftp://127.0.0.1/\r\n"); }},
        {"another server", [&] { Put(setting, other.Base().toUtf8() + "\r\n"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(setting).removeRecursively();
        Put(setting, server_.Base().toUtf8() + "\r\n");
        Put(app_ + "/Dvbhp1.hlp", Airports("OLD"));
        Put(app_ + "/Dvbhp2.hlp", Runways("OLD"));
        Put(app_ + "/DBdatumc.txt", "20250101\r\n");
        messages_.clear();
        NewWindow();
        ASSERT_TRUE(Checked());
        QFile::remove(setting);
        c.change();
        window_->Update();
        EXPECT_EQ(messages_, QStringList{"Your Database has been updated!"});
        EXPECT_EQ(Get(app_ + "/Dvbhp1.hlp"), Airports("NEW") + "\r\n");
        EXPECT_EQ(Get(app_ + "/Dvbhp2.hlp"), Runways("NEW") + "\r\n");
        EXPECT_EQ(Get(app_ + "/DBdatumc.txt"), QByteArray("20260101\r\n"));
        EXPECT_EQ(TemporariesIn(app_), QStringList{});
    }
    EXPECT_EQ(server_.hits.value("/podatci/Osam87.ini"), static_cast<int>(std::size(cases)));
    EXPECT_TRUE(other.hits.isEmpty()) << "the update asked the server of the changed setting";
}

TEST_F(UpdateWindowTest, ServerDownIsTheConnectionMessage) {
    qputenv("CV612_UPDATE_URL", "http://127.0.0.1:1");
    window_->CmndCheck->click();
    EXPECT_EQ(messages_, QStringList{"Error! Could not establish Internet connection"});
}

TEST_F(UpdateWindowTest, UpdateFailuresInstallNothing) {
    const struct {
        const char* name;
        TestServer::Answer airports, runways;
        const char* message;
    } cases[] = {
        {"empty airport reply", {200, ""}, {200, Runways("NEW")}, "Error! Could not establish internet connection"},
        {"airport file missing", {404, "nope"}, {200, Runways("NEW")}, "File Not Found!"},
        {"runway file missing", {200, Airports("NEW")}, {404, "nope"}, "File Not Found!"},
        {"truncated runway file", {200, Airports("NEW")}, {200, Runways("NEW").left(30), false, true},
         "Error! Could not establish internet connection"},
        {"cut-off runway record", {200, Airports("NEW")}, {200, Runways("NEW").left(30)},
         "Error! Could not establish internet connection"},
        {"not a database", {200, "<html>Welcome to our proxy</html>"}, {200, Runways("NEW")},
         "Error! Could not establish internet connection"},
        {"runways offered as airports", {200, Runways("NEW")}, {200, Runways("NEW")},
         "Error! Could not establish internet connection"},
        // Without the server's list, a reply is whole only when it announced
        // its length and that much came.
        {"airport file closed at a line end, no Content-Length",
         {.body = Encoded(kAirportFieldCount, "NEW") + "\r\n", .noLength = true}, {200, Runways("NEW")},
         "Error! Could not establish internet connection"},
        {"runway file closed at a line end, no Content-Length", {200, Airports("NEW")},
         {.body = Runways("NEW") + "\r\n", .noLength = true}, "Error! Could not establish internet connection"},
        {"chunked airport file cut short", {.body = Airports("NEW"), .chunkedCut = true}, {200, Runways("NEW")},
         "Error! Could not establish internet connection"},
        {"whole chunked airport file", {.body = Airports("NEW"), .chunked = true}, {200, Runways("NEW")},
         "Error! Could not establish internet connection"},
        {"partial reply carrying the file", {206, Airports("NEW")}, {200, Runways("NEW")},
         "Error! Could not establish internet connection"},
        {"redirect carrying the file", {.status = 302, .body = Airports("NEW"), .location = "/podatci/moved.ini"},
         {200, Runways("NEW")}, "Error! Could not establish internet connection"},
        {"redirect to the file", {.status = 301, .location = "/podatci/moved.ini"}, {200, Runways("NEW")},
         "Error! Could not establish internet connection"},
        {"control character in a record", {200, AirportsWithControl()}, {200, Runways("NEW")},
         "Error! Could not establish internet connection"},
    };
    server_.answers["/podatci/moved.ini"] = {200, Airports("NEW")};
    window_->NewDBDate = "20260101";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages_.clear();
        server_.answers["/podatci/Osam87.ini"] = c.airports;
        server_.answers["/podatci/Sesta87.ini"] = c.runways;
        window_->Update();
        EXPECT_EQ(messages_, QStringList{QString::fromLatin1(c.message)});
        ExpectOldDatabase();
        EXPECT_TRUE(window_->Label1->text().isEmpty());
    }
    EXPECT_EQ(server_.hits.value("/podatci/moved.ini"), 0) << "a redirect was followed";
    // The same server with whole files: installed.
    messages_.clear();
    ServeNewDatabase();
    window_->Update();
    EXPECT_EQ(messages_, QStringList{"Your Database has been updated!"});
    ExpectNewDatabase();
}

// A program folder that takes no file is the device or file error naming the
// folder, never the connection message; nothing is installed.
TEST_F(UpdateWindowTest, AFolderThatCannotBeWrittenIsAFileErrorNotAConnectionError) {
    ServeNewDatabase();
    const QString access = "Path or File Access Error!\r\nYour drive may be set to Read Only!\r\n" + app_;
    const QString device = "Device I/O Error!\r\n" + app_;
    // The file refused and why, on a line of its own.
    auto CannotWrite = [this](const char* file, int err) {
        return "\r\ncannot write " + app_ + "/" + file + ": " + QString::fromStdString(FileErrorText(err));
    };
    const struct {
        const char* name;
        bool readOnlyFolder, readOnlyDate, full;
        QString message;
    } cases[] = {
        {"read-only folder", true, false, false, access + CannotWrite("Dvbhp1.hlp", EACCES)},
        {"read-only date file", false, true, false, access + CannotWrite("DBdatumc.txt", EACCES)},
        {"full disk", false, false, true, device + CannotWrite("Dvbhp1.hlp", EFBIG)},
    };
    // Others may look into the folders, as into any user's.
    ::chmod(dir_.path().toLocal8Bit().constData(), 0755);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages_.clear();
        window_->NewDBDate = "20260101";
        if (c.readOnlyFolder) ::chmod(app_.toLocal8Bit().constData(), 0555);
        if (c.readOnlyDate) ::chmod((app_ + "/DBdatumc.txt").toLocal8Bit().constData(), 0444);
        {
            std::optional<test::FileSizeLimit> full;
            if (c.full) full.emplace(10);
            // Root may write into any folder: the update runs with another
            // user's file access (this thread only; the transfer's own
            // threads touch no file).
            std::optional<test::OtherUsersFileAccess> other;
            if (c.readOnlyFolder) other.emplace();
            window_->Update();
        }
        ::chmod(app_.toLocal8Bit().constData(), 0755);
        ::chmod((app_ + "/DBdatumc.txt").toLocal8Bit().constData(), 0644);
        EXPECT_EQ(messages_, QStringList{c.message});
        ExpectOldDatabase();
    }
    // The same folder, writable and with room: installed.
    messages_.clear();
    window_->Update();
    EXPECT_EQ(messages_, QStringList{"Your Database has been updated!"});
    ExpectNewDatabase();
}

TEST_F(UpdateWindowTest, WithTheServersListOnlyFilesMatchingItInstall) {
    ServeNewDatabaseWithList();
    ASSERT_TRUE(Checked());
    const QByteArray list = server_.answers["/podatci/manifest.txt"].body;
    const QByteArray firstLine = Encoded(kAirportFieldCount, "NEW") + "\r\n";
    const struct {
        const char* name;
        TestServer::Answer list, airports;
        const char* message;
    } cases[] = {
        {"Content-Length shorter than the file, at a line end", {200, list},
         {.body = Airports("NEW"), .announce = firstLine.size()}, "Error! Could not establish internet connection"},
        {"closed at a line end, no Content-Length", {200, list}, {.body = firstLine, .noLength = true},
         "Error! Could not establish internet connection"},
        // Cut at a line end. (A chunked reply whose bytes are all there but
        // whose closing chunk never comes is whole by the list, and Qt may
        // report it either way: not a case to hold the window to.)
        {"chunked reply cut short", {200, list}, {.body = firstLine, .chunkedCut = true},
         "Error! Could not establish internet connection"},
        {"another file of the same size", {200, list}, {200, Airports("NEX")},
         "Error! Could not establish internet connection"},
        {"control character in a record the list agrees with",
         {200, ManifestOf({{"Osam87.ini", AirportsWithControl()}, {"Sesta87.ini", Runways("NEW")}, {"DBdatumi.txt", "20260101"}})},
         {200, AirportsWithControl()}, "Error! Could not establish internet connection"},
        {"list cut at a line end", {200, list.left(list.indexOf('\n') + 1)}, {200, Airports("NEW")},
         "Error! Could not establish internet connection"},
        {"list of a database published since the check",
         {200, ManifestOf({{"Osam87.ini", Airports("NEW")}, {"Sesta87.ini", Runways("NEW")}, {"DBdatumi.txt", "20270101"}})},
         {200, Airports("NEW")}, "Error! Could not establish internet connection"},
        {"list that is a captive portal's page", {200, "<html><body>Sign in</body></html>"}, {200, Airports("NEW")},
         "Error! Could not establish internet connection"},
        {"list behind a redirect", {.status = 302, .body = list, .location = "/x"}, {200, Airports("NEW")},
         "Error! Could not establish internet connection"},
        {"airport file missing", {200, list}, {404, "nope"}, "File Not Found!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages_.clear();
        server_.answers["/podatci/manifest.txt"] = c.list;
        server_.answers["/podatci/Osam87.ini"] = c.airports;
        window_->Update();
        EXPECT_EQ(messages_, QStringList{QString::fromLatin1(c.message)});
        ExpectOldDatabase();
    }
    // Whole files that match the list install, a chunked one too.
    messages_.clear();
    server_.answers["/podatci/manifest.txt"] = {200, list};
    server_.answers["/podatci/Osam87.ini"] = {.body = Airports("NEW"), .chunked = true};
    window_->Update();
    EXPECT_EQ(messages_, QStringList{"Your Database has been updated!"});
    ExpectNewDatabase();
}

TEST_F(UpdateWindowTest, ATrickleEndsByTheDeadline) {
    ShortDeadline();
    ServeNewDatabaseWithList();
    // A byte every 200 ms: never idle long enough for the inactivity time-out,
    // and the whole airport file would take some 35 s.
    server_.answers["/podatci/Osam87.ini"] = {.body = Airports("NEW"), .trickleMs = 200};
    window_->NewDBDate = "20260101";
    QElapsedTimer clock;
    clock.start();
    window_->Update();
    const qint64 updateTook = clock.elapsed();
    EXPECT_GE(updateTook, EarliestEnd(kShortDeadlineMs)) << "the update ended before its deadline";
    EXPECT_LT(updateTook, kEndedByAShortLimitMs) << "the deadline did not end the update";
    EXPECT_EQ(messages_, QStringList{"Error! Could not establish internet connection"});
    ExpectOldDatabase();
    EXPECT_TRUE(window_->CmndCheck->isEnabled());

    // The check too (its date, whole after 2 s, would be a newer database).
    messages_.clear();
    server_.answers["/podatci/DBdatumi.txt"] = {.body = "20260101\r\n", .trickleMs = 200};
    clock.start();
    window_->CmndCheck->click();
    const qint64 checkTook = clock.elapsed();
    EXPECT_GE(checkTook, EarliestEnd(kShortDeadlineMs)) << "the check ended before its deadline";
    EXPECT_LT(checkTook, kEndedByAShortLimitMs) << "the deadline did not end the check";
    EXPECT_EQ(messages_, QStringList{"Error! Could not establish Internet connection"});
    ExpectOldDatabase();
}

TEST_F(UpdateWindowTest, AReplyOverTheCapIsRefusedAndNeverHeldInMemory) {
    constexpr long kCap = 4'000'000;
    qputenv("CV612_UPDATE_MAX_BYTES", QByteArray::number(static_cast<qlonglong>(kCap)));
    // Without the cap the transfer would run on to this deadline, or, should
    // it stop taking the body, to the program's 20 s inactivity limit. Cut at
    // the cap it ends in milliseconds alone and in a few seconds on a starved
    // machine: half the nearer limit tells the two apart with room on either
    // side.
    constexpr int kDeadlineMs = 30000;
    constexpr int kCutInMs = 10000;
    qputenv("CV612_UPDATE_DEADLINE_MS", QByteArray::number(kDeadlineMs));
    ServeNewDatabase();
    window_->NewDBDate = "20260101";
    // An endless body: cut at the cap, and the memory stays low meanwhile.
    server_.answers["/podatci/Osam87.ini"] = {.endless = true};
    const long before = ResidentKb();
    long peak = before;
    QTimer sample;
    QObject::connect(&sample, &QTimer::timeout, [&] { peak = std::max(peak, ResidentKb()); });
    sample.start(10);
    QElapsedTimer clock;
    clock.start();
    window_->Update();
    sample.stop();
    EXPECT_LT(clock.elapsed(), kCutInMs) << "not cut at the cap (4 MB come in milliseconds here)";
    peak = std::max(peak, ResidentKb());
    EXPECT_EQ(messages_, QStringList{"Error! Could not establish internet connection"});
    EXPECT_LT(peak - before, kCap / 1024 + 64 * 1024) << "kB over the start";
    ExpectOldDatabase();

    // A Content-Length over the cap is refused before any of the body (which
    // would trickle in until the deadline).
    messages_.clear();
    server_.answers["/podatci/Osam87.ini"] = {.body = Airports("NEW"), .announce = 1'000'000'000, .trickleMs = 200};
    clock.start();
    window_->Update();
    EXPECT_LT(clock.elapsed(), kCutInMs) << "the announced length was not refused";
    EXPECT_EQ(messages_, QStringList{"Error! Could not establish internet connection"});
    ExpectOldDatabase();
}

TEST_F(UpdateWindowTest, CancelOrClosingTheWindowEndsATransferAtOnce) {
    enum class Way { Cancel, Escape, Close };
    for (const Way way : {Way::Cancel, Way::Escape, Way::Close}) {
        for (const bool check : {false, true}) {
            SCOPED_TRACE(std::string(way == Way::Cancel ? "Cancel" : way == Way::Escape ? "Escape" : "closing the window") +
                         (check ? ", check" : ", update"));
            window_->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
            messages_.clear();
            ServeNewDatabaseWithList();
            // A byte every 10 s: a transfer that went on after the press
            // would end no sooner than with the next byte, long after
            // kAtOnceMs, itself many times what the end takes on a loaded
            // machine.
            constexpr int kTrickleMs = 10000;
            constexpr int kAtOnceMs = 3000;
            if (check) server_.answers["/podatci/DBdatumi.txt"] = {.body = "20260101\r\n", .trickleMs = kTrickleMs};
            else server_.answers["/podatci/Osam87.ini"] = {.body = Airports("NEW"), .trickleMs = kTrickleMs};
            window_->NewDBDate = "20260101";
            QElapsedTimer clock;
            qint64 pressedAt = -1;
            bool othersDisabled = false;
            QTimer::singleShot(300, [&] {
                othersDisabled = !window_->CmndCheck->isEnabled() && !window_->CmndUpdate->isEnabled() &&
                                 !window_->CmndFromCD->isEnabled() && window_->CmndCancel->isEnabled();
                pressedAt = clock.elapsed();
                if (way == Way::Cancel) window_->CmndCancel->click();
                else if (way == Way::Escape) QTest::keyClick(window_->CmndCancel, Qt::Key_Escape);
                else window_->close();
            });
            clock.start();
            if (check) window_->CheckOnline();
            else window_->Update();
            ASSERT_GE(pressedAt, 0) << "the wait did not process events";
            EXPECT_LT(clock.elapsed() - pressedAt, kAtOnceMs);
            EXPECT_TRUE(othersDisabled);
            EXPECT_TRUE(messages_.isEmpty());
            QApplication::processEvents();
            EXPECT_TRUE(!window_ || !window_->isVisible());
            ExpectOldDatabase();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_FALSE(window_) << "the closed window was not deleted";
            window_ = new FrmDbUpdate(app_);
            window_->ShowMessage = [this](const QString& m) { messages_ << m; };
            window_->show();
        }
    }
}

TEST_F(UpdateWindowTest, WhileFetchingTheLabelSaysSoAndTheProgramKeepsRunning) {
    // The short limit ends the list's fetch too when the list's request is
    // late; the airport file is then never asked.
    ASSERT_NO_FATAL_FAILURE(ReadyNetwork());
    ShortInactivityLimit();
    server_.answers["/podatci/Osam87.ini"] = {200, "", true};  // never answers
    window_->NewDBDate = "20260101";
    QString labelDuringFetch;
    bool timerRan = false;
    QTimer::singleShot(300, [&] {
        timerRan = true;
        labelDuringFetch = window_->Label1->text();
    });
    QElapsedTimer clock;
    clock.start();
    window_->Update();
    const qint64 waited = clock.elapsed();
    EXPECT_TRUE(timerRan) << "events were not processed during the transfer";
    EXPECT_EQ(labelDuringFetch, QStringLiteral("Updating, please wait..."));
    // The wait was on the silent server, and its short inactivity limit ended
    // it. The server counts a request once the event loop has read it, which
    // may come after the wait's end on a starved core.
    EXPECT_TRUE(QTest::qWaitFor([this] { return server_.hits.value("/podatci/Osam87.ini") > 0; }, 10000))
        << "the airport file was not asked";
    EXPECT_EQ(server_.hits.value("/podatci/Osam87.ini"), 1);
    EXPECT_GE(waited, EarliestEnd(kShortInactivityMs)) << "the wait ended before the inactivity limit";
    EXPECT_LT(waited, kEndedByAShortLimitMs) << "the short inactivity limit did not end the wait";
    EXPECT_EQ(messages_, QStringList{"Error! Could not establish internet connection"});
    EXPECT_TRUE(window_->Label1->text().isEmpty());
    ExpectOldDatabase();
}

TEST_F(UpdateWindowTest, CdImport) {
    const QString d = dir_.path() + "/cdrom", e = dir_.path() + "/usb";
    QDir().mkpath(d);
    QDir().mkpath(e);
    qputenv("CV612_MEDIA_DIRS", (d + ":" + e).toUtf8());
    window_->CmndFromCD->click();
    EXPECT_EQ(messages_, QStringList{"CD Not Found!"});
    ExpectOldDatabase();

    messages_.clear();
    Put(e + "/DBdatumCD.txt", "20260101\r\n");
    Put(e + "/Osam87.ini", Airports("NEW"));
    Put(e + "/Sesta87.ini", Runways("NEW"));
    window_->CmndFromCD->click();
    EXPECT_EQ(messages_, (QStringList{"A new database is available for update", "Your Database has been updated!"}));
    EXPECT_EQ(Get(app_ + "/Dvbhp1.hlp"), Airports("NEW"));
    EXPECT_EQ(Get(app_ + "/DBdatumc.txt"), QByteArray("20260101\r\n"));

    messages_.clear();
    window_->CmndFromCD->click();
    EXPECT_EQ(messages_, QStringList{"There are no new updates available on this CD"});
}

// A pipe, a device or a file far larger than memory among the CD's files is
// a file that is not there, named (the last one with why), and never waited
// on or read; nothing is installed.
TEST_F(UpdateWindowTest, APipeADeviceOrAHugeFileOnTheCdIsNamedWithoutWaiting) {
    const QString cd = dir_.path() + "/cd";
    qputenv("CV612_MEDIA_DIRS", cd.toUtf8());
    const QString available = "A new database is available for update";
    enum class Kind { Pipe, Device, Huge };
    const struct {
        const char* file;
        Kind kind;
        bool asked; // the date was read: the update was offered
    } cases[] = {
        {"DBdatumCD.txt", Kind::Pipe, false},
        {"DBdatumCD.txt", Kind::Device, false},
        {"DBdatumCD.txt", Kind::Huge, false},
        {"Osam87.ini", Kind::Pipe, true},
        {"Osam87.ini", Kind::Huge, true},
        {"Sesta87.ini", Kind::Device, true},
        {"Sesta87.ini", Kind::Huge, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) +
                     (c.kind == Kind::Pipe ? " a pipe" : c.kind == Kind::Device ? " a device" : " far larger than memory"));
        QDir(cd).removeRecursively();
        QDir().mkpath(cd);
        Put(cd + "/DBdatumCD.txt", "20260101\r\n");
        Put(cd + "/Osam87.ini", Airports("NEW"));
        Put(cd + "/Sesta87.ini", Runways("NEW"));
        const QString file = cd + "/" + c.file;
        QFile::remove(file);
        if (c.kind == Kind::Pipe) ::mkfifo(file.toLocal8Bit().constData(), 0644);
        else if (c.kind == Kind::Device) QFile::link("/dev/zero", file);
        else MakeHuge(file);
        messages_.clear();
        QElapsedTimer clock;
        clock.start();
        {
            std::optional<test::PipeWatch> watch;
            WatchIfPipe(watch, file);
            window_->ImportFromCD();
            EXPECT_FALSE(watch && watch->Stop()) << "the import waited on the pipe";
        }
        // The pipe has its own watch. The import takes milliseconds, seconds
        // on a starved core under the sanitizers; a read of the 1 TiB file or
        // of the device without end would fill the memory long before.
        EXPECT_LT(clock.elapsed(), 60000);
        const QString named = "File Not Found!\r\n" + file + (c.kind == Kind::Huge ? kTooLarge : QString());
        EXPECT_EQ(messages_, (c.asked ? QStringList{available, named} : QStringList{named}));
        ExpectOldDatabase();
    }
    // A medium with a whole update goes before one whose date file is a pipe.
    QDir(cd).removeRecursively();
    QDir().mkpath(cd);
    ::mkfifo((cd + "/DBdatumCD.txt").toLocal8Bit().constData(), 0644);
    const QString e = dir_.path() + "/usb";
    QDir().mkpath(e);
    Put(e + "/DBdatumCD.txt", "20260101\r\n");
    Put(e + "/Osam87.ini", Airports("NEW"));
    Put(e + "/Sesta87.ini", Runways("NEW"));
    qputenv("CV612_MEDIA_DIRS", (cd + ":" + e).toUtf8());
    messages_.clear();
    window_->ImportFromCD();
    EXPECT_EQ(messages_, (QStringList{available, "Your Database has been updated!"}));
}

// A database file the safe write refuses (another user's link in a shared
// folder, something other than a regular file) ends the online update and
// the CD import with the message they gave before, then the safe write's
// "cannot write <file>: <reason>"; nothing is installed, no temporary file
// is left.
TEST_F(UpdateWindowTest, ARefusedTargetNamesTheFileAndTheReason) {
    if (::geteuid() != 0) GTEST_SKIP() << "another user's link can only be made by root";
    ServeNewDatabase();
    const QString cd = dir_.path() + "/cd";
    QDir().mkpath(cd);
    Put(cd + "/DBdatumCD.txt", "20260101\r\n");
    Put(cd + "/Osam87.ini", Airports("NEW"));
    Put(cd + "/Sesta87.ini", Runways("NEW"));
    qputenv("CV612_MEDIA_DIRS", cd.toUtf8());
    const QString elsewhere = dir_.path() + "/elsewhere.hlp";
    Put(elsewhere, Airports("OLD"));
    const QString access = "Path or File Access Error!\r\nYour drive may be set to Read Only!";
    const QString stranger = ": a link in a shared folder that belongs to another user";
    const QString notRegular = ": not a regular file";
    const QString available = "A new database is available for update";
    auto local = [](const QString& f) { return f.toLocal8Bit(); };
    const struct {
        const char* name;
        const char* file;
        std::function<void(const QString&)> make;
        QString reason;
        bool cdReadsIt;  // the CD import reads the installed date before it installs
    } cases[] = {
        {"another user's link in a shared folder", "Dvbhp1.hlp",
         [&](const QString& f) {
             ::chmod(local(app_).constData(), 01777);
             QFile::link(elsewhere, f);
             ::lchown(local(f).constData(), 65534, 65534);
         },
         stranger, false},
        {"a folder", "Dvbhp2.hlp", [](const QString& f) { QDir().mkpath(f + "/keep"); }, notRegular, false},
        {"a pipe", "Dvbhp1.hlp", [&](const QString& f) { ::mkfifo(local(f).constData(), 0644); }, notRegular, false},
        {"a pipe for the date", "DBdatumc.txt", [&](const QString& f) { ::mkfifo(local(f).constData(), 0644); },
         notRegular, true},
    };
    for (const auto& c : cases) {
        for (const bool fromCd : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (fromCd ? ", CD" : ", download"));
            const QString file = app_ + "/" + c.file;
            const QByteArray old = Get(file);
            QFile::remove(file);
            c.make(file);
            struct stat made {};
            ASSERT_EQ(::lstat(local(file).constData(), &made), 0);
            messages_.clear();
            NewWindow();
            window_->NewDBDate = "20260101";
            {
                std::optional<test::PipeWatch> watch;
                WatchIfPipe(watch, file);
                if (fromCd) window_->ImportFromCD();
                else window_->Update();
                EXPECT_FALSE(watch && watch->Stop()) << "the install waited on the pipe";
            }
            const QString refused = "cannot write " + file + c.reason;
            const QStringList expected = !fromCd       ? QStringList{access + "\r\n" + app_ + "\r\n" + refused}
                                         : c.cdReadsIt ? QStringList{access + "\r\n" + file}
                                                       : QStringList{available, access + "\r\n" + refused};
            EXPECT_EQ(messages_, expected);
            // The node refused is left as it was, the other files too.
            struct stat after {};
            ASSERT_EQ(::lstat(local(file).constData(), &after), 0);
            EXPECT_EQ(after.st_mode, made.st_mode);
            EXPECT_EQ(after.st_uid, made.st_uid);
            EXPECT_EQ(Get(elsewhere), Airports("OLD"));
            const QPair<const char*, QByteArray> installed[] = {
                {"Dvbhp1.hlp", Airports("OLD")}, {"Dvbhp2.hlp", Runways("OLD")}, {"DBdatumc.txt", "20250101\r\n"}};
            for (const auto& [name, bytes] : installed) {
                if (qstrcmp(name, c.file) != 0) {
                    EXPECT_EQ(Get(app_ + "/" + name), bytes) << name;
                }
            }
            EXPECT_EQ(TemporariesIn(app_), QStringList{});
            EXPECT_EQ(TemporariesIn(dir_.path()), QStringList{});
            ::chmod(local(app_).constData(), 0755);
            QFile::remove(file);
            QDir(file).removeRecursively();
            Put(file, old);
            ExpectOldDatabase();
        }
    }
}

}  // namespace
}  // namespace cv612
