// Build tool: writes the program icon as PNG files for the desktop entry,
// quorbel-32.png and quorbel-16.png in the directory given as the argument.
#include <QImage>
#include <QString>

#include <iostream>

#include "res/programicon.h"

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: quorbel_iconpngwriter DIRECTORY\n";
        return 64;
    }
    const QString directory = QString::fromLocal8Bit(argv[1]);
    for (const int size : {32, 16}) {
        const QString file = QStringLiteral("%1/quorbel-%2.png").arg(directory).arg(size);
        if (!res::ProgramIconImage(size).save(file, "PNG")) {
            std::cerr << "cannot write " << file.toStdString() << '\n';
            return 1;
        }
    }
    return 0;
}
