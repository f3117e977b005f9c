#include "shell/PictureFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QList>
#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <optional>

namespace shell {

namespace {

// The file header, the largest info header, colour masks and a full palette.
constexpr qint64 HeadBytes = 14 + 124 + 16 + 256 * 4;

enum Compression : quint32 { Rgb = 0, Rle8 = 1, Rle4 = 2, BitFields = 3 };

quint16 U16(const uchar* p) { return quint16(p[0] | p[1] << 8); }
quint32 U32(const uchar* p) { return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24; }

// One colour channel of a packed pixel, scaled to 8 bits through a table: a division for every
// channel of every pixel would cost more than the whole rest of the decoding.
struct Channel {
    quint32 mask = 0;
    int shift = 0;    // to the channel's top 8 bits at most
    quint32 top = 0;  // the largest value left after the shift
    std::array<uchar, 256> scaled{};

    static std::optional<Channel> Of(quint32 mask) {
        Channel c;
        c.mask = mask;
        if (mask == 0) return c;
        c.shift = std::countr_zero(mask);
        const quint64 bits = quint64(mask) >> c.shift;
        if ((bits & (bits + 1)) != 0) return std::nullopt;  // not one run of bits
        const int width = std::popcount(bits);
        if (width > 8) c.shift += width - 8;
        c.top = (1u << std::min(width, 8)) - 1;
        for (quint32 v = 0; v <= c.top; ++v) c.scaled[v] = uchar(v * 255 / c.top);
        return c;
    }
    int Value(quint32 pixel) const { return scaled[(pixel >> shift) & top]; }
};

struct Layout {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bits = 0;
    quint32 compression = Rgb;
    QList<QRgb> palette;
    Channel red, green, blue, alpha;
    qint64 offset = 0;     // of the pixel data in the file
    qint64 dataBytes = 0;  // rows times stride, or the compressed size
    qint64 stride = 0;
};

// Everything a decoder relies on is checked here: the kind of BMP, its size, its palette, and that
// its pixel data lies wholly inside the file.
std::optional<Layout> ReadHeader(QByteArrayView head, qint64 fileSize) {
    const auto* p = reinterpret_cast<const uchar*>(head.data());
    const qint64 have = head.size();
    if (have < 18 || p[0] != 'B' || p[1] != 'M') return std::nullopt;
    const quint32 declaredSize = U32(p + 2);
    if (declaredSize != 0 && declaredSize > fileSize) return std::nullopt;  // cut short
    Layout l;
    l.offset = U32(p + 10);
    const quint32 headerSize = U32(p + 14);
    if (headerSize != 12 && headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 &&
        headerSize != 124)
        return std::nullopt;
    if (have < 14 + qint64(headerSize)) return std::nullopt;

    qint64 width = 0, height = 0;
    int planes = 0;
    quint32 colours = 0;
    quint32 compressedSize = 0;
    int entryBytes = 4;
    if (headerSize == 12) {
        width = U16(p + 18);
        height = U16(p + 20);
        planes = U16(p + 22);
        l.bits = U16(p + 24);
        entryBytes = 3;
        if (l.bits != 1 && l.bits != 4 && l.bits != 8 && l.bits != 24) return std::nullopt;
    } else {
        width = qint32(U32(p + 18));
        height = qint32(U32(p + 22));
        planes = U16(p + 26);
        l.bits = U16(p + 28);
        l.compression = U32(p + 30);
        compressedSize = U32(p + 34);
        colours = U32(p + 46);
        if (height < 0) {
            l.topDown = true;
            height = -height;
        }
    }
    if (planes != 1 || width < 1 || height < 1 || width * height > MaxPicturePixels) return std::nullopt;
    l.width = int(width);
    l.height = int(height);

    switch (l.compression) {
        case Rgb:
            if (l.bits != 1 && l.bits != 4 && l.bits != 8 && l.bits != 16 && l.bits != 24 && l.bits != 32)
                return std::nullopt;
            break;
        case Rle8:
        case Rle4:
            if (l.bits != (l.compression == Rle8 ? 8 : 4) || l.topDown) return std::nullopt;
            break;
        case BitFields:
            if (l.bits != 16 && l.bits != 32) return std::nullopt;
            break;
        default: return std::nullopt;
    }

    qint64 tableStart = 14 + headerSize;
    if (l.compression == BitFields || l.bits == 16 || l.bits == 32) {
        quint32 masks[4] = {0x7c00, 0x03e0, 0x001f, 0};
        if (l.bits == 32) {
            masks[0] = 0xff0000;
            masks[1] = 0x00ff00;
            masks[2] = 0x0000ff;
        }
        if (l.compression == BitFields) {
            const uchar* at = p + 14 + 40;
            if (headerSize == 40) {
                if (have < tableStart + 12) return std::nullopt;
                tableStart += 12;
            }
            for (int i = 0; i < 3; ++i) masks[i] = U32(at + 4 * i);
            if (headerSize >= 56) masks[3] = U32(at + 12);
        }
        const quint32 fits = l.bits == 16 ? 0xffffu : 0xffffffffu;
        Channel* channels[4] = {&l.red, &l.green, &l.blue, &l.alpha};
        quint32 seen = 0;
        for (int i = 0; i < 4; ++i) {
            const auto channel = Channel::Of(masks[i]);
            if (!channel || (masks[i] & ~fits) != 0 || (masks[i] & seen) != 0 || (i < 3 && masks[i] == 0))
                return std::nullopt;
            seen |= masks[i];
            *channels[i] = *channel;
        }
    }

    qint64 tableEnd = tableStart;
    if (l.bits <= 8) {
        const quint32 most = 1u << l.bits;
        const quint32 count = colours == 0 ? most : colours;
        if (count > most) return std::nullopt;
        tableEnd = tableStart + qint64(count) * entryBytes;
        if (tableEnd > have) return std::nullopt;
        for (quint32 i = 0; i < count; ++i) {
            const uchar* e = p + tableStart + qint64(i) * entryBytes;
            l.palette.append(qRgb(e[2], e[1], e[0]));
        }
    }
    if (l.offset < tableEnd) return std::nullopt;

    if (l.compression == Rle8 || l.compression == Rle4) {
        l.dataBytes = compressedSize;
        if (l.dataBytes < 2) return std::nullopt;
    } else {
        l.stride = (width * l.bits + 31) / 32 * 4;
        l.dataBytes = l.stride * height;
    }
    if (l.offset + l.dataBytes > fileSize) return std::nullopt;
    return l;
}

class Decoder {
public:
    Decoder(const Layout& l, const uchar* data)
        : l_(l),
          data_(data),
          image_(l.width, l.height, l.alpha.mask ? QImage::Format_ARGB32 : QImage::Format_RGB32),
          colours_(l.palette.constData()),
          colourCount_(quint32(l.palette.size())) {
        if (image_.isNull()) return;
        // Pixels a compressed picture skips keep the first palette colour, never earlier memory.
        image_.fill(l.palette.isEmpty() ? qRgb(0, 0, 0) : l.palette.first());
        pixels_ = reinterpret_cast<QRgb*>(image_.bits());
        lineLength_ = image_.bytesPerLine() / qsizetype(sizeof(QRgb));
    }

    QImage Decode() {
        if (image_.isNull()) return {};
        const bool whole = l_.compression == Rle8 ? Rle(false) : l_.compression == Rle4 ? Rle(true) : Rows();
        return whole ? image_ : QImage();
    }

private:
    // Row y counts from the bottom of the picture unless the rows are stored top down.
    QRgb* Line(qint64 y) const { return pixels_ + (l_.topDown ? y : l_.height - 1 - y) * lineLength_; }

    bool Indexed(QRgb* line, qint64 x, quint32 index) const {
        if (index >= colourCount_) return false;
        line[x] = colours_[index];
        return true;
    }

    QRgb Packed(quint32 v) const {
        const int a = l_.alpha.mask ? l_.alpha.Value(v) : 255;
        return qRgba(l_.red.Value(v), l_.green.Value(v), l_.blue.Value(v), a);
    }

    bool Rows() {
        for (qint64 y = 0; y < l_.height; ++y) {
            const uchar* s = data_ + y * l_.stride;
            QRgb* line = Line(y);
            const qint64 w = l_.width;
            switch (l_.bits) {
                case 1:
                    for (qint64 x = 0; x < w; ++x)
                        if (!Indexed(line, x, (s[x / 8] >> (7 - x % 8)) & 1)) return false;
                    break;
                case 4:
                    for (qint64 x = 0; x < w; ++x)
                        if (!Indexed(line, x, (s[x / 2] >> (x % 2 ? 0 : 4)) & 15)) return false;
                    break;
                case 8:
                    for (qint64 x = 0; x < w; ++x)
                        if (!Indexed(line, x, s[x])) return false;
                    break;
                case 16:
                    for (qint64 x = 0; x < w; ++x) line[x] = Packed(U16(s + 2 * x));
                    break;
                case 24:
                    for (qint64 x = 0; x < w; ++x) line[x] = qRgb(s[3 * x + 2], s[3 * x + 1], s[3 * x]);
                    break;
                default:
                    for (qint64 x = 0; x < w; ++x) line[x] = Packed(U32(s + 4 * x));
                    break;
            }
        }
        return true;
    }

    // Run-length data must stay within its rows and within its stated size, and end where it says.
    bool Rle(bool nibbles) {
        const uchar* p = data_;
        const uchar* const end = data_ + l_.dataBytes;
        qint64 x = 0, y = 0;
        // Room for a run of n pixels in the current row.
        auto fits = [&](qint64 n) { return y < l_.height && x + n <= l_.width; };
        while (end - p >= 2) {
            const int count = p[0];
            const int code = p[1];
            p += 2;
            if (count > 0) {  // one colour, or two taking turns
                if (!fits(count)) return false;
                const quint32 first = nibbles ? quint32(code >> 4) : quint32(code);
                const quint32 second = nibbles ? quint32(code & 15) : first;
                if (first >= colourCount_ || (count > 1 && second >= colourCount_)) return false;
                QRgb* at = Line(y) + x;
                for (int i = 0; i < count; ++i) at[i] = colours_[i % 2 ? second : first];
                x += count;
                continue;
            }
            switch (code) {
                case 0:  // end of row
                    x = 0;
                    if (++y > l_.height) return false;
                    break;
                case 1: return true;  // end of picture
                case 2:               // move right and up
                    if (end - p < 2) return false;
                    x += p[0];
                    y += p[1];
                    p += 2;
                    if (x > l_.width || y > l_.height) return false;
                    break;
                default: {  // a run of pixels stored as they are, padded to an even number of bytes
                    const qint64 bytes = nibbles ? (code + 1) / 2 : code;
                    const qint64 padded = bytes + (bytes % 2);
                    if (end - p < padded || !fits(code)) return false;
                    QRgb* line = Line(y);
                    for (int i = 0; i < code; ++i)
                        if (!Indexed(line, x++, nibbles ? (i % 2 ? p[i / 2] & 15 : p[i / 2] >> 4) : p[i])) return false;
                    p += padded;
                }
            }
        }
        // Without an end-of-picture mark the data must at least have reached the last row.
        return y >= l_.height;
    }

    const Layout& l_;
    const uchar* data_;
    QImage image_;
    const QRgb* colours_;
    quint32 colourCount_;
    QRgb* pixels_ = nullptr;
    qsizetype lineLength_ = 0;
};

// Reads exactly `count` bytes at `at`; a shorter read means the file changed under us.
bool ReadAt(int fd, QByteArray& into, qint64 at, qint64 count) {
    into.resize(at + count);
    qint64 done = 0;
    while (done < count) {
        const ssize_t n = ::pread(fd, into.data() + at + done, size_t(count - done), off_t(at + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += n;
    }
    return true;
}

struct FileCloser {
    int fd;
    ~FileCloser() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

QImage DecodeBitmap(QByteArrayView file) {
    const auto layout = ReadHeader(file.first(qMin(file.size(), HeadBytes)), file.size());
    if (!layout) return {};
    return Decoder(*layout, reinterpret_cast<const uchar*>(file.data()) + layout->offset).Decode();
}

QImage ReadPictureFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // Opening a FIFO, a socket or a device could wait for ever or do something of its own:
    // only a regular file is opened at all.
    struct stat before {};
    if (name.isEmpty() || ::stat(name.constData(), &before) != 0 || !S_ISREG(before.st_mode) ||
        before.st_size > MaxPictureFileBytes)
        return {};
    // Non-blocking, should the name have been swapped for something else since.
    FileCloser file{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    struct stat opened {};
    if (file.fd < 0 || ::fstat(file.fd, &opened) != 0 || !S_ISREG(opened.st_mode) ||
        opened.st_size > MaxPictureFileBytes)
        return {};
    const qint64 size = opened.st_size;
    // The header alone decides most refusals, before the rest of the file is read.
    QByteArray bytes;
    if (!ReadAt(file.fd, bytes, 0, qMin(size, HeadBytes)) || !ReadHeader(bytes, size)) return {};
    if (!ReadAt(file.fd, bytes, bytes.size(), size - bytes.size())) return {};
    return DecodeBitmap(bytes);
}

}  // namespace shell
