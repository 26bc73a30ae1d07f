/*
 * Saves and loads bytes in a real temporary folder and compares failures by the exact message of
 * the TovariError thrown. Plain QFile helpers prepare and inspect the files, while the permission
 * cases run the save in a helper process, so that even a root run meets the limits of an ordinary
 * user. The full-disk case mounts a small tmpfs inside the same temporary folder. Tests whose
 * condition cannot be produced with the current privileges skip themselves.
 */
#include "files/FileIo.h"

#include "runtime/Cp932.h"
#include "runtime/TovariError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Not empty, so that an action which wrongly succeeds shows up as a readable mismatch.
const std::string kNoError = "<no error>";

// Turns only a TovariError into its message; another exception type passes through and fails the
// test.
std::string ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const TovariError& e) {
        return e.Message();
    }
    return kNoError;
}

// The path stands in the message exactly as the caller gave it, so a test must hand the same
// QString to the call and to this helper.
std::string OpenMessage(const QString& path) { return "ファイル " + path.toStdString() + " は開けません"; }
std::string CreateMessage(const QString& path) { return "ファイル " + path.toStdString() + " を作成できません"; }
const std::string kStreamWrite = "ストリームへの書き込みエラー";
const std::string kTooLarge = "文字列の大きさが メモ の制限を越えました";

// Written and read past the functions under test, so a fault in one of them
// cannot hide behind the same fault in the other.
void WriteRaw(const QString& path, const std::string& bytes)
{
    QFile file(path);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

std::string ReadRaw(const QString& path)
{
    QFile file(path);
    // A marker instead of an empty string, so that a missing file cannot pass for an empty one.
    if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
    const QByteArray all = file.readAll();
    return std::string(all.constData(), static_cast<std::size_t>(all.size()));
}

// Japanese sample text with both kinds of line break, a lone CR, a lone LF,
// a NUL and the double-byte characters whose second byte is 0x5C ("\").
std::string SampleBytes()
{
    // The text is converted in two pieces with the NUL pushed between them, because a string built
    // from a single literal would end at the NUL.
    std::string bytes = Utf8ToCp932("１列目：男子の記録\r\n表ソ\\能\r\n  16.5\t15.2\rx\ny");
    bytes.push_back('\0');
    bytes += Utf8ToCp932("第一四分位－四分範囲・１.５～第三四分位\r\n");
    return bytes;
}

class FileIoTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    // GoogleTest makes a new fixture for each test, and the folder goes with it, so no test sees
    // another's files.
    QTemporaryDir dir_;
};

// Running with the power to ignore permissions (root, CAP_DAC_OVERRIDE) makes
// a read-only file or folder writable; the tests that rely on permissions
// find out by trying.
bool CanStillWriteFile(const QString& path)
{
    QFile probe(path);
    // Append keeps the probe from truncating the file whose content is checked later.
    return probe.open(QIODevice::WriteOnly | QIODevice::Append);
}

}  // namespace

TEST_F(FileIoTest, SavedBytesAreWrittenAndReadBackUnchanged)
{
    const QString path = PathOf("標本.txt");
    const std::string bytes = SampleBytes();
    ASSERT_NE(bytes.find("\x95\x5C"), std::string::npos) << "表 as CP932 ends in the byte of \\";

    SaveFileBytes(path, bytes);
    EXPECT_EQ(ReadRaw(path), bytes);
    EXPECT_EQ(LoadFileBytes(path), bytes);
    // Nine characters of three UTF-8 bytes each make the 27.
    EXPECT_EQ(Cp932ToUtf8(LoadFileBytes(path)).substr(0, 27), "１列目：男子の記録");
}

TEST_F(FileIoTest, SaveReplacesLongerFileWithoutLeftovers)
{
    const QString path = PathOf("data.txt");
    WriteRaw(path, std::string(1000, 'a'));

    // Writing 4 bytes over 1000 without truncating would leave 996 old ones behind.
    SaveFileBytes(path, "12\r\n");
    EXPECT_EQ(ReadRaw(path), "12\r\n");

    SaveFileBytes(path, "");
    EXPECT_EQ(ReadRaw(path), "");
    EXPECT_EQ(LoadFileBytes(path), "");
}

TEST_F(FileIoTest, LoadFailsForWhatIsNoReadableFile)
{
    const QString missing = PathOf("missing.txt");
    const QString missingFolder = PathOf("nofolder/data.txt");
    // On Linux a bare open for reading succeeds on a folder, so this case needs its own refusal.
    const QString folder = PathOf("folder.txt");
    ASSERT_TRUE(QDir().mkdir(folder));

    for (const QString& path : {missing, missingFolder, folder}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(ErrorOf([&] { LoadFileBytes(path); }), OpenMessage(path));
    }
}

TEST_F(FileIoTest, LoadRefusesAtOnceWhatIsNoRegularFile)
{
    const QString fifo = PathOf("fifo.txt");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString socketPath = PathOf("socket.txt");
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketName = QFile::encodeName(socketPath);
    // Strictly less, which leaves room for the closing NUL that the zeroed address already holds.
    ASSERT_LT(static_cast<std::size_t>(socketName.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketName.constData(), static_cast<std::size_t>(socketName.size()));
    // Binding is enough to create the socket's entry in the folder; nothing has to listen or
    // connect.
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    // Without a writer, a FIFO opened for reading would wait for ever.
    for (const QString& path : {fifo, socketPath, QStringLiteral("/dev/zero"), QStringLiteral("/dev/null")}) {
        // Reading /dev/zero would never reach an end, and /dev/null would pass for an empty file.
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(ErrorOf([&] { LoadFileBytes(path); }), OpenMessage(path));
    }
    close(listener);
}

TEST_F(FileIoTest, LoadFailsForUnreadableFile)
{
    const QString path = PathOf("secret.txt");
    WriteRaw(path, "1\r\n");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    QFile probe(path);
    if (probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "this user reads files without read permission (root?), so the denial cannot be shown";

    EXPECT_EQ(ErrorOf([&] { LoadFileBytes(path); }), OpenMessage(path));
}

TEST_F(FileIoTest, LoadTakesFilesUpToTheMemoLimitAndNoLarger)
{
    const QString atLimit = PathOf("at-limit.txt");
    const QString overLimit = PathOf("over-limit.txt");
    std::string bytes(kMemoLimitBytes, '7');
    // Distinct first and last bytes reveal a byte lost or shifted at either end.
    bytes.front() = '1';
    bytes.back() = '9';
    WriteRaw(atLimit, bytes);
    WriteRaw(overLimit, bytes + "\n");

    EXPECT_EQ(LoadFileBytes(atLimit), bytes);
    EXPECT_EQ(ErrorOf([&] { LoadFileBytes(overLimit); }), kTooLarge);
}

TEST_F(FileIoTest, SaveFailsWhenTheFileCannotBeCreated)
{
    const QString inMissingFolder = PathOf("nofolder/data.txt");
    const QString folder = PathOf("folder.txt");
    ASSERT_TRUE(QDir().mkdir(folder));

    for (const QString& path : {inMissingFolder, folder}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(ErrorOf([&] { SaveFileBytes(path, "1\r\n"); }), CreateMessage(path));
    }
    EXPECT_FALSE(QFile::exists(inMissingFolder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

// The save as an ordinary user meets it: under root the helper program runs
// as the user "nobody", since root passes every permission check.
struct TUserSave {
    // 0 after a save and 1 after a refused one, with the message in Output; -1 when the helper did
    // not run to a normal end.
    int ExitCode;
    std::string Output;
};

// The text travels as a command argument, so it must be UTF-8 without a NUL.
TUserSave SaveAsUser(const QString& path, const std::string& text)
{
    QString program = QStringLiteral(TOVARI_SAVE_AS_USER);
    QStringList arguments;
    if (geteuid() == 0) {
        // Clearing the groups matters because a supplementary group kept from root could still
        // grant access. The "--" ends setpriv's own options, and the helper's path has to be
        // appended before program is overwritten with "setpriv".
        arguments << "--reuid=65534"
                  << "--regid=65534"
                  << "--clear-groups"
                  << "--" << program;
        program = "setpriv";
    }
    arguments << path << QString::fromStdString(text);
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, "did not run: " + process.errorString().toStdString()};
    return {process.exitCode(), process.readAllStandardOutput().toStdString()};
}

// Makes a file or folder the ordinary user's, when the tests run as root.
void GiveToUser(const QString& path)
{
    // The ids must match those SaveAsUser switches to, or the helper would not own the file.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(QFile::encodeName(path).constData(), 65534, 65534), 0) << path.toStdString();
    }
}

// Writing into a file keeps its inode number while putting a new file in its place changes it,
// which is how the tests tell the two ways of saving apart. 0 means that stat failed.
ino_t InodeOf(const QString& path)
{
    struct stat status {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// Mode 0555: the folder can be listed and entered, but an ordinary user can neither create, rename
// nor remove entries in it. Adding WriteOwner gives 0755.
const auto kReadOnlyFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                             QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

TEST_F(FileIoTest, InAFolderTheUserCannotWriteOnlyAnExistingWritableFileIsWrittenInPlace)
{
    // QTemporaryDir creates its folder for the owner alone; without this the switched user could
    // not even reach the folders inside.
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), kReadOnlyFolder | QFileDevice::WriteOwner));
    const QString folder = PathOf("locked");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString existing = QDir(folder).filePath("data.txt");
    const QString readOnly = QDir(folder).filePath("readonly.txt");
    const QString fresh = QDir(folder).filePath("new.txt");
    WriteRaw(existing, std::string(100, 'o') + "\r\n");
    WriteRaw(readOnly, "keep\r\n");
    GiveToUser(existing);
    GiveToUser(readOnly);
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadOther));
    // Locked last, since an ordinary user could no longer create the files above afterwards.
    ASSERT_TRUE(QFile::setPermissions(folder, kReadOnlyFolder));
    const ino_t inode = InodeOf(existing);

    const TUserSave overExisting = SaveAsUser(existing, "new\r\n");
    const TUserSave newFile = SaveAsUser(fresh, "new\r\n");
    const TUserSave overReadOnly = SaveAsUser(readOnly, "new\r\n");
    // Given back so that the temporary folder can be emptied at the end when the tests run without
    // root.
    QFile::setPermissions(folder, kReadOnlyFolder | QFileDevice::WriteOwner);

    EXPECT_EQ(overExisting.ExitCode, 0) << overExisting.Output;
    EXPECT_EQ(ReadRaw(existing), "new\r\n");
    EXPECT_EQ(InodeOf(existing), inode) << "written in place";
    EXPECT_EQ(newFile.ExitCode, 1);
    EXPECT_EQ(newFile.Output, CreateMessage(fresh));
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_EQ(overReadOnly.ExitCode, 1);
    EXPECT_EQ(overReadOnly.Output, CreateMessage(readOnly));
    EXPECT_EQ(ReadRaw(readOnly), "keep\r\n");
    // The two are data.txt and readonly.txt; Hidden also counts a leftover whose name starts with
    // a dot.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2) << "nothing else was created";
}

TEST_F(FileIoTest, InAFolderTheUserCanWriteTheSaveReplacesTheFileWhole)
{
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), kReadOnlyFolder | QFileDevice::WriteOwner));
    const QString folder = PathOf("open");
    ASSERT_TRUE(QDir().mkdir(folder));
    // Putting a new file in the old one's place needs write permission on the folder, not just on
    // the file.
    GiveToUser(folder);
    const QString path = QDir(folder).filePath("data.txt");
    WriteRaw(path, "old\r\n");
    GiveToUser(path);
    const ino_t inode = InodeOf(path);

    const TUserSave save = SaveAsUser(path, "new\r\n");

    EXPECT_EQ(save.ExitCode, 0) << save.Output;
    EXPECT_EQ(ReadRaw(path), "new\r\n");
    EXPECT_NE(InodeOf(path), inode) << "a new file took the old one's place";
}

TEST_F(FileIoTest, SaveFailsOverReadOnlyFileAndLeavesItUntouched)
{
    const QString path = PathOf("readonly.txt");
    WriteRaw(path, "old\r\n");
    // The folder stays writable, so renaming a new file over this one would be possible; the save
    // has to refuse all the same.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    if (CanStillWriteFile(path))
        GTEST_SKIP() << "this user writes into read-only files (root?), so the denial cannot be shown";

    EXPECT_EQ(ErrorOf([&] { SaveFileBytes(path, "new\r\n"); }), CreateMessage(path));
    EXPECT_EQ(ReadRaw(path), "old\r\n");
}

// A real full file system: a 64 KiB tmpfs, filled up, then a save that needs
// more room than is left. The previous file must survive whole.
class FullFileSystemTest : public FileIoTest {
protected:
    void SetUp() override
    {
        FileIoTest::SetUp();
        if (geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
        mountPoint_ = PathOf("tiny");
        ASSERT_TRUE(QDir().mkdir(mountPoint_));
        const QByteArray target = QFile::encodeName(mountPoint_);
        if (mount("tmpfs", target.constData(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        mounted_ = true;
    }
    void TearDown() override
    {
        // Runs before the fixture's members are destroyed, so the temporary folder is removed
        // without a mount inside it. MNT_DETACH works even while a file there is still open.
        if (mounted_) umount2(QFile::encodeName(mountPoint_).constData(), MNT_DETACH);
    }

    QString mountPoint_;
    // TearDown also runs after a skipped SetUp and must not unmount what was never mounted.
    bool mounted_ = false;
};

TEST_F(FullFileSystemTest, SaveOnFullDiskReportsStreamErrorAndKeepsPreviousFile)
{
    const QString path = QDir(mountPoint_).filePath("data.txt");
    const std::string previous = SampleBytes();
    SaveFileBytes(path, previous);

    // Fill every free block.
    QFile filler(QDir(mountPoint_).filePath("filler"));
    // Unbuffered, so that a full disk shows in the result of the very write that meets it.
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const std::string block(4096, 'f');
    int blocks = 0;
    // The first short or failed write ends the loop. With 4 KiB pages the 64 KiB hold 16 blocks,
    // well below the bound of 64 that stops a runaway fill.
    while (filler.write(block.data(), static_cast<qint64>(block.size())) == static_cast<qint64>(block.size()))
        ASSERT_LT(++blocks, 64) << "the tmpfs did not fill up";
    filler.close();

    // A quarter of the whole file system, at a moment when no block is free.
    const std::string larger(16 * 1024, 'n');
    EXPECT_EQ(ErrorOf([&] { SaveFileBytes(path, larger); }), kStreamWrite);
    EXPECT_EQ(ReadRaw(path), previous);
    // The two are data.txt and filler.
    EXPECT_EQ(QDir(mountPoint_).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file is left behind";
}
