// zerbin-icon OUT.png [SIZE]: writes the title's desktop icon (title/title_icon), made at build time like the
// rest of the demo content.

#include <cstdio>
#include <cstdlib>

#include "title/title_icon.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: zerbin-icon OUT.png [SIZE]\n", stderr);
        return 2;
    }
    const int size = argc > 2 ? std::atoi(argv[2]) : 256;
    if (size < 16 || size > 1024) return 2;
    if (!app::drawTitleIcon(size).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "zerbin-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
