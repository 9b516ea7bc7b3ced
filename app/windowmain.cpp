#include "app/windowmain.h"

#include <iostream>

namespace app {

int RunWindow(int, char*[])
{
    std::cerr << "Das Rechnerfenster ist in diesem Stand noch nicht enthalten; "
                 "Quorbel --calc rechnet auf der Kommandozeile.\n";
    return 1;
}

}  // namespace app
