// Build tool: writes the program icon for the desktop into DIRECTORY:
// quorbel-SIZE.png for each size given after it, and quorbel.svg.
// 16 and 32 pixels are the window's own pixel drawings; the other sizes and
// the SVG come from the vector drawing of the same picture.
#include <QFile>
#include <QImage>
#include <QString>

#include <iostream>

#include "res/programicon.h"
#include "res/scalableicon.h"

namespace {

bool Write(const QString& file, const QByteArray& bytes)
{
    QFile out(file);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size() && out.flush();
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::cerr << "usage: quorbel_iconpngwriter DIRECTORY [SIZE...]\n";
        return 64;
    }
    const QString directory = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        bool ok = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
        if (!ok || size < 1 || size > 1024) {
            std::cerr << "bad size " << argv[i] << '\n';
            return 64;
        }
        const QString file = QStringLiteral("%1/quorbel-%2.png").arg(directory).arg(size);
        const bool pixelDrawing = size == 16 || size == 32;
        const QImage image = pixelDrawing ? res::ProgramIconImage(size) : res::ScalableIconImage(size);
        if (!image.save(file, "PNG")) {
            std::cerr << "cannot write " << file.toStdString() << '\n';
            return 1;
        }
    }
    const QString svg = directory + QStringLiteral("/quorbel.svg");
    if (!Write(svg, res::ScalableIconSvg().toUtf8())) {
        std::cerr << "cannot write " << svg.toStdString() << '\n';
        return 1;
    }
    return 0;
}
