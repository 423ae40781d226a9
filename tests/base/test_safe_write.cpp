// What a save and a start do to the data folder: a save changes the bytes of
// the file and nothing else (its mode, its link, a read-only mark), a new file
// follows the umask, only a regular file or a new name is written, a link is
// followed as the system follows it, the start removes only the program's
// own temporary files and of those only the ones no running write holds, and
// a failed write leaves no temporary file behind.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/safe_write.h"
#include "tests/folder_tree.h"

namespace cv612 {
namespace {

namespace fs = std::filesystem;
using namespace test;

unsigned ModeOf(const fs::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return 07777 + 1;
    return st.st_mode & 07777;
}

class UmaskGuard {
public:
    explicit UmaskGuard(mode_t mask) : old_(::umask(mask)) {}
    ~UmaskGuard() { ::umask(old_); }

private:
    mode_t old_;
};

class SafeWriteFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("cv612_safe_write_" + std::to_string(::getpid()));
        Clear();
        fs::create_directories(dir_);
    }
    void TearDown() override { Clear(); }

public:
    void Clear() {
        std::error_code ec;
        if (!fs::exists(dir_, ec)) return;
        // Closed folders and files opened up again, so that all can go.
        for (auto it = fs::recursive_directory_iterator(dir_, fs::directory_options::skip_permission_denied, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (!it->is_symlink()) ::chmod(it->path().c_str(), 0700);
        }
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
};

const std::string kLongName = std::string(251, 'n') + ".txt";  // 255 bytes

// A case: the folder before, a save of "new" to a name (or a start's clean-up
// when `save` is empty), and the whole folder afterwards (kUnchanged when it
// is the folder before); a refused save
// names the file and, where given, the reason.
struct Case {
    const char* what;
    Tree before;
    const char* save;  // "" for the start's clean-up
    bool saved;
    // The folder afterwards, or kUnchanged: as it was before.
    struct After {
        After(std::initializer_list<Tree::value_type> entries) : tree(entries) {}
        After(Tree t) : tree(std::move(t)) {}
        After(std::nullopt_t) {}
        std::optional<Tree> tree;
    } after;
    const char* why = "";  // a part of a refusal's message
};
constexpr std::nullopt_t kUnchanged = std::nullopt;

void RunCases(SafeWriteFolder& folder, const fs::path& dir, std::span<const Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Clear();
        fs::create_directories(dir);
        if (!Make(dir, c.before)) {
            // Devices and other owners need root, as the test command runs.
            std::cout << "not made here, skipped: " << c.what << "\n";
            continue;
        }
        if (*c.save) {
            const SafeWriteResult r = SafeWriteFile(dir / c.save, "new");
            EXPECT_EQ(r.ok, c.saved) << r.error;
            if (!c.saved) {
                EXPECT_NE(r.error.find(c.save), std::string::npos) << "the message names the file: " << r.error;
                EXPECT_NE(r.error.find(c.why), std::string::npos) << "the message says why: " << r.error;
            }
        } else {
            // A second start finds nothing more to remove.
            RemoveStaleTemporaries(dir);
            EXPECT_EQ(RemoveStaleTemporaries(dir), 0);
        }
        EXPECT_EQ(Read(dir), c.after.tree.value_or(c.before));
    }
}

// Each case: the folder before, a save of "new" to a name (or a start's
// clean-up when `save` is empty), and the whole folder afterwards.
TEST_F(SafeWriteFolder, ASaveChangesTheBytesOnlyAndAStartRemovesOnlyTheProgramsTemporaries) {
    UmaskGuard mask(022);
    // Folders, links, names like the mark and unreadable entries: a start
    // leaves them all.
    const Tree nearMisses = {{".cv612-folder", D()},
                             {".cv612-link01", L("All82p.ini")},
                             {".cv612-dangle", L("gone")},
                             {"All82p.ini", F("whole")},
                             {".cv612-abcde", F("5 letters")},
                             {".cv612-abcdefg", F("7 letters")},
                             {".cv612-ab-cde", F("a hyphen")},
                             {".CV612-abcdef", F("capitals")},
                             {"x.cv612-abcdef", F("a prefix")},
                             {".cv612-abcdef.txt", F("an ending")},
                             {"sub", D()},
                             {"sub/.cv612-abcdef", F("not in the data folder")},
                             {"locked.txt", F("", 0000)},
                             {"shut", D(0000)}};
    Tree nearMissesAndStale = nearMisses;
    nearMissesAndStale[".cv612-qwerty"] = F("stale", 0000);
    const Case cases[] = {
        {"a private file stays private", {{"All82p.ini", F("old", 0600)}}, "All82p.ini", true,
         {{"All82p.ini", F("new", 0600)}}},
        {"a group-readable file keeps its mode", {{"report.txt", F("old", 0640)}}, "report.txt", true,
         {{"report.txt", F("new", 0640)}}},
        {"a new file follows the umask", {}, "new.txt", true, {{"new.txt", F("new", 0644)}}},
        {"a link is written through and stays a link",
         {{"kept", D()}, {"kept/WBconfig01.txt", F("old", 0600)}, {"WBconfig01.txt", L("kept/WBconfig01.txt")}},
         "WBconfig01.txt", true,
         {{"kept", D()}, {"kept/WBconfig01.txt", F("new", 0600)}, {"WBconfig01.txt", L("kept/WBconfig01.txt")}}},
        {"a link of a link to a file not made yet",
         {{"a.txt", L("b.txt")}, {"b.txt", L("c.txt")}}, "a.txt", true,
         {{"a.txt", L("b.txt")}, {"b.txt", L("c.txt")}, {"c.txt", F("new", 0644)}}},
        {"a read-only file is not replaced", {{"Dvbhp1.hlp", F("old", 0444)}}, "Dvbhp1.hlp", false, kUnchanged},
        {"a read-only file behind a link is not replaced",
         {{"real.txt", F("old", 0400)}, {"link.txt", L("real.txt")}}, "link.txt", false, kUnchanged},
        {"a link that loops is refused", {{"x.txt", L("y.txt")}, {"y.txt", L("x.txt")}}, "x.txt", false, kUnchanged},
        {"a 255-byte name saves", {}, kLongName.c_str(), true, {{kLongName, F("new", 0644)}}},
        {"a 255-byte name is replaced", {{kLongName, F("old", 0600)}}, kLongName.c_str(), true,
         {{kLongName, F("new", 0600)}}},
        {"the user's copies survive a start",
         {{"All82p.ini.backup", F("1")},
          {"WBconfig01.txt.june25", F("2")},
          {"WBconfig01.txt.250101", F("3")},
          {"Dvbhp1.hlp.SAVED1", F("4")},
          {"Dvbhp1.hlp.ABC123", F("5")},
          {"ALL82P.INI.BACKUP", F("6")},
          {"dbdatumc.txt.abc123", F("7")},
          {"TempoText.txt.Xy12Z9", F("8")}},
         "", true, kUnchanged},
        {"the program's stale temporary files go, nothing else",
         {{".cv612-a1B2c3", F("half", 0600)}, {".cv612-ZZZZZZ", F("", 0644)}, {"All82p.ini", F("whole")}}, "", true,
         {{"All82p.ini", F("whole")}}},
        {"folders, links and other names like the mark survive a start", nearMissesAndStale, "", true, nearMisses},
    };
    RunCases(*this, dir_, cases);
}

// A link is followed as the system follows it: in a folder everyone may write
// to and that is sticky (as /tmp), only the user's own link or the folder
// owner's; another user's link planted there is refused and nothing changes
// anywhere, wherever it points. Only a regular file or a new name is
// written: a pipe, a device, a socket or a folder, named directly or at the
// end of links, is refused and stays as it was.
TEST_F(SafeWriteFolder, OnlyARegularFileIsWrittenAndALinkIsFollowedAsTheSystemWould) {
    UmaskGuard mask(022);
    const Entry secret = F("secret", 0600);
    const Case cases[] = {
        {"another user's link in a shared folder",
         {{"home", D(0700)}, {"home/secret.conf", secret}, {"shared", D(01777)},
          {"shared/report.rtf", Theirs(L("../home/secret.conf"))}},
         "shared/report.rtf", false, kUnchanged,
         "a link in a shared folder that belongs to another user"},
        {"another user's link in a shared folder that points nowhere",
         {{"home", D(0700)}, {"shared", D(01777)}, {"shared/report.rtf", Theirs(L("../home/made.conf"))}},
         "shared/report.rtf", false, kUnchanged,
         "belongs to another user"},
        {"another user's link in another user's shared folder",
         {{"home", D(0700)}, {"home/secret.conf", secret}, {"shared", Theirs(D(01777))},
          {"shared/a", Theirs(D(01777))}, {"shared/a/report.rtf", Theirs(L("../../home/secret.conf"))},
          {"shared/b", D(01777)}, {"shared/b/report.rtf", Theirs(L("../../home/secret.conf"))}},
         "shared/b/report.rtf", false, kUnchanged,
         "belongs to another user"},
        {"the user's own link in a shared folder is followed",
         {{"home", D(0700)}, {"home/secret.conf", secret}, {"shared", D(01777)},
          {"shared/report.rtf", L("../home/secret.conf")}},
         "shared/report.rtf", true,
         {{"home", D(0700)}, {"home/secret.conf", F("new", 0600)}, {"shared", D(01777)},
          {"shared/report.rtf", L("../home/secret.conf")}}},
        {"the shared folder's owner's link is followed",
         {{"home", D(0700)}, {"home/secret.conf", secret}, {"shared", Theirs(D(01777))},
          {"shared/report.rtf", Theirs(L("../home/secret.conf"))}},
         "shared/report.rtf", true,
         {{"home", D(0700)}, {"home/secret.conf", F("new", 0600)}, {"shared", Theirs(D(01777))},
          {"shared/report.rtf", Theirs(L("../home/secret.conf"))}}},
        {"the user's own link in another user's shared folder is followed",
         {{"home", D(0700)}, {"home/secret.conf", secret}, {"shared", Theirs(D(01777))},
          {"shared/report.rtf", L("../home/secret.conf")}},
         "shared/report.rtf", true,
         {{"home", D(0700)}, {"home/secret.conf", F("new", 0600)}, {"shared", Theirs(D(01777))},
          {"shared/report.rtf", L("../home/secret.conf")}}},
        {"a third user's link in another user's shared folder",
         {{"home", D(0700)}, {"home/secret.conf", secret}, {"shared", Theirs(D(01777))},
          {"shared/report.rtf", Theirs(L("../home/secret.conf"), kThirdUser)}},
         "shared/report.rtf", false, kUnchanged,
         "belongs to another user"},
        {"another user's link in a folder that is not both sticky and open to all is followed",
         {{"home", D(0700)}, {"home/a.txt", F("a")}, {"home/b.txt", F("b")}, {"open", D(0777)},
          {"open/link", Theirs(L("../home/a.txt"))}, {"sticky", D(01755)}, {"sticky/link", Theirs(L("../open/link"))}},
         "sticky/link", true,
         {{"home", D(0700)}, {"home/a.txt", F("new")}, {"home/b.txt", F("b")}, {"open", D(0777)},
          {"open/link", Theirs(L("../home/a.txt"))}, {"sticky", D(01755)}, {"sticky/link", Theirs(L("../open/link"))}}},
        {"a pipe", {{"TempoText.txt", Node(Entry::Pipe)}}, "TempoText.txt", false, kUnchanged, "not a regular file"},
        {"a device", {{"null", Node(Entry::Device, 0666)}}, "null", false, kUnchanged,
         "not a regular file"},
        {"a socket", {{"report.rtf", Node(Entry::Socket, 0755)}}, "report.rtf", false,
         kUnchanged, "not a regular file"},
        {"a folder", {{"All82p.ini", D()}}, "All82p.ini", false, kUnchanged, "not a regular file"},
        {"a link to a device",
         {{"dev", D()}, {"dev/null", Node(Entry::Device, 0666)}, {"TempoText.txt", L("dev/null")}},
         "TempoText.txt", false, kUnchanged,
         "not a regular file"},
        {"links to a pipe", {{"p", Node(Entry::Pipe)}, {"a.txt", L("b.txt")}, {"b.txt", L("p")}}, "a.txt", false,
         kUnchanged, "not a regular file"},
        {"a link to a socket", {{"s", Node(Entry::Socket, 0755)}, {"a.txt", L("s")}}, "a.txt", false,
         kUnchanged, "not a regular file"},
        {"a link to a folder", {{"kept", D()}, {"kept/x", F("x")}, {"WBconfig01.txt", L("kept")}}, "WBconfig01.txt",
         false, kUnchanged, "not a regular file"},
    };
    RunCases(*this, dir_, cases);
}

// Another user's save keeps what that user may keep: the file's group where
// the user belongs to it, and its mode; the owner becomes the user (only
// root gives a file away). Each save runs in a child process as kOtherUser,
// with the shared group among its groups.
TEST_F(SafeWriteFolder, AnotherUsersSaveKeepsTheGroupItBelongsToAndTheMode) {
    if (::geteuid() != 0) GTEST_SKIP() << "acting as another user needs root";
    constexpr gid_t kShared = 100;  // a group of the user's
    struct GroupCase {
        const char* what;
        unsigned folderMode;
        gid_t fileGroup;
        unsigned mode;
        gid_t groupAfter;
    };
    const GroupCase cases[] = {
        {"a file of the user's group, open to the group", 0775, kShared, 0664, kShared},
        {"a file of the user's group, closed to others", 0775, kShared, 0660, kShared},
        {"a file of a group the user is not in", 0777, kThirdUser, 0666, kOtherUser},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        const fs::path folder = dir_ / "shared", file = folder / "WBconfig01.txt";
        fs::create_directories(folder);
        std::ofstream(file) << "old";
        ASSERT_EQ(::chown(folder.c_str(), kThirdUser, kShared), 0);
        ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
        ASSERT_EQ(::chown(file.c_str(), kThirdUser, c.fileGroup), 0);
        ASSERT_EQ(::chmod(file.c_str(), c.mode), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const gid_t groups[] = {kShared};
            if (::setgroups(1, groups) != 0 || ::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0) ::_exit(2);
            ::_exit(SafeWriteFile(file, "new").ok ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the save failed";
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, kOtherUser);
        EXPECT_EQ(st.st_gid, c.groupAfter);
        EXPECT_EQ(st.st_mode & 07777, c.mode) << std::oct;
        std::string bytes;
        std::getline(std::ifstream(file), bytes);
        EXPECT_EQ(bytes, "new");
    }
}

// The temporary file of a write whose write, flush or close fails is gone,
// and the old file is as it was; the same for a download's temporary file.
TEST_F(SafeWriteFolder, AFailedWriteFlushOrCloseLeavesNoTemporaryFile) {
    struct Restore {
        ~Restore() { FailTemporaryStepForTests(TemporaryStep::Write, 0); }
    } restore;
    const struct {
        const char* what;
        TemporaryStep step;
        int errnum;
    } cases[] = {
        {"write", TemporaryStep::Write, ENOSPC},
        {"flush", TemporaryStep::Flush, EIO},
        {"close", TemporaryStep::Close, EDQUOT},
    };
    const Tree before = {{"All82p.ini", F("old", 0640)}, {"WBconfig01.txt", F("old2", 0600)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        fs::create_directories(dir_);
        Make(dir_, before);
        FailTemporaryStepForTests(c.step, c.errnum);
        SafeWriteResult r = SafeWriteFile(dir_ / "All82p.ini", "new");
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.errnum, c.errnum);
        EXPECT_NE(r.error.find("All82p.ini"), std::string::npos) << r.error;
        EXPECT_EQ(Read(dir_), before);
        const FileToWrite both[] = {{dir_ / "All82p.ini", "new"}, {dir_ / "WBconfig01.txt", "new"}};
        EXPECT_FALSE(SafeWriteFiles(both).ok);
        EXPECT_EQ(Read(dir_), before);

        // A download: written piece by piece, then closed.
        const Temporary t = OpenTemporary(dir_ / "Dvbhp1.hlp");
        ASSERT_GE(t.fd, 0);
        EXPECT_TRUE(IsTemporaryName(fs::path(t.name).filename().string())) << t.name;
        int err = WriteTemporary(t, "piece");
        if (err == 0) err = CloseTemporary(t);
        else DiscardTemporary(t);
        EXPECT_EQ(err, c.errnum);
        EXPECT_EQ(Read(dir_), before);

        FailTemporaryStepForTests(c.step, 0);
        ASSERT_TRUE(SafeWriteFile(dir_ / "All82p.ini", "new").ok);
        EXPECT_EQ(Read(dir_).at("All82p.ini"), F("new", 0640));
    }
}

// A new file gets what an ordinary new file would, the user's umask applied
// to 0666, not the temporary file's private 0600.
TEST(SafeWrite, SavedFilesFollowTheUmask) {
    const fs::path dir = fs::temp_directory_path() / ("cv612_safe_write_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    struct Case {
        mode_t mask;
        unsigned mode;
    };
    for (const Case c : {Case{022, 0644}, Case{027, 0640}, Case{002, 0664}}) {
        UmaskGuard guard(c.mask);
        SCOPED_TRACE(::testing::Message() << "umask 0" << std::oct << c.mask);
        const fs::path one = dir / "one.txt";
        ASSERT_TRUE(SafeWriteFile(one, "new").ok);
        EXPECT_EQ(ModeOf(one), c.mode) << std::oct;
        ASSERT_TRUE(SafeWriteFile(one, "replaced").ok);  // replacing an old file too
        EXPECT_EQ(ModeOf(one), c.mode) << std::oct;
        const fs::path a = dir / "a.txt", b = dir / "b.txt";
        const FileToWrite files[] = {{a, "a"}, {b, "b"}};
        ASSERT_TRUE(SafeWriteFiles(files).ok);
        EXPECT_EQ(ModeOf(a), c.mode) << std::oct;
        EXPECT_EQ(ModeOf(b), c.mode) << std::oct;
        fs::remove(one);
        fs::remove(a);
        fs::remove(b);
    }
    fs::remove_all(dir);
}

// The descriptors the test process has open (-1 where that cannot be told).
int OpenDescriptors() {
    std::error_code ec;
    int n = 0;
    for (fs::directory_iterator it("/proc/self/fd", ec), end; !ec && it != end; it.increment(ec)) ++n;
    return ec ? -1 : n;
}

// A start removes only what a kill or a crash left. Another program's write,
// in a child process, holds two temporary files: one it is writing and one
// closed and waiting to be renamed. A start while it runs removes neither
// (only the stale file beside them); once the child is killed, the next
// start removes both.
TEST_F(SafeWriteFolder, AStartRemovesOnlyTheTemporaryFilesNoRunningWriteHolds) {
    ASSERT_TRUE(Make(dir_, {{"All82p.ini", F("old")}, {".cv612-Stale1", F("left by a kill")}}));
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        const Temporary writing = OpenTemporary(dir_ / "All82p.ini");
        int err = 0;
        const std::string closed = PrepareTemporary(dir_ / "WBconfig01.txt", "whole", err);
        if (writing.fd < 0 || WriteTemporary(writing, "half") != 0 || closed.empty()) ::_exit(1);
        const std::string names = writing.name + "\n" + closed + "\n";
        if (::write(pipeFds[1], names.data(), names.size()) != static_cast<ssize_t>(names.size())) ::_exit(1);
        for (;;) ::pause();
    }
    ::close(pipeFds[1]);
    struct Reap {
        pid_t pid;
        ~Reap() {
            if (pid <= 0) return;
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    } reap{child};
    std::string names;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        names.append(buffer, static_cast<std::size_t>(n));
        if (std::count(names.begin(), names.end(), '\n') == 2) break;
    }
    ::close(pipeFds[0]);
    std::istringstream lines(names);
    std::string writing, closed;
    std::getline(lines, writing);
    std::getline(lines, closed);
    ASSERT_FALSE(closed.empty()) << "the child's write failed";

    EXPECT_EQ(RemoveStaleTemporaries(dir_), 1);
    EXPECT_TRUE(fs::exists(writing)) << "the file being written was removed";
    EXPECT_TRUE(fs::exists(closed)) << "the file waiting for its rename was removed";
    EXPECT_FALSE(fs::exists(dir_ / ".cv612-Stale1"));

    ::kill(child, SIGKILL);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    reap.pid = 0;
    EXPECT_EQ(RemoveStaleTemporaries(dir_), 2);
    EXPECT_EQ(Read(dir_), (Tree{{"All82p.ini", F("old")}}));
}

// Starts while saves go on in the same folder never make a save fail, and
// every save ends whole. Saves that are refused, a download's temporary file
// discarded and one removed by its caller go on among them: in the end no
// temporary file is left, nor a descriptor of one. Under a second.
TEST_F(SafeWriteFolder, StartsDuringSavesNeverMakeOneFail) {
    constexpr int kSavers = 3;
    // The files are there before: a new file's mode comes from the umask,
    // which is the process's, not the thread's.
    Tree before = {{"folder", D()}, {"folder/x", F("x")}};
    for (int w = 0; w < kSavers; ++w) {
        before["a" + std::to_string(w)] = F("old a", 0640);
        before["b" + std::to_string(w)] = F("old b", 0600);
    }
    ASSERT_TRUE(Make(dir_, before));
    const int descriptors = OpenDescriptors();
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(800);
    std::atomic<bool> saving{true};
    std::thread starts([&] {
        while (saving) RemoveStaleTemporaries(dir_);
    });
    std::vector<std::string> failures(kSavers);
    std::vector<std::string> lastA(kSavers), lastB(kSavers);
    std::vector<std::thread> savers;
    for (int w = 0; w < kSavers; ++w) {
        savers.emplace_back([&, w] {
            const fs::path a = dir_ / ("a" + std::to_string(w)), b = dir_ / ("b" + std::to_string(w));
            for (int i = 0; std::chrono::steady_clock::now() < until; ++i) {
                const std::string text = std::to_string(i);
                const FileToWrite both[] = {{a, text}, {b, text}};
                const FileToWrite refused[] = {{a, text}, {dir_ / "folder", text}};
                int err = 0;
                switch (i % 4) {
                case 0:
                    if (const SafeWriteResult r = SafeWriteFile(a, text); !r.ok) failures[w] = r.error;
                    lastA[w] = text;
                    break;
                case 1:
                    if (const SafeWriteResult r = SafeWriteFiles(both); !r.ok) failures[w] = r.error;
                    lastA[w] = lastB[w] = text;
                    break;
                case 2:
                    if (SafeWriteFiles(refused).ok) failures[w] = "a folder was written";
                    break;
                default:
                    DiscardTemporary(OpenTemporary(a));
                    ::unlink(PrepareTemporary(b, text, err).c_str());
                    if (err != 0) failures[w] = FileErrorText(err);
                    break;
                }
                if (!failures[w].empty()) return;
            }
        });
    }
    for (std::thread& t : savers) t.join();
    saving = false;
    starts.join();
    Tree expected = before;
    for (int w = 0; w < kSavers; ++w) {
        EXPECT_EQ(failures[w], "") << "saver " << w;
        ASSERT_FALSE(lastB[w].empty()) << "saver " << w << " saved too little";
        expected["a" + std::to_string(w)].text = lastA[w];
        expected["b" + std::to_string(w)].text = lastB[w];
    }
    EXPECT_EQ(Read(dir_), expected);
    // The next save lets go of what a caller removed by its name.
    ASSERT_TRUE(SafeWriteFile(dir_ / "a0", lastA[0]).ok);
    if (descriptors >= 0) {
        EXPECT_EQ(OpenDescriptors(), descriptors) << "a temporary file's descriptor was left open";
    }
}

}  // namespace
}  // namespace cv612
