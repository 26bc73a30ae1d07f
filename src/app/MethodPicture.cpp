#include "app/HelpPages.h"

#include <QFile>

QImage MethodPicture()
{
    // Stored as grey levels; the picture control draws RGB pixels.
    QFile stored(QStringLiteral(":/tovari/method-picture.png"));
    if (!stored.open(QIODevice::ReadOnly)) return QImage();
    return QImage::fromData(stored.readAll(), "PNG").convertToFormat(QImage::Format_RGB32);
}
