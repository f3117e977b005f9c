#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>

#include "shell/Application.h"
#include "shell/Controls.h"
#include "shell/Icon.h"
#include "shell/PictureFile.h"
#include "support/Fixture.h"
#include "support/TestMain.h"

namespace {

QByteArray Saved(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A badge-sized picture in which every pixel differs from its neighbours, saved as Qt saves the badges.
QImage Pattern(int width = 99, int height = 27) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x * 2, y * 9, (x * y) % 256));
    return image;
}

void Put32(QByteArray& bytes, int at, quint32 value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = char(value >> (8 * i));
}
void Put16(QByteArray& bytes, int at, quint16 value) {
    bytes[at] = char(value);
    bytes[at + 1] = char(value >> 8);
}

// A BMP file put together byte by byte: an info header (40 bytes with the colour masks after it, or
// longer with the masks in it), the palette, then the pixel data as given.
QByteArray Handmade(int width, int height, int bits, quint32 compression, const QList<QRgb>& palette,
                    const QByteArray& pixels, const QList<quint32>& masks = {}, int headerSize = 40) {
    QByteArray b(14 + headerSize, '\0');
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 14, quint32(headerSize));
    Put32(b, 18, quint32(width));
    Put32(b, 22, quint32(height));
    Put16(b, 26, 1);
    Put16(b, 28, quint16(bits));
    Put32(b, 30, compression);
    Put32(b, 34, quint32(pixels.size()));
    Put32(b, 46, quint32(palette.size()));
    for (int i = 0; i < masks.size(); ++i) {
        if (headerSize == 40) b.resize(b.size() + 4);
        Put32(b, headerSize == 40 ? int(b.size()) - 4 : 54 + 4 * i, masks[i]);
    }
    for (QRgb colour : palette) {
        const char entry[4] = {char(qBlue(colour)), char(qGreen(colour)), char(qRed(colour)), 0};
        b += QByteArray(entry, 4);
    }
    Put32(b, 10, quint32(b.size()));
    b += pixels;
    Put32(b, 2, quint32(b.size()));
    return b;
}

QImage FromRows(int width, const QList<QList<QRgb>>& rows) {
    QImage image(width, int(rows.size()), QImage::Format_ARGB32);
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, rows[y][x]);
    return image;
}

const QRgb Red = qRgb(255, 0, 0), Green = qRgb(0, 255, 0), Blue = qRgb(0, 0, 255), Black = qRgb(0, 0, 0);

// An image box with a picture in it, so that each check starts from something to lose.
struct Box {
    QWidget form;
    shell::ImageBox image{&form, "imgType1", {3000, 4200, 1485, 405}};
    QTemporaryDir dir;
    QString good = dir.filePath("Psychic.bmp");
    Box() {
        QImage psychic(99, 27, QImage::Format_RGB32);
        psychic.fill(qRgb(248, 88, 136));
        psychic.save(good, "BMP");
        image.LoadPicture(good);
    }
    QString Write(const QByteArray& bytes) const {
        const QString path = dir.filePath("Normal.bmp");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(bytes);
        return path;
    }
};

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void typePicturesBesideTheProgram_data() {
        QTest::addColumn<QString>("name");
        for (const char* name : {"Normal", "Bug",   "Dragon", "Dark",   "Electric", "Fire",    "Flying", "Fighting",
                                 "Ground", "Ghost", "Grass",  "Ice",    "Poison",   "Psychic", "Rock",   "Steel",
                                 "Water",  "Cool",  "Cute",   "Beauty", "Smart",    "Tough"})
            QTest::newRow(name) << QString(name);
    }
    void typePicturesBesideTheProgram() {
        QFETCH(QString, name);
        const QString path = App::Path() + "/Images/Types/" + name + ".bmp";
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("bmp"));
        const QImage image = reader.read();
        QVERIFY(!image.isNull());
        // The program's own reader takes every badge, pixel for pixel.
        QCOMPARE(shell::ReadPictureFile(path).convertToFormat(QImage::Format_RGB32),
                 image.convertToFormat(QImage::Format_RGB32));
    }

    // The kinds of BMP a picture file may be, each decoded exactly.
    void wholeBitmapsDecode_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QImage>("expected");
        const QImage pattern = Pattern(13, 5);
        QTest::newRow("24 bits, as the badges are saved") << Saved(pattern) << pattern;
        QImage indexed = pattern.convertToFormat(QImage::Format_Indexed8);
        QTest::newRow("8 bits with a palette") << Saved(indexed) << indexed;
        QImage mono = pattern.convertToFormat(QImage::Format_Mono);
        QTest::newRow("1 bit") << Saved(mono) << mono;
        QTest::newRow("32 bits with an alpha mask")
            << Handmade(2, 1, 32, 3, {}, QByteArray("\0\0\xff\xff\0\xff\0\x80", 8),
                        {0xff0000, 0xff00, 0xff, 0xff000000}, 56)
            << FromRows(2, {{qRgba(255, 0, 0, 255), qRgba(0, 255, 0, 128)}});
        {
            QByteArray b = Handmade(2, 2, 24, 0, {}, QByteArray("\0\0\xff\0\xff\0\0\0\xff\0\0\0\0\0\0\0", 16));
            Put32(b, 22, quint32(-2));  // rows stored from the top
            QTest::newRow("rows top down") << b << FromRows(2, {{Red, Green}, {Blue, Black}});
        }
        QTest::newRow("16 bits, 5-6-5 masks")
            << Handmade(2, 1, 16, 3, {}, QByteArray("\0\xf8\xe0\x07", 4), {0xf800, 0x07e0, 0x001f})
            << FromRows(2, {{Red, Green}});
        // Two rows of three: a run of two, a move one right, the end of the row, then three stored as
        // they are; the pixel the move skips takes the first colour.
        QTest::newRow("RLE8 with a move")
            << Handmade(3, 2, 8, 1, {Black, Red, Green},
                        QByteArray("\x02\x01\x00\x02\x01\x00\x00\x00\x00\x03\x02\x01\x02\x00\x00\x01", 16))
            << FromRows(3, {{Green, Red, Green}, {Red, Red, Black}});
        QTest::newRow("RLE4 alternating run")
            << Handmade(3, 1, 4, 2, {Black, Red, Green}, QByteArray("\x03\x12\x00\x01", 4))
            << FromRows(3, {{Red, Green, Red}});
        {
            QByteArray b("BM\0\0\0\0\0\0\0\0\0\0\0\0\x0c\0\0\0\x02\0\x01\0\x01\0\x01\0", 26);
            b += QByteArray("\0\0\xff\0\xff\0", 6);  // two colours, three bytes each
            Put32(b, 10, quint32(b.size()));
            b += QByteArray("\x40\0\0\0", 4);
            QTest::newRow("oldest header, 1 bit") << b << FromRows(2, {{Red, Green}});
        }
    }
    void wholeBitmapsDecode() {
        QFETCH(QByteArray, bytes);
        QFETCH(QImage, expected);
        const QImage decoded = shell::DecodeBitmap(bytes);
        QVERIFY(!decoded.isNull());
        QCOMPARE(decoded.convertToFormat(QImage::Format_ARGB32), expected.convertToFormat(QImage::Format_ARGB32));
    }

    // A file that is not a whole, consistent BMP leaves the box empty, whatever it held before.
    void damagedBitmapShowsNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = Saved(Pattern());
        auto with = [&good](int at, quint32 value, bool word = true) {
            QByteArray b = good;
            if (word) Put32(b, at, value);
            else Put16(b, at, quint16(value));
            return b;
        };
        QTest::newRow("cut just after the header") << good.left(55);
        QTest::newRow("cut halfway through the rows") << good.left(4000);
        QTest::newRow("cut at the last byte") << good.chopped(1);
        QTest::newRow("pixel data past the end") << with(10, quint32(good.size()));
        QTest::newRow("pixel data inside the header") << with(10, 20);
        QTest::newRow("more rows than the file holds") << with(22, 54);
        QTest::newRow("declared size beyond the file") << with(2, quint32(good.size() + 1));
        QTest::newRow("claims 4096 x 4096") << with(22, 4096, true).replace(18, 4, QByteArray("\0\x10\0\0", 4));
        QTest::newRow("no width") << with(18, 0);
        QTest::newRow("two planes") << with(26, 2, false);
        QTest::newRow("7 bits a pixel") << with(28, 7, false);
        QTest::newRow("JPEG inside") << with(30, 4);
        QTest::newRow("unknown header size") << with(14, 64);
        QTest::newRow("not a bitmap") << QByteArray("this is not a picture at all");
        QTest::newRow("empty") << QByteArray();
        const QList<QRgb> two = {Black, Red};
        QTest::newRow("index beyond the palette") << Handmade(2, 1, 8, 0, two, QByteArray("\x01\x05\0\0", 4));
        QTest::newRow("more colours than the bits allow")
            << Handmade(2, 1, 1, 0, {Black, Red, Green}, QByteArray(4, '\0'));
        QTest::newRow("RLE8 size past the end")
            << Handmade(2, 1, 8, 1, two, QByteArray("\x02\x01\0\x01", 4)).replace(34, 4, QByteArray("\x06\0\0\0", 4));
        QTest::newRow("RLE8 run past its row") << Handmade(2, 1, 8, 1, two, QByteArray("\x03\x01\0\x01", 4));
        QTest::newRow("RLE8 stops before the last row") << Handmade(2, 2, 8, 1, two, QByteArray("\x02\x01\0\0", 4));
        QTest::newRow("RLE8 move below the picture") << Handmade(2, 1, 8, 1, two, QByteArray("\0\x02\0\x05\0\x01", 6));
        QTest::newRow("RLE stored top down") << Handmade(2, -1, 8, 1, two, QByteArray("\x02\x01\0\x01", 4));
        QTest::newRow("overlapping masks") << Handmade(1, 1, 16, 3, {}, QByteArray(4, '\0'), {0xf800, 0x0fe0, 0x001f});
        QTest::newRow("mask with a gap") << Handmade(1, 1, 16, 3, {}, QByteArray(4, '\0'), {0xf800, 0x07e0, 0x0015});
    }
    void damagedBitmapShowsNothing() {
        QFETCH(QByteArray, bytes);
        Box box;
        QVERIFY(HasPicture(box.image));
        box.image.LoadPicture(box.Write(bytes));
        QVERIFY(!HasPicture(box.image));
        QVERIFY(shell::DecodeBitmap(bytes).isNull());
    }

    // Whatever stands in a picture's place, the box is empty at once and the reader never waits on it.
    void specialFileShowsNothingAtOnce_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind :
             {"FIFO", "link to a FIFO", "socket", "link to a terminal", "link to an endless device", "directory",
              "link to a file of the running system", "huge sparse file", "whole picture grown past the limit"})
            QTest::newRow(kind) << QString(kind);
    }
    void specialFileShowsNothingAtOnce() {
        QFETCH(QString, kind);
        Box box;
        const QString path = box.dir.filePath("Normal.bmp");
        const QByteArray name = QFile::encodeName(path);
        const QByteArray other = QFile::encodeName(box.dir.filePath("elsewhere"));
        std::function<void()> release = [] {};
        int terminal = -1, server = -1;
        if (kind == "FIFO" || kind == "link to a FIFO") {
            const QByteArray fifo = kind == "FIFO" ? name : other;
            QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
            if (fifo != name) QCOMPARE(::symlink(fifo.constData(), name.constData()), 0);
            // A writer lets a reader that waits in open() go on; closing it gives that reader the end of the file.
            release = [fifo] {
                const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) ::close(fd);
            };
        } else if (kind == "socket") {
            server = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            QVERIFY(size_t(name.size()) < sizeof address.sun_path);
            std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
            QCOMPARE(::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            QCOMPARE(::listen(server, 1), 0);
        } else if (kind == "link to a terminal") {
            terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
            QVERIFY(terminal >= 0 && ::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
            QCOMPARE(::symlink(::ptsname(terminal), name.constData()), 0);
            // With its other end closed, a read of the terminal ends at once.
            release = [&terminal] {
                ::close(terminal);
                terminal = -1;
            };
        } else if (kind == "link to an endless device") {
            QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
        } else if (kind == "directory") {
            QVERIFY(QDir(box.dir.path()).mkdir("Normal.bmp"));
        } else if (kind == "link to a file of the running system") {
            QCOMPARE(::symlink("/proc/self/status", name.constData()), 0);  // claims no size, yet has text
        } else if (kind == "huge sparse file") {
            QByteArray header = Saved(Pattern()).left(54);
            Put32(header, 18, 4096);
            Put32(header, 22, 4096);
            box.Write(header);
            QVERIFY(QFile::resize(path, 10LL << 30));
        } else {
            // A good picture, but the file holds more than any picture the box accepts.
            box.Write(Saved(Pattern()));
            QVERIFY(QFile::resize(path, shell::MaxPictureFileBytes + 1));
        }

        // Read on another thread first, so that a reader that waits on the file fails this test
        // instead of hanging the run.
        auto read = std::async(std::launch::async, [path] { return shell::ReadPictureFile(path).isNull(); });
        if (read.wait_for(std::chrono::seconds(3)) != std::future_status::ready) {
            release();
            if (read.wait_for(std::chrono::seconds(3)) != std::future_status::ready)
                qFatal("reading %s still waits after it was released", qPrintable(kind));
            QFAIL("the reader waited on the file");
        }
        QVERIFY(read.get());

        QElapsedTimer timer;
        timer.start();
        box.image.LoadPicture(path);
        const qint64 took = timer.elapsed();
        QVERIFY(!HasPicture(box.image));
        QVERIFY2(took < 500, qPrintable(QString::number(took) + " ms"));
        if (terminal >= 0) ::close(terminal);
        if (server >= 0) ::close(server);
    }

    // Every window carries the same icon object, built once, with the 32 and 16 pixel images.
    void oneIconForEveryWindow() {
        TestProgram p;
        p.navigation.Show();
        p.navigation.Hideall();
        const qint64 key = p.navigation.Form()->windowIcon().cacheKey();
        for (shell::Window* window : p.Windows()) {
            if (!window->Created()) window->Hide();
            QVERIFY2(window->Form()->windowIcon().cacheKey() == key, window->ClassName());
        }
        TestProgram::CloseByTitleBar(p.moveDex);
        p.moveDex.Hide();
        QCOMPARE(p.moveDex.Form()->windowIcon().cacheKey(), key);
        QCOMPARE(shell::ProgramIcon().availableSizes(), QList<QSize>({{32, 32}, {16, 16}}));
    }

    // The desktop's sizes draw the window icon's design: each part has the same colour in the same place.
    void desktopIconsKeepTheDesign_data() {
        QTest::addColumn<int>("size");
        for (int size : {48, 64, 128, 256}) QTest::newRow(qPrintable(QString::number(size))) << size;
    }
    void desktopIconsKeepTheDesign() {
        QFETCH(int, size);
        const QImage icon = shell::DesktopIconImage(size);
        QCOMPARE(icon.size(), QSize(size, size));
        const QImage window = shell::IconImage(32);
        // Background, cover, left page, spine, right page, bookmark, a line of text (on the 32 grid).
        for (const QPointF at : {QPointF(1, 1), QPointF(3, 16), QPointF(5, 8), QPointF(16, 16), QPointF(27, 24),
                                 QPointF(23.5, 3), QPointF(9.5, 10.7)}) {
            const QPoint big((at * size / 32).toPoint()), small(at.toPoint());
            QVERIFY2(icon.pixel(big) == window.pixel(small), qPrintable(QString("%1,%2").arg(at.x()).arg(at.y())));
        }
    }

    void renderEveryWindow() {
        TestProgram p;
        p.navigation.Show();
        p.navigation.Hideall();
        for (shell::Window* window : p.Windows()) {
            if (!window->Created()) window->Show();
            QVERIFY2(RenderToPng(*window, App::Path() + "/window-pictures"), window->ClassName());
        }
    }
};

CORVANTA_TEST_MAIN(PicturesTest)
#include "tst_Pictures.moc"
