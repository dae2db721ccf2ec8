// Writes the program icon as SVG and as PNGs of the given sizes:
//   make_icons OUTPUT_FOLDER SIZE...
// giving OUTPUT_FOLDER/tinqua.svg and OUTPUT_FOLDER/tinqua-SIZE.png; or
//   make_icons --baked FILE.cpp
// giving the C++ definition of the window icon's pixels (shell/ProgramIconBaked.h).
#include "shell/ProgramIcon.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

namespace {

QByteArray bakedSource() {
    using tinqua::ProgramIcon::kWindowSizes;
    QByteArray text =
        "// Written by make_icons --baked from ProgramIcon::image(size). Do not edit.\n"
        "#include \"shell/ProgramIconBaked.h\"\n\n"
        "#include <iterator>\n\n"
        "namespace tinqua::ProgramIcon {\n\n"
        "namespace {\n";
    QByteArray names;
    for (int side : kWindowSizes) {
        const QImage image =
            tinqua::ProgramIcon::image(side).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QByteArray number = QByteArray::number(side);
        const QByteArray name = "kPixels" + number;
        text += "\nconst std::uint32_t " + name + "[] = {";
        int column = 0;
        for (int y = 0; y < side; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < side; ++x, ++column) {
                text += column % 8 == 0 ? "\n   " : "";
                text += " 0x" + QByteArray::number(row[x], 16).rightJustified(8, '0') + ',';
            }
        }
        text +=
            "\n};\nstatic_assert(std::size(" + name + ") == " + number + " * " + number + ");\n";
        names += (names.isEmpty() ? "" : ", ") + name;
    }
    text += "\n} // namespace\n\n"
            "const std::array<const std::uint32_t*, kWindowSizes.size()> kBakedPixels{" +
            names + "};\n\n} // namespace tinqua::ProgramIcon\n";
    return text;
}

// All or nothing: a build stopped half way leaves no half-written source.
bool writeBaked(const char* path) {
    QSaveFile file(QString::fromLocal8Bit(path));
    return file.open(QIODevice::WriteOnly) && file.write(bakedSource()) >= 0 && file.commit();
}

int usage() {
    std::fputs("usage: make_icons OUTPUT_FOLDER SIZE...\n"
               "       make_icons --baked FILE.cpp\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return usage();
    if (qstrcmp(argv[1], "--baked") == 0) {
        if (argc != 3)
            return usage();
        if (writeBaked(argv[2]))
            return 0;
        std::fprintf(stderr, "make_icons: cannot write %s\n", argv[2]);
        return 1;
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
