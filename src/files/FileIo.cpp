#include "files/FileIo.h"

#include "runtime/TovariError.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opened without blocking and refused unless it is a regular file: a FIFO
// would hold the window until a writer came, a device might never end.
void OpenRegularFile(const QString& path, QFile& file)
{
    const QByteArray native = QFile::encodeName(path);
    const int descriptor = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) throw TovariError::CannotOpen(path.toStdString());
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        throw TovariError::CannotOpen(path.toStdString());
    }
}

}  // namespace

std::string LoadFileBytes(const QString& path)
{
    QFile file;
    OpenRegularFile(path, file);

    // Read one byte past the limit instead of trusting size(): devices and
    // files that grow while being read report no reliable size.
    const qint64 limit = static_cast<qint64>(kMemoLimitBytes);
    std::string bytes;
    qint64 total = 0;
    char buffer[64 * 1024];
    while (total <= limit) {
        const qint64 got = file.read(buffer, sizeof buffer);
        if (got < 0) throw TovariError::CannotOpen(path.toStdString());
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        total += got;
    }
    if (total > limit) throw TovariError::MemoTooLarge();
    return bytes;
}

namespace {

// Delayed allocation can hold back a full-disk error until the data reach the
// disk. File systems that cannot sync (EINVAL) have nothing held back.
bool SyncToDisk(QSaveFile& file)
{
    const int descriptor = file.handle();
    return descriptor < 0 || fsync(descriptor) == 0 || errno == EINVAL;
}

// The safe save needs a temporary file beside the target. Only where the
// folder forbids one but the existing file may be written is the file
// written in place, which cannot be atomic.
bool OnlyDirectWritePossible(const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    struct stat status {};
    return stat(file.constData(), &status) == 0 && S_ISREG(status.st_mode) && access(file.constData(), W_OK) == 0 &&
           access(folder.constData(), W_OK) != 0;
}

}  // namespace

void SaveFileBytes(const QString& path, const std::string& bytes)
{
    SaveFilePieces(path, [&bytes](const TPieceSink& put) { put(bytes); });
}

void SaveFilePieces(const QString& path, const std::function<void(const TPieceSink&)>& produce)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(OnlyDirectWritePossible(path));
    if (!file.open(QIODevice::WriteOnly)) throw TovariError::CannotCreate(path.toStdString());

    // QSaveFile (Qt 6.4) does not notice when the final flush of its buffer
    // fails, say on a full disk, and commits the truncated file over the old
    // one. So flush and sync here and give up before commit on any failure;
    // without a commit the temporary file goes and the old file stays.
    bool written = true;
    produce([&](std::string_view piece) {
        const auto size = static_cast<qint64>(piece.size());
        written = written && file.write(piece.data(), size) == size;
    });
    written = written && file.flush() && SyncToDisk(file);
    if (!written) {
        file.cancelWriting();
        throw TovariError::StreamWrite();
    }
    if (!file.commit()) throw TovariError::StreamWrite();
}
