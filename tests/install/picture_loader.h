#pragma once

#include <QImage>

// Loads an embedded picture from code in a static library of its own, the way
// the windows library does, so that a test linking only this library shows
// whether quorvel_assets' resources reach an executable through another library.
QImage loadPictureThroughLibrary(const char* resourcePath);
