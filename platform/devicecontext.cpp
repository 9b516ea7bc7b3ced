// The stretching DIB copy on QPainter. A bottom-up DIB is wrapped as it lies
// (upside down for Qt) and drawn through a vertical flip of the destination, so
// its rows are never copied or reordered.
#include "platform/devicecontext.h"

#include <QImage>
#include <QPainter>
#include <QRectF>

#include "platform/dibformat.h"
#include "platform/dibrowsimage.h"

namespace platform {

int DeviceContext::StretchDibBits(int xDest, int yDest, int destWidth, int destHeight,
                                  int xSrc, int ySrc, int srcWidth, int srcHeight,
                                  const unsigned char* bits, const unsigned char* info,
                                  RasterOperation operation)
{
    if (!m_painter.isActive() || operation != RasterOperation::SourceCopy || destWidth < 1 ||
        destHeight < 1 || srcWidth < 1 || srcHeight < 1)
        return 0;
    const QImage rows = DibRowsImage(info, bits);
    if (rows.isNull())
        return 0;

    const bool bottomUp = ReadDibInfoHeader(info).biHeight > 0;
    m_painter.save();
    m_painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (bottomUp) {
        // Picture row y is stored row (height - 1 - y): take the mirrored source
        // band and draw it into the destination turned upside down.
        const QRectF source(xSrc, static_cast<double>(rows.height()) - ySrc - srcHeight,
                            srcWidth, srcHeight);
        m_painter.translate(xDest, static_cast<double>(yDest) + destHeight);
        m_painter.scale(1.0, -1.0);
        m_painter.drawImage(QRectF(0, 0, destWidth, destHeight), rows, source);
    } else {
        m_painter.drawImage(QRectF(xDest, yDest, destWidth, destHeight), rows,
                            QRectF(xSrc, ySrc, srcWidth, srcHeight));
    }
    m_painter.restore();
    return srcHeight;
}

}  // namespace platform
