#pragma once

#include <QByteArray>
#include <QImage>

namespace shell {
// The program's icon at 32 or 16 pixels, in 16 colours: the one every window carries.
QImage IconImage(int size);
// The same design at a desktop's larger sizes, in full colour.
QImage DesktopIconImage(int size);
// The same design as a scalable drawing.
QByteArray IconSvg();
}  // namespace shell
