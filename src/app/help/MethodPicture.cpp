#include "app/help/HelpPages.h"

#include <QFile>
#include <QImageReader>

QImage MethodPicture()
{
    QFile stored(QStringLiteral(":/tovari/method-picture.pgm"));
    // Qt's own PGM reader, told the format: with format detection on, the
    // reader would first load every image-format plugin to ask each one
    // whether it reads the file.
    QImageReader reader(&stored, "pgm");
    reader.setAutoDetectImageFormat(false);
    // Stored as grey levels; the picture control draws RGB pixels.
    return reader.read().convertToFormat(QImage::Format_RGB32);
}
