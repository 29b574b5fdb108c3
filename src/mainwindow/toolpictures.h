#pragma once
// The pictures of the toolbar buttons in their two states.

#include <QIcon>
#include <QImage>

namespace toolpictures {

// The disabled state of a picture: its grey levels lightened and faded to two fifths of their
// cover, so that it reads as disabled whatever the colours of the picture (a grey picture too).
QImage disabledLook(const QImage& picture);

// The button icon of a picture: the picture itself, and its disabled look for the disabled state.
QIcon icon(const QPixmap& picture);

}  // namespace toolpictures
