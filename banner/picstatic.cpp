#include "banner/picstatic.h"

#include <QPainter>

#include <utility>

#include "image/blitdib.h"
#include "platform/devicecontext.h"
#include "platform/rect.h"

namespace banner {

CPicStatic::CPicStatic(std::string defaultUrl, QWidget* parent) : QLabel(parent), m_strURL(std::move(defaultUrl))
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

CPicStatic::~CPicStatic() = default;

// The sunken edge lies outside the client area and is drawn either way; inside
// it the picture alone is drawn, as it comes, with the painter's own stretching.
void CPicStatic::paintEvent(QPaintEvent* event)
{
    if (!m_pDib) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect client = contentsRect();
    painter.setClipRect(client);
    painter.translate(client.topLeft());
    platform::DeviceContext dc(painter);
    image::BlitDib(&dc, platform::Rect{0, 0, kPictureWidth, kPictureHeight},
                   platform::Rect{0, 0, m_pDib->m_nWidth, m_pDib->m_nHeight}, *m_pDib,
                   platform::RasterOperation::SourceCopy);
}

}  // namespace banner
