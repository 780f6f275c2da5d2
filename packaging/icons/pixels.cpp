// pixels <icon.png> <icon.argb>: one size of the icon as the window system's
// icon property holds it (_NET_WM_ICON: width and height, then the pixels,
// each a 32-bit number in the byte order of the machine that builds; ARGB,
// not premultiplied, rows top to bottom), so that the programs give their
// windows the icon without decoding or converting anything at start. Built
// and run on the machine that runs the programs (Debian builds natively).
#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: pixels <icon.png> <icon.argb>\n");
        return 2;
    }
    // Through the premultiplied form a window icon's pixmap has, so that the
    // window system gets the values it gets from a pixmap of the PNG.
    const QImage image = QImage(QString::fromLocal8Bit(argv[1]))
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                             .convertToFormat(QImage::Format_ARGB32);
    if (image.isNull() || image.width() != image.height()) {
        std::fprintf(stderr, "pixels: %s is no square image\n", argv[1]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    const quint32 header[] = {quint32(image.width()), quint32(image.height())};
    if (out.write(reinterpret_cast<const char*>(header), sizeof header) != qint64(sizeof header))
        return 1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const char*>(image.constScanLine(y));
        if (out.write(row, qint64(image.width()) * 4) != qint64(image.width()) * 4)
            return 1;
    }
    return out.flush() ? 0 : 1;
}
