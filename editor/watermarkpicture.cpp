#include "watermarkpicture.h"
#include "platform/regularfile/regularfile.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {
constexpr qint64 bytesPerPixel = 8;             // the widest pixels a reader makes: 16 bits a channel
constexpr qint64 megabyte = 1024 * 1024;
constexpr qint64 largestPictureMegabytes = 2048;

// Qt's reader refuses pictures above a process-wide allocation limit; this
// raises it for one read and puts it back afterwards.
class AllocationLimit {
public:
    explicit AllocationLimit(int megabytes)
        : previous(QImageReader::allocationLimit())
    {
        QImageReader::setAllocationLimit(qMax(previous, megabytes));
    }
    ~AllocationLimit() { QImageReader::setAllocationLimit(previous); }
    AllocationLimit(const AllocationLimit &) = delete;
    AllocationLimit &operator=(const AllocationLimit &) = delete;

private:
    const int previous;
};
}

WatermarkPicture readWatermarkPicture(const QString &path)
{
    // Only a regular file is read: a named pipe or a device in the picture's
    // place would keep the dialog waiting for ever.
    const platform::OpenedFile opened = platform::openRegularFile(QFile::encodeName(path).constData());
    if (!opened.isOpen())
        return {QImage(), WatermarkPicture::Problem::Unreadable};
    QFile file;
    file.open(opened.descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    // The name's extension helps the reader to the format, as it would with the name itself.
    QImageReader reader(&file, QFileInfo(path).suffix().toLower().toLatin1());
    const QSize size = reader.size();
    const qint64 megabytes = size.isValid() ? qint64(size.width()) * size.height() * bytesPerPixel / megabyte + 1 : 0;
    if (megabytes > largestPictureMegabytes)
        return {QImage(), WatermarkPicture::Problem::TooLarge};
    const AllocationLimit limit{int(megabytes)};
    const QImage image = reader.read();
    if (image.isNull())
        return {QImage(), WatermarkPicture::Problem::Unreadable};
    return {image, WatermarkPicture::Problem::None};
}
