#pragma once

#include <QString>

#include "shell/Version.h"

// Facts about the program itself, each kept only here.
namespace App {

inline constexpr const char* Title = "Corvanta";
inline constexpr int Major = VersionMajor;
inline constexpr int Minor = VersionMinor;
inline constexpr int Revision = VersionPatch;

// The folder of the program file, without a trailing separator.
QString Path();

}  // namespace App
