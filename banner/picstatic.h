// CPicStatic: the banner panel, a static control that paints its picture
// stretched over exactly 79 x 550 pixels of its client area (inside the sunken
// edge) with BlitDib, or, without a picture, paints as the plain static it is,
// frame and caption. It holds the click-through address of the banner shown.
//
// The panel takes no mouse input: the dialog template makes it transparent to
// the mouse, so clicks, moves and tooltip requests over it reach the dialog.
// The picture and the address are set by the banner rotation (banner/bannerpanel.h).
#pragma once

#include <QLabel>

#include <memory>
#include <string>

#include "image/dib.h"

namespace banner {

class CPicStatic : public QLabel {
public:
    // The area of the client rectangle, from its top-left corner, that a picture fills.
    static constexpr int kPictureWidth = 79;
    static constexpr int kPictureHeight = 550;

    // defaultUrl: the click-through address until the first banner changes it.
    explicit CPicStatic(std::string defaultUrl, QWidget* parent = nullptr);
    ~CPicStatic() override;

    CPicStatic(const CPicStatic&) = delete;
    CPicStatic& operator=(const CPicStatic&) = delete;

    std::string m_strURL;
    std::unique_ptr<image::_TDIB> m_pDib;  // null: no picture

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace banner
