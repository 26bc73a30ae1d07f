#pragma once
// The file an open dialog means by a typed name.
#include <QString>

// A typed name that exists is taken as typed, with or without an
// extension; one that does not exist and has no extension gets
// `defaultSuffix` (when there is one), as a save dialog adds it.
QString OpenedFileName(const QString& typed, const QString& defaultSuffix, bool existsAsTyped);
