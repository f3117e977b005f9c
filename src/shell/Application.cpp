#include "shell/Application.h"

#include <QCoreApplication>
#include <QDir>

QString App::Path() { return QDir::cleanPath(QCoreApplication::applicationDirPath()); }
