#include <QApplication>

#include "program/Program.h"
#include "shell/Application.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    Program program({.folder = App::Path()});
    program.navigation.Show();
    return app.exec();
}
