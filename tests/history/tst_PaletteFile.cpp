// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Palette files: the bytes written in each format, reading them back, files
// other programs write, damaged files, and the names and identifiers used.
#include "color/ModEncDec.h"
#include "color/modNamedColors.h"
#include "history/HistoryFile.h"
#include "history/PaletteNames.h"
#include "history/PaletteReader.h"
#include "history/PaletteTransfer.h"
#include "history/PaletteWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sstream>

using namespace tinqua;
using namespace tinqua::history;

// Registers these enums with Qt's meta-type system; without it addColumn and QFETCH could not
// carry them as data-row columns in the table-driven tests below.
Q_DECLARE_METATYPE(PaletteFormat)
Q_DECLARE_METATYPE(PaletteKind)
Q_DECLARE_METATYPE(PaletteFault)

namespace {

// Directory of the expected output files, taken from the TINQUA_PALETTE_GOLDEN_DIR macro; both
// goldenFiles and goldenFilesReadBack resolve their file names against it.
const QString kGoldenDir = QStringLiteral(TINQUA_PALETTE_GOLDEN_DIR);

// A named colour, an unnamed one and a name with a space, as the history holds them.
HistoryEntries threeEntries() {
    // Each text is "R:r G:g B:b" in decimal, and the colour is built from the same three channels,
    // so text and value always agree.
    return {{"R:255 G:0 B:0", makeColorRef(255, 0, 0)},
            {"R:18 G:52 B:86", makeColorRef(0x12, 0x34, 0x56)},
            {"R:135 G:206 B:235", makeColorRef(135, 206, 235)}};
}

// What namedPalette makes of threeEntries with the test table loaded: the two colours the table
// lists take its names, and the unlisted one falls back to its hex form "#123456".
const Palette kThreeColors{{"Red", makeColorRef(255, 0, 0)},
                           {"#123456", makeColorRef(0x12, 0x34, 0x56)},
                           {"Sky Blue", makeColorRef(135, 206, 235)}};

// An unopenable file yields an empty array, so a missing golden file makes the comparison fail
// instead of throwing.
QByteArray readBytes(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Wraps the bytes without copying; the view points into the QByteArray's buffer, so the array must
// outlive every use of the view.
std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// A second GIMP palette reader, written from GIMP's description of the
// format and nothing of the program's: the "GIMP Palette" line, then
// "Name:" and "Columns:" lines and "#" comments, then one colour a line as
// three decimal numbers and the rest of the line as its name.
std::optional<Palette> independentGimpReader(const std::string& text) {
    // Splits on '\n' only, so a '\r' would stay in the line; it is only fed the program's own GIMP
    // output.
    std::istringstream lines(text);
    std::string line;
    // The header must match exactly; anything else, including an empty input, rejects the whole
    // text.
    if (!std::getline(lines, line) || line != "GIMP Palette")
        return std::nullopt;
    Palette palette;
    while (std::getline(lines, line)) {
        // Blank lines, comments and the two header keys carry no colour; rfind(prefix, 0) == 0 is
        // a starts-with test.
        if (line.empty() || line[0] == '#' || line.rfind("Name: ", 0) == 0 ||
            line.rfind("Columns: ", 0) == 0)
            continue;
        std::istringstream fields(line);
        int red = -1, green = -1, blue = -1;
        // Missing channels or any channel outside 0..255 reject the whole palette rather than
        // skipping the line, so any stray line in the export fails the comparison.
        if (!(fields >> red >> green >> blue) || red > 255 || green > 255 || blue > 255 ||
            red < 0 || green < 0 || blue < 0)
            return std::nullopt;
        std::string name;
        // Skips the whitespace after the blue channel and takes the rest of the line as the name;
        // a line with no name gives an empty one.
        std::getline(fields >> std::ws, name);
        palette.push_back({name, makeColorRef(red, green, blue)});
    }
    return palette;
}

} // namespace

// QtTest runs the private slots in declaration order; each slot ending in _data fills a table of
// rows and the slot of the same name runs once for each row.
class tst_PaletteFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // The named-colour table loaded in initTestCase is global state of modNamedColors, so it is
    // cleared once all tests have run.
    void cleanupTestCase() { modNamedColors::ResetNamedColors(); }
    void namesComeFromTheTable();
    void goldenFiles_data();
    void goldenFiles();
    void goldenFilesReadBack_data();
    void goldenFilesReadBack();
    void historyFileOfUnchangedListIsAsBefore();
    void secondReaderReadsTheGimpExport();
    void peerGimpPalette();
    void handWrittenAse();
    void damagedFiles_data();
    void damagedFiles();
    void hexListForms();
    void identifiers_data();
    void identifiers();
    void cleanNames_data();
    void cleanNames();
    void kindOfFile_data();
    void kindOfFile();
    void importKeepsTheNewest();
    void oversizedFileIsRefusedUnread();

private:
    // Holds colors.dat for the whole run; it is removed only when the test object is destroyed.
    QTemporaryDir tableDir;
};

void tst_PaletteFile::initTestCase() {
    QVERIFY(tableDir.isValid());
    std::string key;
    std::string table;
    // The rows cover a duplicate colour written in two letter cases, a line with a bad hex before
    // a good one, a Latin-1 byte in a name and a line without a comma; each is encoded with
    // ModEncDec::EncodeText and ended with CRLF.
    for (const char* line :
         {"Red,#FF0000", "Sky Blue,#87CEEB", "Crimson First,#DC143C", "Crimson Second,#dc143c",
          "Odd,#ZZZZZZ then #00fF00", "Caf\xe9,x #123457", "No comma #ABCDEF"})
        table += ModEncDec::EncodeText(line, key) + "\r\n";
    QFile file(tableDir.filePath("colors.dat"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(table.data(), static_cast<qint64>(table.size()));
    file.close();
    // Loads the table from the directory, not from the file path, so the file name colors.dat
    // above is the one the loader looks for.
    modNamedColors::LoadNamedColors(tableDir.path().toStdString());
}

void tst_PaletteFile::namesComeFromTheTable() {
    // namedPalette turns history entries into named colours through the loaded table.
    QCOMPARE(namedPalette(threeEntries()), kThreeColors);
    // The names the caption shows for the same colours (FindNamedColor).
    const std::vector<ColorRef> colors{0xFF,     0x000000, 0x3C14DC, 0x00FF00,
                                       0x573412, 0xEFCDAB, 0x000001};
    // Values are ColorRef integers with red in the lowest byte: 0xFF is pure red and 0x3C14DC is
    // hex DC143C, the crimson listed twice in the table.
    const Palette palette = namedPalette(colors);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // paletteHex gives "#rrggbb"; substr(1) drops the '#' before the table lookup, and an
        // empty result means the colour is not in the table, in which case the palette name must
        // be the hex form.
        const std::string line = modNamedColors::FindNamedColor(paletteHex(colors[i]).substr(1));
        const std::string expected =
            line.empty() ? paletteHex(colors[i]) : modNamedColors::NamedColorName(line);
        // The table is Latin-1; the palette holds UTF-8.
        QCOMPARE(QString::fromStdString(palette[i].name),
                 QString::fromLatin1(expected.data(), static_cast<qsizetype>(expected.size())));
    }
    // Both crimson lines hold the same hex in different letter cases; the first line in the table
    // wins.
    QCOMPARE(palette[2].name, std::string("Crimson First"));
    // 0x573412 is hex 123457, found on the Latin-1 line; the palette must hold its name re-encoded
    // as UTF-8.
    QCOMPARE(palette[4].name, std::string("Caf\xc3\xa9"));
}

void tst_PaletteFile::goldenFiles_data() {
    QTest::addColumn<PaletteFormat>("format");
    QTest::addColumn<QString>("golden");
    QTest::newRow("gimp") << PaletteFormat::Gimp << "three.gpl";
    QTest::newRow("ase") << PaletteFormat::Ase << "three.ase";
    QTest::newRow("css") << PaletteFormat::Css << "three.css";
    QTest::newRow("scss") << PaletteFormat::Scss << "three.scss";
    QTest::newRow("tailwind js") << PaletteFormat::TailwindJs << "three.tailwind.js";
    QTest::newRow("tailwind 4") << PaletteFormat::TailwindCss << "three.theme.css";
    QTest::newRow("json") << PaletteFormat::Json << "three.json";
    QTest::newRow("hex list") << PaletteFormat::HexList << "three.txt";
}

void tst_PaletteFile::goldenFiles() {
    QFETCH(PaletteFormat, format);
    QFETCH(QString, golden);
    // The name "three" is passed as the palette's title for the formats that carry one.
    const std::string bytes = formatPalette(format, namedPalette(threeEntries()), "three");
    const QByteArray written(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // With TINQUA_WRITE_GOLDEN set, the golden file is overwritten with the current output first,
    // so the comparison below then passes and the new bytes become the expectation.
    if (qEnvironmentVariableIsSet("TINQUA_WRITE_GOLDEN")) {
        QFile file(QDir(kGoldenDir).filePath(golden));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(written);
    }
    // Byte-for-byte comparison, so any change in spacing, line ends or number formatting fails.
    QCOMPARE(written, readBytes(QDir(kGoldenDir).filePath(golden)));
}

void tst_PaletteFile::goldenFilesReadBack_data() {
    QTest::addColumn<QString>("golden");
    QTest::addColumn<PaletteKind>("kind");
    QTest::addColumn<bool>("namesKept");
    QTest::newRow("gimp") << "three.gpl" << PaletteKind::Gimp << true;
    QTest::newRow("ase") << "three.ase" << PaletteKind::Ase << true;
    QTest::newRow("json") << "three.json" << PaletteKind::Json << true;
    QTest::newRow("hex list") << "three.txt" << PaletteKind::HexList << false;
}

void tst_PaletteFile::goldenFilesReadBack() {
    QFETCH(QString, golden);
    QFETCH(PaletteKind, kind);
    QFETCH(bool, namesKept);
    const QByteArray bytes = readBytes(QDir(kGoldenDir).filePath(golden));
    // The kind is detected from the file name and its bytes, and must match the row before
    // parsing.
    QCOMPARE(PaletteTransfer::kindOfFile(golden.toStdString(), view(bytes)), kind);
    const PaletteReadResult result = parsePalette(kind, view(bytes));
    QCOMPARE(result.fault, PaletteFault::None);
    QCOMPARE(result.skipped, std::size_t(0));
    if (namesKept)
        QCOMPARE(result.colors, kThreeColors);
    // The history gets its entries back, texts and colours.
    QCOMPARE(PaletteTransfer::historyEntries(result.colors, 30), threeEntries());
}

// The history format is "text,decimal ColorRef" with CRLF and a trailing blank line; 5649426 is
// 0x563412, the stored form of red 0x12, green 0x34, blue 0x56.
void tst_PaletteFile::historyFileOfUnchangedListIsAsBefore() {
    QTemporaryDir dir;
    const QString file = dir.filePath("three.tqc");
    QVERIFY(
        PaletteTransfer::exportEntries(file, PaletteFormat::HistoryFile, threeEntries(), nullptr));
    // 15453831 is 235*65536 + 206*256 + 135, i.e. blue in the high byte and red in the low byte.
    QCOMPARE(readBytes(file), QByteArray("R:255 G:0 B:0,255\r\nR:18 G:52 B:86,5649426\r\n"
                                         "R:135 G:206 B:235,15453831\r\n\r\n"));
}

void tst_PaletteFile::secondReaderReadsTheGimpExport() {
    // The program's writer and the separate reader must agree, so a change on either side to
    // spacing or to where names go shows up here.
    const std::string bytes = formatPalette(PaletteFormat::Gimp, kThreeColors, "three");
    QVERIFY(bytes.rfind("GIMP Palette\n", 0) == 0);
    QCOMPARE(independentGimpReader(bytes), std::optional<Palette>(kThreeColors));
}

void tst_PaletteFile::peerGimpPalette() {
    // The layout of GIMP's own "Named Colors" palette: names after tabs, a
    // comment line, channels padded to three places.
    const QByteArray bytes = "GIMP Palette\n"
                             "Name: Named Colors\n"
                             "Columns: 16\n"
                             "#\n"
                             "255 250 250\t\tsnow (255 250 250)\n"
                             "248 248 255\t\tghost white (248 248 255)\n"
                             "  0   0 128\t\tnavy (0 0 128)\n";
    // Names after tabs keep their inner spaces and parentheses; channels padded with leading
    // spaces still parse.
    const PaletteReadResult result = parseGimpPalette(view(bytes));
    QCOMPARE(result.fault, PaletteFault::None);
    QCOMPARE(result.colors, (Palette{{"snow (255 250 250)", makeColorRef(255, 250, 250)},
                                     {"ghost white (248 248 255)", makeColorRef(248, 248, 255)},
                                     {"navy (0 0 128)", makeColorRef(0, 0, 128)}}));
    // Windows line ends read alike.
    QByteArray crlf = bytes;
    // Turns every LF into CRLF; the reader must drop the '\r' from both header lines and names.
    crlf.replace("\n", "\r\n");
    QCOMPARE(parseGimpPalette(view(crlf)).colors, result.colors);
}

void tst_PaletteFile::handWrittenAse() {
    // Written by hand from the published layout: signature, version 1.0,
    // six blocks (big-endian); a group around an RGB global colour, a CMYK
    // spot colour, a grey and a Lab colour.
    const QByteArray bytes = QByteArray::fromHex("41534546 0001 0000 00000006"
                                                 // group start "Web"
                                                 "C001 0000000A 0004 0057 0065 0062 0000"
                                                 // "Red", RGB 1 0 0, global
                                                 "0001 0000001C 0004 0052 0065 0064 0000"
                                                 "52474220 3F800000 00000000 00000000 0000"
                                                 // "Cyan", CMYK 1 0 0 0, spot
                                                 "0001 00000022 0005 0043 0079 0061 006E 0000"
                                                 "434D594B 3F800000 00000000 00000000 00000000"
                                                 "0001"
                                                 // "Half", Gray 0.5, normal
                                                 "0001 00000016 0005 0048 0061 006C 0066 0000"
                                                 "47726179 3F000000 0002"
                                                 // "Lab", LAB 100 0 0, global
                                                 "0001 0000001C 0004 004C 0061 0062 0000"
                                                 "4C414220 42C80000 00000000 00000000 0000"
                                                 // group end
                                                 "C002 00000000");
    // Detection here goes by the bytes alone, with no file name.
    QCOMPARE(paletteKindOf(view(bytes)), PaletteKind::Ase);
    const PaletteReadResult result = parseAsePalette(view(bytes));
    QCOMPARE(result.fault, PaletteFault::None);
    // The comments above give CMYK 1 0 0 0 and grey 0.5; the reader turns them into 0 255 255 and
    // 128 128 128, so half of 255 comes out as 128.
    QCOMPARE(result.colors, (Palette{{"Red", makeColorRef(255, 0, 0)},
                                     {"Cyan", makeColorRef(0, 255, 255)},
                                     {"Half", makeColorRef(128, 128, 128)}}));
    // The Lab colour is the one not converted; it is counted in skipped instead of failing the
    // file, and the group blocks add no colour.
    QCOMPARE(result.skipped, std::size_t(1));
}

// where locates the fault: a 1-based line for GIMP and hex lists, a 1-based block for ASE, a
// 1-based entry for JSON entries, and 0 when the fault belongs to the file as a whole.
void tst_PaletteFile::damagedFiles_data() {
    QTest::addColumn<PaletteKind>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<PaletteFault>("fault");
    QTest::addColumn<int>("where");
    // An ASE signature and version 1.0 header without its block count, so each row appends its own
    // count.
    const QByteArray header = QByteArray::fromHex("41534546 0001 0000");
    const QByteArray red = QByteArray::fromHex("0001 0000001C 0004 0052 0065 0064 0000"
                                               "52474220 3F800000 00000000 00000000 0000");
    QTest::newRow("gimp: empty") << PaletteKind::Gimp << QByteArray() << PaletteFault::BadHeader
                                 << 1;
    QTest::newRow("gimp: other first line")
        << PaletteKind::Gimp << QByteArray("GIMP Palett\n1 2 3\n") << PaletteFault::BadHeader << 1;
    QTest::newRow("gimp: two channels")
        << PaletteKind::Gimp << QByteArray("GIMP Palette\n1 2 3 a\n255 0\n")
        << PaletteFault::BadLine << 3;
    QTest::newRow("gimp: word glued to a channel")
        << PaletteKind::Gimp << QByteArray("GIMP Palette\n12 34 56x\n") << PaletteFault::BadLine
        << 2;
    QTest::newRow("gimp: channel above 255")
        << PaletteKind::Gimp << QByteArray("GIMP Palette\n256 0 0\n") << PaletteFault::BadChannel
        << 2;
    QTest::newRow("gimp: negative channel")
        << PaletteKind::Gimp << QByteArray("GIMP Palette\n0 -1 0\n") << PaletteFault::BadChannel
        << 2;
    QTest::newRow("gimp: no colours")
        << PaletteKind::Gimp << QByteArray("GIMP Palette\nName: x\n#\n") << PaletteFault::NoColors
        << 0;
    QTest::newRow("ase: short") << PaletteKind::Ase << QByteArray("ASEF") << PaletteFault::BadHeader
                                << 0;
    QTest::newRow("ase: version 2")
        << PaletteKind::Ase << QByteArray::fromHex("41534546 0002 0000 00000000")
        << PaletteFault::BadHeader << 0;
    // The header counts two blocks but holds one, so the read fails at block 2.
    QTest::newRow("ase: fewer blocks than counted")
        << PaletteKind::Ase << header + QByteArray::fromHex("00000002") + red
        << PaletteFault::Truncated << 2;
    // Only 20 bytes of a block whose length field says 0x1C follow.
    QTest::newRow("ase: block longer than the file")
        << PaletteKind::Ase << header + QByteArray::fromHex("00000001") + red.left(20)
        << PaletteFault::Truncated << 1;
    // The block is 4 bytes long but its name length field asks for 0xFF characters.
    QTest::newRow("ase: name longer than its block")
        << PaletteKind::Ase << header + QByteArray::fromHex("00000001 0001 00000004 00FF 0052")
        << PaletteFault::BadBlock << 1;
    // The red channel's float is a NaN bit pattern, which fails as a bad block.
    QTest::newRow("ase: not a number")
        << PaletteKind::Ase
        << header + QByteArray::fromHex("00000001 0001 0000001C 0004 0052 0065 0064 0000"
                                        "52474220 7FC00000 00000000 00000000 0000")
        << PaletteFault::BadBlock << 1;
    QTest::newRow("ase: no colours") << PaletteKind::Ase << header + QByteArray::fromHex("00000000")
                                     << PaletteFault::NoColors << 0;
    QTest::newRow("json: object") << PaletteKind::Json << QByteArray("{\"hex\": \"#123456\"}")
                                  << PaletteFault::BadJson << 0;
    // The 20 is the length of the cut input, where the JSON parse ran out.
    QTest::newRow("json: cut short") << PaletteKind::Json << QByteArray("[{\"hex\": \"#123456\"},")
                                     << PaletteFault::BadJson << 20;
    // The first entry is fine; the bare number is entry 2.
    QTest::newRow("json: number entry")
        << PaletteKind::Json << QByteArray("[{\"hex\": \"#123456\"}, 1]")
        << PaletteFault::BadJsonEntry << 2;
    QTest::newRow("json: short hex") << PaletteKind::Json << QByteArray("[{\"hex\": \"#12\"}]")
                                     << PaletteFault::BadJsonEntry << 1;
    QTest::newRow("json: channel above 255")
        << PaletteKind::Json << QByteArray("[{\"rgb\": [1, 2, 300]}]") << PaletteFault::BadJsonEntry
        << 1;
    // A value too large for any channel is refused like one above 255, not clamped.
    QTest::newRow("json: huge channel")
        << PaletteKind::Json << QByteArray("[{\"rgb\": [1e300, 2, 3]}]")
        << PaletteFault::BadJsonEntry << 1;
    QTest::newRow("json: fractional channel")
        << PaletteKind::Json << QByteArray("[{\"rgb\": [1, 2.5, 3]}]") << PaletteFault::BadJsonEntry
        << 1;
    QTest::newRow("json: empty list")
        << PaletteKind::Json << QByteArray("[]") << PaletteFault::NoColors << 0;
    QTest::newRow("hex list: a word")
        << PaletteKind::HexList << QByteArray("#123456\nzzzzzz\n") << PaletteFault::BadLine << 2;
    QTest::newRow("hex list: five digits")
        << PaletteKind::HexList << QByteArray("#12345\n") << PaletteFault::BadLine << 1;
    QTest::newRow("hex list: only comments")
        << PaletteKind::HexList << QByteArray("; Paint.NET\n// none\n\n") << PaletteFault::NoColors
        << 0;
}

// Runs once for each row of damagedFiles_data.
void tst_PaletteFile::damagedFiles() {
    QFETCH(PaletteKind, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(PaletteFault, fault);
    QFETCH(int, where);
    const PaletteReadResult result = parsePalette(kind, view(bytes));
    QCOMPARE(result.fault, fault);
    // where is compared as size_t; the row stores it as int.
    QCOMPARE(result.where, static_cast<std::size_t>(where));
    // A fault returns no colours at all, even when earlier lines or entries were good.
    QVERIFY(result.colors.empty());
}

// Covers a Paint.NET style line with a leading alpha byte, text after a colour, leading spaces,
// three-digit shorthand and both comment styles.
void tst_PaletteFile::hexListForms() {
    const QByteArray bytes = "; paint.net palette\r\n"
                             "FFFF0000\r\n"
                             "#123456 a name after it\n"
                             "  abcdef\n"
                             "#fa0\n"
                             "// comment\n";
    const PaletteReadResult result = parseHexList(view(bytes));
    QCOMPARE(result.fault, PaletteFault::None);
    // Hex-list colours get their lowercase hex as name; "FFFF0000" drops the leading FF, "#fa0"
    // doubles each digit to ffaa00, and the trailing text is not kept as a name.
    QCOMPARE(result.colors, (Palette{{"#ff0000", makeColorRef(255, 0, 0)},
                                     {"#123456", makeColorRef(0x12, 0x34, 0x56)},
                                     {"#abcdef", makeColorRef(0xab, 0xcd, 0xef)},
                                     {"#ffaa00", makeColorRef(0xff, 0xaa, 0)}}));
}

// Identifiers are lowercase, spaces become hyphens and '#' is dropped.
void tst_PaletteFile::identifiers_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("identifiers");
    QTest::newRow("table, hex and blank")
        << QStringList{"Red", "#123456", "Sky Blue"} << QStringList{"red", "123456", "sky-blue"};
    QTest::newRow("same name twice")
        << QStringList{"Red", "red", "RED"} << QStringList{"red", "red-2", "red-3"};
    // The third "a" cannot take "a-2" because an earlier name already produced it, so it moves on
    // to "a-3".
    QTest::newRow("taken suffix") << QStringList{"a", "a-2", "a"} << QStringList{"a", "a-2", "a-3"};
    // Names with no ASCII letters or digits left fall back to "color", numbered like any other
    // repeat.
    QTest::newRow("nothing usable")
        << QStringList{"", "***", "\u00e4"} << QStringList{"color", "color-2", "color-3"};
    // Each run of spaces, hyphens, underscores or punctuation becomes one hyphen, and runs at
    // either end are dropped.
    QTest::newRow("runs of others")
        << QStringList{"  Deep -- Sky__Blue!  "} << QStringList{"deep-sky-blue"};
}

// Colours are all 0 here; only the names matter to paletteIdentifiers.
void tst_PaletteFile::identifiers() {
    QFETCH(QStringList, names);
    QFETCH(QStringList, identifiers);
    Palette palette;
    for (const QString& name : names)
        palette.push_back({name.toStdString(), 0});
    QStringList made;
    // Identifiers come back in palette order, one for each colour.
    for (const std::string& identifier : paletteIdentifiers(palette))
        made << QString::fromStdString(identifier);
    QCOMPARE(made, identifiers);
}

void tst_PaletteFile::cleanNames_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("clean");
    QTest::newRow("plain") << QByteArray("Sky Blue") << QByteArray("Sky Blue");
    // Leading and trailing whitespace, line ends included, is trimmed, and the inner tab becomes a
    // space.
    QTest::newRow("tab and line end") << QByteArray(" a\tb\r\n") << QByteArray("a b");
    // Each invalid byte becomes U+FFFD, which is EF BF BD in UTF-8.
    QTest::newRow("bad byte") << QByteArray("a\xff") << QByteArray("a\xef\xbf\xbd");
    QTest::newRow("overlong slash")
        << QByteArray("\xc0\xaf") << QByteArray("\xef\xbf\xbd\xef\xbf\xbd");
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80")
                               << QByteArray("\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd");
    QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x8e\xa8") << QByteArray("\xf0\x9f\x8e\xa8");
    // Byte order marks are removed wherever they occur, not only at the start.
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf"
                                                   "a\xef\xbb\xbf"
                                                   "b")
                                     << QByteArray("ab");
    // Names are cut to 255 bytes.
    QTest::newRow("too long") << QByteArray(300, 'x') << QByteArray(255, 'x');
}

void tst_PaletteFile::cleanNames() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, clean);
    // Runs once for each row of cleanNames_data.
    QCOMPARE(QByteArray::fromStdString(cleanPaletteName(view(name))), clean);
    // ASE keeps names as UTF-16: there and back changes nothing.
    const std::string cleaned = cleanPaletteName(view(name));
    // The round trip must be exact, so cleaning must never leave text that UTF-16 cannot hold.
    QCOMPARE(utf8FromUtf16(utf16FromUtf8(cleaned)), cleaned);
}

// kindOfFile returns no kind for files it does not treat as palettes.
void tst_PaletteFile::kindOfFile_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::optional<PaletteKind>>("kind");
    using Kind = std::optional<PaletteKind>;
    // The .tqc name wins over a GIMP signature: the history format is never read as a palette.
    QTest::newRow("history file") << "a.tqc" << QByteArray("GIMP Palette\n") << Kind();
    // Extensions match without regard to case, and by-name rows ignore content, even empty ASE
    // bytes.
    QTest::newRow("gimp by name") << "a.GPL" << QByteArray("x") << Kind(PaletteKind::Gimp);
    QTest::newRow("ase by name") << "a.ase" << QByteArray() << Kind(PaletteKind::Ase);
    QTest::newRow("json by name") << "a.json" << QByteArray("x") << Kind(PaletteKind::Json);
    QTest::newRow("hex list by name")
        << "a.txt" << QByteArray("#123456") << Kind(PaletteKind::HexList);
    // An unknown extension such as .pal falls back to the signature.
    QTest::newRow("gimp by signature")
        << "a.pal" << QByteArray("GIMP Palette\n") << Kind(PaletteKind::Gimp);
    QTest::newRow("ase by signature") << "a" << QByteArray("ASEF") << Kind(PaletteKind::Ase);
    // A GIMP signature after a byte order mark beats the .txt name that would otherwise mean a hex
    // list.
    QTest::newRow("gimp in a .txt")
        << "a.txt" << QByteArray("\xef\xbb\xbfGIMP Palette\n") << Kind(PaletteKind::Gimp);
    QTest::newRow("anything else") << "a.dat" << QByteArray("R:1 G:2 B:3,197121\r\n") << Kind();
}

void tst_PaletteFile::kindOfFile() {
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(std::optional<PaletteKind>, kind);
    QCOMPARE(PaletteTransfer::kindOfFile(fileName.toStdString(), view(bytes)), kind);
}

void tst_PaletteFile::importKeepsTheNewest() {
    Palette palette;
    for (int i = 0; i < 40; ++i)
        palette.push_back({"", makeColorRef(i, 0, 0)});
    // With 40 colours and a limit of 30, the first 10 are dropped and the last 30 kept in order.
    const HistoryEntries entries = PaletteTransfer::historyEntries(palette, 30);
    QCOMPARE(entries.size(), std::size_t(30));
    // Index 0 is palette colour 10; with red in the low byte its ColorRef is 10, and the text
    // comes from the channels because the names are empty.
    QCOMPARE(entries[0], (HistoryEntry{"R:10 G:0 B:0", 10}));
    QCOMPARE(entries[29], (HistoryEntry{"R:39 G:0 B:0", 39}));
}

void tst_PaletteFile::oversizedFileIsRefusedUnread() {
    QTemporaryDir dir;
    QFile file(dir.filePath("huge.gpl"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Sparse: the size is there at once, the bytes are never read.
    QVERIFY(file.resize(100 * 1024 * 1024));
    file.close();
    std::string bytes;
    // The size is checked before reading, so the output string stays empty.
    QCOMPARE(readFileBytes(file.fileName().toStdString(), bytes), PaletteFault::TooLarge);
    QVERIFY(bytes.empty());
    // A missing file is Unreadable, a fault distinct from TooLarge.
    QCOMPARE(readFileBytes(dir.filePath("missing.gpl").toStdString(), bytes),
             PaletteFault::Unreadable);
}

QTEST_GUILESS_MAIN(tst_PaletteFile)
#include "tst_PaletteFile.moc"
