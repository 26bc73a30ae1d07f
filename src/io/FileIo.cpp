#include "io/FileIo.h"

#include "runtime/TovariError.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

std::string LoadFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TovariError::CannotOpen(path.toStdString());

    // Read one byte past the limit instead of trusting size(): devices and
    // files that grow while being read report no reliable size.
    const qint64 limit = static_cast<qint64>(kMemoLimitBytes);
    std::string bytes;
    qint64 total = 0;
    char buffer[64 * 1024];
    while (total <= limit) {
        const qint64 got = file.read(buffer, sizeof buffer);
        if (got < 0)
            throw TovariError::CannotOpen(path.toStdString());
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(got));
        total += got;
    }
    if (total > limit)
        throw TovariError::MemoTooLarge();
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

}  // namespace

void SaveFileBytes(const QString& path, const std::string& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw TovariError::CannotCreate(path.toStdString());

    // QSaveFile (Qt 6.4) does not notice when the final flush of its buffer
    // fails, say on a full disk, and commits the truncated file over the old
    // one. So flush and sync here and give up before commit on any failure;
    // without a commit the temporary file goes and the old file stays.
    const qint64 size = static_cast<qint64>(bytes.size());
    const bool written = file.write(bytes.data(), size) == size && file.flush() && SyncToDisk(file);
    if (!written) {
        file.cancelWriting();
        throw TovariError::StreamWrite();
    }
    if (!file.commit())
        throw TovariError::StreamWrite();
}
