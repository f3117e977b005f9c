#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QString>

// The one way the program reads a picture file. Only a regular file of a bounded size that holds a
// whole, consistent BMP gives a picture; anything else gives a null image at once, without waiting
// on the file and without decoding a pixel that is not in it.
namespace shell {

// A type badge is 99 x 27 pixels and its box no larger. A bound far above that keeps the cost of
// any file, shown or refused, to a few milliseconds.
inline constexpr qint64 MaxPicturePixels = 512 * 512;
// The largest such picture at 32 bits a pixel, with the largest header and palette before it.
inline constexpr qint64 MaxPictureFileBytes = MaxPicturePixels * 4 + 64 * 1024;

QImage ReadPictureFile(const QString& path);

// The picture in the bytes of a whole BMP file, or a null image when they are not one.
QImage DecodeBitmap(QByteArrayView file);

}  // namespace shell
