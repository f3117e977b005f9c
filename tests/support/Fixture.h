#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "program/Program.h"
#include "shell/Application.h"
#include "support/Controls.h"

// A whole program whose ending is only recorded, and which logs every window's Load. Its
// program folder is the build tree's, which holds the drawn pictures, unless a test gives its own.
struct TestProgram : Program {
    explicit TestProgram(const QString& folder = App::Path(), std::function<void(const shell::Window&)> alsoLoaded = {})
        : Program({.folder = folder,
                   .endProgram = [] {},
                   .loaded =
                       [this, alsoLoaded](const shell::Window& w) {
                           loads << QString::fromUtf8(w.ClassName());
                           if (alsoLoaded) alsoLoaded(w);
                       }}) {}
    QStringList loads;
    ~TestProgram() { FlushDeletes(); }
    static void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Closes a window by its title-bar button, as the user does.
    static void CloseByTitleBar(shell::Window& window) {
        window.Form()->close();
        FlushDeletes();
    }
};

// The controls of a created window, for the test to drive.
template <class W>
typename W::Controls& ControlsOf(W& window) {
    return *window.controls();
}

// A program folder of the test's own, holding only the pictures the test puts there.
struct PictureFolder {
    QTemporaryDir dir;
    PictureFolder() { QDir(dir.path()).mkpath("Images/Types"); }
    QString Path() const { return dir.path(); }
    QString File(const QString& name) const { return dir.path() + "/Images/Types/" + name + ".bmp"; }
    void Put(const QString& name, const QImage& image) const { QVERIFY(image.save(File(name), "BMP")); }
    void PutBytes(const QString& name, const QByteArray& bytes) const {
        QFile file(File(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

// A place in twips as the toolkit lays it out in pixels.
inline QRect PixelRect(int left, int top, int width, int height) {
    return {shell::Pixels(left), shell::Pixels(top), shell::Pixels(width), shell::Pixels(height)};
}

// Writes a picture of the window into the build tree.
bool RenderToPng(shell::Window& window, const QString& folder);
