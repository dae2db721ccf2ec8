// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Writes the program icon as SVG and as PNGs of the given sizes:
//   make_icons OUTPUT_FOLDER SIZE...
// giving OUTPUT_FOLDER/tinqua.svg and OUTPUT_FOLDER/tinqua-SIZE.png. A
// developer tool (scripts/draw-data-files.sh): its files are committed.
#include "ProgramIcon.h"

#include <QDir>
#include <QFile>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: make_icons OUTPUT_FOLDER SIZE...\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fputs("make_icons: cannot create the output folder\n", stderr);
        return 1;
    }
    QFile svg(folder.filePath(QStringLiteral("tinqua.svg")));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(tinqua::ProgramIcon::svg()) < 0) {
        std::fputs("make_icons: cannot write the SVG icon\n", stderr);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        const QString name = folder.filePath(QStringLiteral("tinqua-%1.png").arg(size));
        if (size <= 0 || !tinqua::ProgramIcon::image(size).save(name, "PNG")) {
            std::fprintf(stderr, "make_icons: cannot write the %s pixel icon\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
