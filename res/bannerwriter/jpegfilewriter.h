// Writes a picture as a baseline JPEG file with the library's compressor.
#pragma once

#include <QImage>
#include <QString>

namespace bannerwriter {

// False when the file cannot be created or written.
bool WriteJpegFile(const QImage& image, const QString& path, int quality);

}  // namespace bannerwriter
