/*
 * Tests SaveFileBytes and LoadFileBytes as declared in io/FileIo.h, with real files in a fresh
 * temporary folder for each test. Most checks have one shape: prepare a file or folder through
 * QFile, call the function inside ErrorOf, compare the message, then look at what is left on the
 * disk. Tests that need a denied access try it first and skip when the current user is not
 * stopped. The last fixture needs root to mount a tiny file system and unmounts it before the
 * temporary folder is deleted.
 */
#include "io/FileIo.h"

#include "runtime/Cp932.h"
#include "runtime/TovariError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// What ErrorOf gives when the action returns normally, so a test expecting a failure sees a plain
// mismatch.
const std::string kNoError = "<no error>";

// Other exception types are not caught and fail the test through GoogleTest, so only a TovariError
// can satisfy an expected message.
std::string ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const TovariError& e) {
        return e.Message();
    }
    return kNoError;
}

// Open and create have different texts, so the tests also notice a load that reports a save's
// error or the other way round.
std::string OpenMessage(const QString& path) { return "ファイル " + path.toStdString() + " は開けません"; }
std::string CreateMessage(const QString& path) { return "ファイル " + path.toStdString() + " を作成できません"; }
const std::string kStreamWrite = "ストリームへの書き込みエラー";
const std::string kTooLarge = "文字列の大きさが メモ の制限を越えました";

// Written and read past the functions under test, so a fault in one of them
// cannot hide behind the same fault in the other.
void WriteRaw(const QString& path, const std::string& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

std::string ReadRaw(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    const QByteArray all = file.readAll();
    return std::string(all.constData(), static_cast<std::size_t>(all.size()));
}

// Japanese sample text with both kinds of line break, a lone CR, a lone LF,
// a NUL and the double-byte characters whose second byte is 0x5C ("\").
std::string SampleBytes()
{
    std::string bytes = Utf8ToCp932("１列目：男子の記録\r\n表ソ\\能\r\n  16.5\t15.2\rx\ny");
    // Appended separately, since a NUL within the literal would cut it short when it is read
    // through a character pointer.
    bytes.push_back('\0');
    bytes += Utf8ToCp932("第一四分位－四分範囲・１.５～第三四分位\r\n");
    return bytes;
}

class FileIoTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    // Lives as long as one test and deletes its folder on destruction, which only works if the
    // test has given back any permissions it took away.
    QTemporaryDir dir_;
};

// Running with the power to ignore permissions (root, CAP_DAC_OVERRIDE) makes
// a read-only file or folder writable; the tests that rely on permissions
// find out by trying.
bool CanStillWriteFile(const QString& path)
{
    QFile probe(path);
    // Opened for appending, because WriteOnly by itself makes QFile truncate the file.
    return probe.open(QIODevice::WriteOnly | QIODevice::Append);
}

// Finds out by creating a file and removing it again, since permission bits say nothing about a
// user who may ignore them. The folder must not hold a file named "probe", which would be emptied
// and deleted.
bool CanStillCreateIn(const QString& folder)
{
    QFile probe(QDir(folder).filePath("probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.remove();
    return true;
}

}  // namespace

TEST_F(FileIoTest, SavedBytesAreWrittenAndReadBackUnchanged)
{
    const QString path = PathOf("標本.txt");
    const std::string bytes = SampleBytes();
    // Makes sure the sample really holds a character whose second byte is 0x5C, or the round trip
    // would prove less than it seems to.
    ASSERT_NE(bytes.find("\x95\x5C"), std::string::npos) << "表 as CP932 ends in the byte of \\";

    SaveFileBytes(path, bytes);
    EXPECT_EQ(ReadRaw(path), bytes);
    EXPECT_EQ(LoadFileBytes(path), bytes);
    // 27 bytes are nine characters of three UTF-8 bytes, the first line of the sample.
    EXPECT_EQ(Cp932ToUtf8(LoadFileBytes(path)).substr(0, 27), "１列目：男子の記録");
}

TEST_F(FileIoTest, SaveReplacesLongerFileWithoutLeftovers)
{
    const QString path = PathOf("data.txt");
    // Far longer than the 4 bytes saved next, so a file that is overwritten but not shortened
    // would still end in "a".
    WriteRaw(path, std::string(1000, 'a'));

    SaveFileBytes(path, "12\r\n");
    EXPECT_EQ(ReadRaw(path), "12\r\n");

    // An empty save is no error and no deletion: the file stays, with length 0, and loads as an
    // empty string.
    SaveFileBytes(path, "");
    EXPECT_EQ(ReadRaw(path), "");
    EXPECT_EQ(LoadFileBytes(path), "");
}

TEST_F(FileIoTest, LoadFailsForWhatIsNoReadableFile)
{
    const QString missing = PathOf("missing.txt");
    const QString missingFolder = PathOf("nofolder/data.txt");
    const QString folder = PathOf("folder.txt");
    // A path that exists but cannot be read as a file must give the same message as one that does
    // not exist.
    ASSERT_TRUE(QDir().mkdir(folder));

    for (const QString& path : {missing, missingFolder, folder}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(ErrorOf([&] { LoadFileBytes(path); }), OpenMessage(path));
    }
}

TEST_F(FileIoTest, LoadFailsForUnreadableFile)
{
    const QString path = PathOf("secret.txt");
    WriteRaw(path, "1\r\n");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    // Asks by opening, since root reads the file in spite of its mode and the load would then
    // rightly succeed.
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
    // Marks both ends, so the comparison catches a byte dropped or moved at the edge of the limit.
    bytes.front() = '1';
    bytes.back() = '9';
    WriteRaw(atLimit, bytes);
    WriteRaw(overLimit, bytes + "\n");

    EXPECT_EQ(LoadFileBytes(atLimit), bytes);
    // The limit is inclusive: kMemoLimitBytes bytes load, and the one added line feed is enough
    // for the refusal.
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
    // The save may not create the missing folder on its own, and the check after it shows that a
    // folder in the file's place survives.
    EXPECT_FALSE(QFile::exists(inMissingFolder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(FileIoTest, SaveFailsInFolderWithoutWritePermission)
{
    const QString folder = PathOf("locked");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString path = QDir(folder).filePath("data.txt");
    WriteRaw(path, "old\r\n");
    // Takes away write permission on the folder only. data.txt itself stays writable, so the
    // failure expected below comes from the folder, and it is expected even though the file
    // already exists.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const bool writable = CanStillCreateIn(folder);
    if (writable) {
        // GTEST_SKIP leaves the test at once, so the permission has to be restored before it.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "this user writes into read-only folders (root?), so the denial cannot be shown";
    }

    // The message is stored and checked later, so that the folder is writable again before any
    // expectation is evaluated.
    const std::string error = ErrorOf([&] { SaveFileBytes(path, "new\r\n"); });
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(error, CreateMessage(path));
    EXPECT_EQ(ReadRaw(path), "old\r\n");
}

TEST_F(FileIoTest, SaveFailsOverReadOnlyFileAndLeavesItUntouched)
{
    const QString path = PathOf("readonly.txt");
    WriteRaw(path, "old\r\n");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
    if (CanStillWriteFile(path))
        GTEST_SKIP() << "this user writes into read-only files (root?), so the denial cannot be shown";

    // A writable folder would allow replacing the file by renaming another over it, whatever its
    // mode, so the save must refuse because of the file itself.
    EXPECT_EQ(ErrorOf([&] { SaveFileBytes(path, "new\r\n"); }), CreateMessage(path));
    EXPECT_EQ(ReadRaw(path), "old\r\n");
}

// A real full file system: a 64 KiB tmpfs, filled up, then a save that needs
// more room than is left. The previous file must survive whole.
class FullFileSystemTest : public FileIoTest {
protected:
    void SetUp() override
    {
        // Creates the temporary folder that holds the mount point. After a skip further down, the
        // test body is left out but TearDown still runs.
        FileIoTest::SetUp();
        if (geteuid() != 0)
            GTEST_SKIP() << "mounting a small tmpfs needs root";
        mountPoint_ = PathOf("tiny");
        ASSERT_TRUE(QDir().mkdir(mountPoint_));
        const QByteArray target = QFile::encodeName(mountPoint_);
        if (mount("tmpfs", target.constData(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        // Remembers that there is something to unmount; it stays false on every skip above.
        mounted_ = true;
    }
    void TearDown() override
    {
        // Comes before the destructor of dir_, which could not remove a folder that is still a
        // mount point.
        if (mounted_)
            umount2(QFile::encodeName(mountPoint_).constData(), MNT_DETACH);
    }

    QString mountPoint_;
    bool mounted_ = false;
};

TEST_F(FullFileSystemTest, SaveOnFullDiskReportsStreamErrorAndKeepsPreviousFile)
{
    const QString path = QDir(mountPoint_).filePath("data.txt");
    const std::string previous = SampleBytes();
    SaveFileBytes(path, previous);

    // Fill every free block.
    QFile filler(QDir(mountPoint_).filePath("filler"));
    // Without buffering, a full disk shows in the result of the very write that met it.
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const std::string block(4096, 'f');
    int blocks = 0;
    // At most 16 blocks of 4096 bytes fit into 64 KiB; the bound of 64 only stops a loop on a file
    // system that does not fill.
    while (filler.write(block.data(), static_cast<qint64>(block.size())) == static_cast<qint64>(block.size()))
        ASSERT_LT(++blocks, 64) << "the tmpfs did not fill up";
    filler.close();

    // Needs four blocks, more than the previous file would free, so neither emptying it first nor
    // the remaining space could make room.
    const std::string larger(16 * 1024, 'n');
    EXPECT_EQ(ErrorOf([&] { SaveFileBytes(path, larger); }), kStreamWrite);
    EXPECT_EQ(ReadRaw(path), previous);
    // Just data.txt and filler may remain, hidden files included.
    EXPECT_EQ(QDir(mountPoint_).entryList(QDir::Files | QDir::Hidden).size(), 2)
        << "no temporary file is left behind";
}
