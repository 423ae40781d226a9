// The update window against a real HTTP server on the loopback address,
// started by the test itself, and against folders standing in for drives.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QTimer>

#include "airportdb/frm_db_update.h"
#include "airportdb/logic/airport_search.h"
#include "airportdb/logic/db_format.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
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

// A small HTTP server on 127.0.0.1: a reply per path, or one of the ways a
// server fails.
class TestServer : public QObject {
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        bool silent = false;     // accept, then never answer
        bool truncated = false;  // announce more than is sent, then close
    };
    QMap<QByteArray, Answer> answers;

    TestServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] { Serve(s); });
                if (s->bytesAvailable() > 0) Serve(s);
            }
        });
    }
    QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

private:
    void Serve(QTcpSocket* s) {
        buffers_[s] += s->readAll();
        if (!buffers_[s].contains("\r\n\r\n")) return;
        const QByteArray path = buffers_[s].split(' ').value(1);
        const Answer a = answers.value(path, Answer{404, "<html><body>Error response 404: File not found</body></html>"});
        if (a.silent) return;
        const QByteArray head = "HTTP/1.1 " + QByteArray::number(a.status) + " X\r\nContent-Length: " +
                                QByteArray::number(a.body.size() + (a.truncated ? 1000 : 0)) +
                                "\r\nConnection: close\r\n\r\n";
        s->write(head + a.body);
        s->flush();
        s->disconnectFromHost();
    }
    QTcpServer server_;
    QMap<QTcpSocket*, QByteArray> buffers_;
};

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
        qputenv("CV612_UPDATE_TIMEOUT_MS", "1500");
        window_ = new FrmDbUpdate(app_);
        window_->ShowMessage = [this](const QString& m) { messages_ << m; };
        window_->show();
    }
    void TearDown() override {
        if (window_) window_->close();
        QApplication::processEvents();
        qunsetenv("CV612_UPDATE_URL");
        qunsetenv("CV612_UPDATE_TIMEOUT_MS");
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
        EXPECT_EQ(QDir(app_).entryList(QDir::Files).size(), 3);
    }
    void ServeNewDatabase() {
        server_.answers["/podatci/DBdatumi.txt"] = {200, "20260101"};
        server_.answers["/podatci/Osam87.ini"] = {200, Airports("NEW")};
        server_.answers["/podatci/Sesta87.ini"] = {200, Runways("NEW")};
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        messages_.clear();
        server_.answers["/podatci/DBdatumi.txt"] = c.date;
        window_->CmndCheck->click();
        EXPECT_EQ(messages_, QStringList{QString::fromLatin1(c.message)});
        EXPECT_TRUE(!window_ || !window_->isVisible()) << "the check closes the window";
        ExpectOldDatabase();
        window_ = new FrmDbUpdate(app_);
        window_->ShowMessage = [this](const QString& m) { messages_ << m; };
    }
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
    };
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
}

TEST_F(UpdateWindowTest, WhileFetchingTheLabelSaysSoAndTheProgramKeepsRunning) {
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
    EXPECT_TRUE(timerRan) << "events were not processed during the transfer";
    EXPECT_EQ(labelDuringFetch, QStringLiteral("Updating, please wait..."));
    EXPECT_LT(clock.elapsed(), 1500 + 1000) << "the transfer time-out did not end the wait";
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

}  // namespace
}  // namespace cv612
