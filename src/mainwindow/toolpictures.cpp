/*
 * Derives the greyed, faded picture of a disabled button and packs both states into one icon.
 */
#include "toolpictures.h"

#include <QPixmap>

namespace toolpictures {

QImage disabledLook(const QImage& picture)
{
    QImage im = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < im.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(im.scanLine(y));
        for (int x = 0; x < im.width(); ++x) {
            const QRgb p = line[x];
            // Squeezes 0..255 into 112..255: black gives 112, 128 gives 183, white 255.
            const int grey = 112 + qGray(p) * 143 / 255;
            // Full cover of 255 becomes 102; transparent pixels stay transparent.
            line[x] = qRgba(grey, grey, grey, qAlpha(p) * 2 / 5);
        }
    }
    return im;
}

QIcon icon(const QPixmap& picture)
{
    QIcon icon(picture);
    icon.addPixmap(QPixmap::fromImage(disabledLook(picture.toImage())), QIcon::Disabled);
    return icon;
}

}  // namespace toolpictures
