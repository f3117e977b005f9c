// Times the program's start, its first tool click and its largest searches, and compares its
// peak memory with that of an empty Qt window. Prints the figures; judges nothing.
//   corvanta_benchmark            all figures (runs itself twice more for the memory figures)
//   corvanta_benchmark empty|program   one process's start time and peak memory only

#include <sys/resource.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "program/Program.h"
#include "shell/Application.h"
#include "shell/Controls.h"
#include "shell/PictureFile.h"

namespace {

double Milliseconds(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void Print(const char* what, double ms) { std::printf("%-58s %9.3f ms\n", what, ms); }

QComboBox* Combo(shell::Window& window, const char* name) {
    return window.Form() ? window.Form()->findChild<QComboBox*>(QString::fromUtf8(name)) : nullptr;
}
QPushButton* Button(shell::Window& window, const char* name) {
    return window.Form() ? window.Form()->findChild<QPushButton*>(QString::fromUtf8(name)) : nullptr;
}

void Choose(QComboBox* box, const QString& text) {
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    box->setCurrentIndex(index);
    emit box->activated(index);
}

void Put32(QByteArray& bytes, int at, quint32 value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = char(value >> (8 * i));
}

// Prints what the files that cost an image box the most to refuse cost: the first is refused by its
// size alone, and the last ones are read whole and decoded up to their last pixel.
void RefusedPictures() {
    QTemporaryDir dir;
    const auto bitmap = [](int width, int height, int bits, quint32 compression, qint64 dataBytes) {
        QByteArray b(54, '\0');
        b[0] = 'B';
        b[1] = 'M';
        Put32(b, 14, 40);
        Put32(b, 18, quint32(width));
        Put32(b, 22, quint32(height));
        b[26] = 1;
        b[28] = char(bits);
        Put32(b, 30, compression);
        Put32(b, 34, quint32(dataBytes));
        if (bits <= 8) b += QByteArray(4 << bits, '\0');
        Put32(b, 10, quint32(b.size()));
        return b;
    };
    const qint64 side = 512;  // the most pixels a picture may have
    struct Case {
        const char* name;
        QByteArray head;
        qint64 size;
    };
    QList<Case> cases;
    cases.append({"sparse 10 GB, claims 4096 x 4096", bitmap(4096, 4096, 24, 0, 0), 10LL << 30});
    {
        // Every pixel but the last one is in the file.
        QByteArray b = bitmap(side, side, 32, 0, 0);
        cases.append({"largest, less its last byte", b, b.size() + side * side * 4 - 1});
    }
    {
        // A palette of two colours, and a last pixel that is not one of them.
        QByteArray b = bitmap(side, side, 8, 0, 0);
        Put32(b, 46, 2);
        b += QByteArray(side * side - 1, '\0');
        b += char(200);
        cases.append({"largest 8-bit, bad last index", b, b.size()});
    }
    {
        // Runs of one pixel fill every row but the last, then the data ends.
        QByteArray b = bitmap(side, side, 8, 1, 0);
        QByteArray row;
        for (qint64 x = 0; x < side; ++x) row += QByteArray("\x01\x00", 2);
        row += QByteArray("\x00\x00", 2);
        QByteArray data;
        for (qint64 y = 0; y < side - 1; ++y) data += row;
        Put32(b, 34, quint32(data.size()));
        b += data;
        cases.append({"largest RLE8, last row missing", b, b.size()});
    }
    QWidget form;
    shell::ImageBox box(&form, "imgType1", {0, 0, 1485, 405});
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name) + ".bmp");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(c.head) != c.head.size() || !file.resize(c.size)) continue;
        file.close();
        double best = 1e9;  // the best of a few runs, so that a busy machine does not decide
        for (int run = 0; run < 5; ++run) best = std::min(best, Milliseconds([&] { box.LoadPicture(path); }));
        Print(qPrintable(QString::fromLatin1("refused picture: ") + c.name +
                         (static_cast<QLabel*>(box.Widget())->pixmap().isNull() ? "" : " SHOWN") + " [< 10]"),
              best);
    }
}

// One process: the time to its first shown window and its peak memory after every window exists.
int OneProcess(const QString& mode) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    int argc = 1;
    char name[] = "corvanta_benchmark";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    double shownAt = 0;
    if (mode == "empty" || mode == "label") {
        QWidget window;
        window.resize(347, 307);
        // Any text at all makes Qt load the font database; the labelled window shows that cost.
        std::unique_ptr<QLabel> label;
        if (mode == "label") label = std::make_unique<QLabel>("The Corvanta Navigation", &window);
        window.show();
        QApplication::processEvents();
        shownAt = double(sinceStart.nsecsElapsed()) / 1e6;
    } else {
        Program program({.folder = App::Path(), .endProgram = [] {}});
        program.navigation.Show();
        QApplication::processEvents();
        shownAt = double(sinceStart.nsecsElapsed()) / 1e6;
        // One tool shown creates the nine; the companions and the About box are created hidden.
        program.navigation.Form()->findChild<QPushButton*>("cmdMoveDex")->click();
        for (shell::Window* window : program.Windows())
            if (!window->Created()) window->Hide();
        QApplication::processEvents();
    }
    std::printf("%f %ld\n", shownAt, PeakKilobytes());
    return 0;
}

int AllFigures(const char* self) {
    auto measure = [self](const char* mode) {
        QProcess child;
        child.start(QString::fromLocal8Bit(self), {QString::fromLatin1(mode)});
        child.waitForFinished(60000);
        const QStringList figures = QString::fromLatin1(child.readAllStandardOutput()).split(' ');
        return std::pair<double, double>(figures.value(0).toDouble(), figures.value(1).toDouble());
    };
    const auto [emptyMs, emptyKb] = measure("empty");
    const auto [labelMs, labelKb] = measure("label");
    const auto [programMs, programKb] = measure("program");

    int argc = 1;
    char name[] = "corvanta_benchmark";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    Program program({.folder = App::Path(), .endProgram = [] {}});
    program.navigation.Show();
    std::printf("Corvanta benchmark (figures only; targets in brackets)\n");
    Print("start to an empty Qt window shown", emptyMs);
    Print("start to a Qt window with one label shown", labelMs);
    Print("start to the navigation window shown [< 2x empty]", programMs);
    Print("first tool click: nine windows and every table [< 50]",
          Milliseconds([&] { Button(program.navigation, "cmdTypeCalculator")->click(); }));

    auto search = [](const char* what, const std::function<void()>& work) { Print(what, Milliseconds(work)); };
    if (QPushButton* find = Button(program.moveDex, "cmdFind"))
        search("Find Move, every criterion N/A [< 5]", [&] { find->click(); });
    if (QPushButton* find = Button(program.contestMoveDex, "cmdFind"))
        search("contest Find Move, every criterion N/A [< 5]", [&] { find->click(); });
    QComboBox* group = Combo(program.breeding, "cboGroups(0)");
    QComboBox* filter = Combo(program.breeding, "cboGame");
    if (group && filter && filter->count() > 1) {
        Choose(filter, filter->itemText(1));
        search("breeding: Group 07 under a game filter [< 5]", [&] { Choose(group, "Group 07"); });
    }
    QComboBox* game = Combo(program.routes, "cboGame");
    QComboBox* route = Combo(program.routes, "cboRoute");
    if (game && route) {
        search("routes: the Emerald place list [< 5]", [&] { Choose(game, "Emerald"); });
        double slowest = 0;
        QString busiest;
        for (const QString g : {"Ruby", "Sapphire", "Emerald", "Fire Red", "Leaf Green", "Pokémon Colosseum"}) {
            Choose(game, g);
            for (int i = 0; i < route->count(); ++i) {
                const QString place = route->itemText(i);
                const double ms = Milliseconds([&] { Choose(route, place); });
                if (ms > slowest) {
                    slowest = ms;
                    busiest = g + ": " + place;
                }
            }
        }
        Print(qPrintable("routes: slowest place, " + busiest + " [< 5]"), slowest);
    }
    RefusedPictures();
    std::printf("%-58s %9.0f kB\n", "peak memory, empty Qt window", emptyKb);
    std::printf("%-58s %9.0f kB\n", "peak memory, Qt window with one label", labelKb);
    std::printf("%-58s %9.0f kB\n", "peak memory, every window created [< 1.5x empty]", programKb);
    std::printf("%-58s %9.2f x\n", "start time ratio", programMs / emptyMs);
    std::printf("%-58s %9.2f x\n", "peak memory ratio", programKb / emptyKb);
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 1) return OneProcess(QString::fromLatin1(argv[1]));
    return AllFigures(argv[0]);
}
