/*
 * Goes through QPixmap, so callers need a running QGuiApplication first.
 */
#include "picture_loader.h"

#include <QPixmap>

QImage loadPictureThroughLibrary(const char* resourcePath)
{
    return QPixmap(resourcePath).toImage();
}
