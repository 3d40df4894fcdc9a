// Writes the program's icon as a PNG for the desktop's icon theme, from the
// very XPM that the program shows, so the two cannot drift apart.
//
// Usage: zelvano_icon_png INPUT.xpm OUTPUT.png

#include <cstdio>

#include <QImage>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: zelvano_icon_png INPUT.xpm OUTPUT.png\n", stderr);
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "zelvano_icon_png: cannot read %s\n", argv[1]);
        return 1;
    }
    if (!image.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "zelvano_icon_png: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
