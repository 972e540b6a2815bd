#pragma once
// A path the user chose or the window shows, as the core takes it: QString holds UTF-8-clean text, and
// the core's file routines take std::filesystem paths.
#include <QString>
#include <filesystem>

inline std::filesystem::path toPath(const QString& path) { return std::filesystem::path(path.toStdString()); }
