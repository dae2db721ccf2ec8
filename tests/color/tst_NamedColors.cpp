// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The named colour table: the line code, loading colors.dat and lookups.
#include "color/ModEncDec.h"
#include "color/Rounding.h"
#include "color/modNamedColors.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <initializer_list>
#include <string>

using namespace tinqua;

// Tests for ModEncDec's line code and for the modNamedColors table. The table is global state, so
// init clears it before every test function and no test sees a table that another one loaded.
class tst_NamedColors : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanupTestCase();

    void keyNumber_data();
    void keyNumber();
    void decodeText_data();
    void decodeText();
    void emptyKeyBecomesDefaultForCaller();
    void encodeRejectsCodesBeyondThreeDigits();
    void roundTripEveryByteAndLength();
    void roundTripNamedColorList();
    void stripBlanks();

    void loadNamedColors_data();
    void loadNamedColors();
    void failedLoadKeepsTable();
    void loadFromAnyFolderName();
    void findNamedColor_data();
    void findNamedColor();
    void findWithoutTableIsEmpty();
    void namedColorName_data();
    void namedColorName();
    void generatedColorsDatLoads();
    void committedColorsDatIsTheEncodedList();
};

namespace {

// Encodes under the default key. The key string passed in is empty, and EncodeText replaces it
// with ModEncDec::kDefaultKey, as emptyKeyBecomesDefaultForCaller checks.
std::string encode(std::string_view plain) {
    std::string key;
    return ModEncDec::EncodeText(plain, key);
}

// The length is passed explicitly so that bytes after an embedded NUL are kept, which the round
// trip over every byte value needs for code 0.
QByteArray bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::string text(const QByteArray& bytes) {
    return bytes.toStdString();
}

// Goes through unsigned char so that codes 128 to 255 give the same byte whether plain char is
// signed or not.
char byteOf(int code) {
    return static_cast<char>(static_cast<unsigned char>(code));
}

// Builds an encoded line one stored byte at a time, so that rows can give values such as 130 and
// 105 directly.
QByteArray codes(std::initializer_list<int> values) {
    QByteArray result;
    for (int value : values)
        result.append(byteOf(value));
    return result;
}

// The number the default key yields. decodeText_data checks that it lies in 50..305 before it
// derives codes from it.
const std::int64_t kDefaultKeyNumber = ModEncDec::KeyNumber(ModEncDec::kDefaultKey);

// qFatal ends the whole test run rather than the current test, so a test never goes on to read a
// partly written file.
QByteArray writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return content;
}

// Dereferences NamedColors() without a check, so callers must first verify that a table exists, as
// loadNamedColors does.
QList<QByteArray> tableContents() {
    QList<QByteArray> result;
    for (const std::string& line : *modNamedColors::NamedColors())
        result.append(bytes(line));
    return result;
}

// Reads the plain list under TINQUA_SOURCE_DIR and splits it on LF. Empty pieces are dropped,
// including the one after a final newline. An unreadable list stops the run.
QList<QByteArray> namedColorList() {
    QFile list(qEnvironmentVariable("TINQUA_SOURCE_DIR") + "/data/named_colors.txt");
    if (!list.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(list.fileName()));
    QList<QByteArray> lines;
    for (const QByteArray& line : list.readAll().split('\n')) {
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

} // namespace

// Runs before each test function, so every test starts with no table loaded.
void tst_NamedColors::init() {
    modNamedColors::ResetNamedColors();
}

void tst_NamedColors::cleanupTestCase() {
    modNamedColors::ResetNamedColors();
}

// Each row gives a key and the number KeyNumber must return. The row names record which way each
// character moved the running number.
void tst_NamedColors::keyNumber_data() {
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<qint64>("expected");
    // Worked by hand through the four tests.
    QTest::newRow("one letter") << QByteArray("b") << qint64(98);
    QTest::newRow("falling: subtract once, then too small") << QByteArray("ba") << qint64(1);
    QTest::newRow("rising: add twice") << QByteArray("az") << qint64(341);
    QTest::newRow("repeat: subtract twice, add twice") << QByteArray("azz") << qint64(341);
    QTest::newRow("repeat from zero: add once") << QByteArray("zz") << qint64(122);
    QTest::newRow("rise below the key number: add once") << QByteArray("axyz") << qint64(580);
    QTest::newRow("long rise") << QByteArray("abcdefg") << qint64(798);
}

void tst_NamedColors::keyNumber() {
    QFETCH(QByteArray, key);
    QFETCH(qint64, expected);
    QCOMPARE(ModEncDec::KeyNumber(text(key)), expected);
}

void tst_NamedColors::decodeText_data() {
    QTest::addColumn<QByteArray>("encoded");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("expected");

    // Keeps 305 - K within 0..255 so that code305 below is a valid byte. The same bound makes 999
    // - K exceed 255 (at least 694) and 100 - K fall below 0 in the later rows.
    QVERIFY(kDefaultKeyNumber >= 50 && kDefaultKeyNumber <= 305);
    // The plain byte whose encoded digits are 305, since the decoded code is the three-digit group
    // minus K.
    const int code305 = static_cast<int>(305 - kDefaultKeyNumber);
    // Digits 305 -> pieces 30 and 5 -> characters 130 and 105.
    QTest::newRow("305 example") << codes({130, 105}) << QByteArray()
                                 << QByteArray(1, byteOf(code305));
    // Digits 305306 -> 30 53 06; the last pair comes back as "6" and the
    // grouping restores its zero: 305 and 3_6 -> 306.
    QTest::newRow("last pair lost its zero")
        << codes({130, 153, 106}) << QByteArray() << codes({code305, code305 + 1});
    QTest::newRow("empty line") << QByteArray() << QByteArray() << QByteArray();

    const QByteArray red = bytes(encode("Red,#FF0000"));
    QByteArray lowInMiddle = red;
    // Byte 99 lies below the stored range that starts at 100, so the whole line decodes to empty,
    // not to a partial result.
    lowInMiddle[2] = byteOf(99);
    QTest::newRow("character below 100 before the last")
        << lowInMiddle << QByteArray() << QByteArray();
    QByteArray lowAtEnd = red;
    // The last character may carry a single digit, yet a final byte below 100 is still refused.
    lowAtEnd[lowAtEnd.size() - 1] = byteOf(95);
    QTest::newRow("character below 100 at the end") << lowAtEnd << QByteArray() << QByteArray();
    // Two encoded lines joined by a lone LF also decode to empty as a whole.
    QTest::newRow("line break inside") << red + "\n" + red << QByteArray() << QByteArray();

    // One stored character yields only two digits or one, too few for a three-digit group, so both
    // rows decode to empty.
    QTest::newRow("two digits only") << QByteArray(1, byteOf(130)) << QByteArray() << QByteArray();
    QTest::newRow("one digit only") << QByteArray(1, byteOf(105)) << QByteArray() << QByteArray();
    // 999 - K is far above 255; 100 - K is below 0.
    QTest::newRow("code above 255") << codes({199, 109}) << QByteArray() << QByteArray();
    QTest::newRow("code below 0") << codes({110, 100}) << QByteArray() << QByteArray();

    // Under a key other than the default the bytes differ. Decoding them with the empty key, which
    // becomes the default, gives empty.
    std::string otherKey = "Blue";
    const QByteArray underOtherKey = bytes(ModEncDec::EncodeText("Navy,#000080", otherKey));
    QTest::newRow("own key") << underOtherKey << QByteArray("Blue") << QByteArray("Navy,#000080");
    QTest::newRow("wrong key") << underOtherKey << QByteArray() << QByteArray();
}

void tst_NamedColors::decodeText() {
    QFETCH(QByteArray, encoded);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, expected);

    std::string keyText = text(key);
    QCOMPARE(bytes(ModEncDec::DecodeText(text(encoded), keyText)), expected);
}

// The key is taken by reference. An empty key is replaced by kDefaultKey for the caller, on decode
// as on encode and even for empty text, while a non-empty key comes back untouched.
void tst_NamedColors::emptyKeyBecomesDefaultForCaller() {
    std::string key;
    ModEncDec::DecodeText("", key);
    QCOMPARE(key, std::string(ModEncDec::kDefaultKey));

    key.clear();
    ModEncDec::EncodeText("x", key);
    QCOMPARE(key, std::string(ModEncDec::kDefaultKey));

    key = "Blue";
    ModEncDec::DecodeText("", key);
    QCOMPARE(key, std::string("Blue"));
}

void tst_NamedColors::encodeRejectsCodesBeyondThreeDigits() {
    std::string key = "abcdefg"; // key number 798: codes above 201 need four digits
    // With K = 798, 'a' (97) becomes 895, but 0xFF (255) would become 1053, which needs four
    // digits, so EncodeText throws OverflowError.
    QVERIFY_THROWS_EXCEPTION(OverflowError, ModEncDec::EncodeText("a\xff", key));
    // 0xC9 is 201, and 201 + 798 = 999, the largest code that still fits, so it survives the round
    // trip.
    QCOMPARE(ModEncDec::DecodeText(ModEncDec::EncodeText("\xc9", key), key), std::string("\xc9"));
}

void tst_NamedColors::roundTripEveryByteAndLength() {
    // Lengths 1..6 give odd and even digit counts, and every byte value ends
    // a line once, so the last pair takes every form.
    for (int code = 0; code < 256; ++code) {
        for (int length = 1; length <= 6; ++length) {
            std::string plain;
            for (int i = 0; i < length; ++i)
                plain.push_back(byteOf((code + 37 * i) % 256));
            std::string key;
            const std::string encoded = ModEncDec::EncodeText(plain, key);
            for (char c : encoded) {
                const int stored = static_cast<unsigned char>(c);
                // Each stored byte holds one pair of digits offset by 100, so it must fall within
                // 100..199.
                QVERIFY(stored >= 100 && stored <= 199);
            }
            // QFAIL names the failing code and length, which a bare comparison inside two loops
            // would not.
            if (ModEncDec::DecodeText(encoded, key) != plain)
                QFAIL(qPrintable(QString("code %1 length %2").arg(code).arg(length)));
        }
    }
}

void tst_NamedColors::roundTripNamedColorList() {
    const QList<QByteArray> lines = namedColorList();
    QVERIFY(!lines.isEmpty());
    for (const QByteArray& line : lines) {
        std::string key;
        // Every line of the real list must survive encoding and decoding under the default key.
        const std::string encoded = ModEncDec::EncodeText(text(line), key);
        QCOMPARE(bytes(ModEncDec::DecodeText(encoded, key)), line);
    }
}

void tst_NamedColors::stripBlanks() {
    // Only spaces are removed, inside the text as well as at the ends. A minus sign and a tab
    // stay, and text made only of spaces gives empty.
    QCOMPARE(ModEncDec::StripBlanks(" 1 2  3 "), std::string("123"));
    QCOMPARE(ModEncDec::StripBlanks("-5"), std::string("-5"));
    QCOMPARE(ModEncDec::StripBlanks("   "), std::string());
    QCOMPARE(ModEncDec::StripBlanks("a\tb"), std::string("a\tb"));
}

void tst_NamedColors::loadNamedColors_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<QByteArray>>("expected");

    const QByteArray red = bytes(encode("Red,#FF0000"));
    const QByteArray blue = bytes(encode("Blue,#0000FF"));
    // Only the CR LF pair splits colors.dat into lines.
    QTest::newRow("CR LF separates")
        << red + "\r\n" + blue << QList<QByteArray>{"Red,#FF0000", "Blue,#0000FF"};
    // The joined text has a code below 100 in the middle and cannot be decoded.
    QTest::newRow("lone LF does not") << red + "\n" + blue << QList<QByteArray>{""};
    QTest::newRow("lone CR does not") << red + "\r" + blue << QList<QByteArray>{""};
    QTest::newRow("trailing CR LF gives an empty last entry")
        << red + "\r\n"
        << QList<QByteArray>{"Red,#FF0000", ""};
    // An empty file still gives a table, with no entries, unlike a missing file.
    QTest::newRow("empty file gives an empty table") << QByteArray() << QList<QByteArray>{};
    // Each side of a bare CR LF counts as a line, so the table holds two empty entries.
    QTest::newRow("bare CR LF") << QByteArray("\r\n") << QList<QByteArray>{"", ""};
    // A line that fails to decode keeps its place as an empty entry, so the lines after it keep
    // their positions.
    QTest::newRow("undecodable line stays as empty entry")
        << red + "\r\n" + "not encoded" + "\r\n" + blue
        << QList<QByteArray>{"Red,#FF0000", "", "Blue,#0000FF"};
}

void tst_NamedColors::loadNamedColors() {
    QFETCH(QByteArray, content);
    QFETCH(QList<QByteArray>, expected);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    writeFile(folder.filePath("colors.dat"), content);
    // The folder is given both with and without a trailing slash, and both forms must find
    // colors.dat.
    for (const QString& programFolder : {folder.path(), folder.path() + "/"}) {
        // Reset on each pass, so the second pass proves its own load instead of inheriting the
        // first pass's table.
        modNamedColors::ResetNamedColors();
        modNamedColors::LoadNamedColors(programFolder.toStdString());
        // Checked before tableContents, which dereferences the table.
        QVERIFY(modNamedColors::NamedColors() != nullptr);
        QCOMPARE(tableContents(), expected);
    }
}

void tst_NamedColors::failedLoadKeepsTable() {
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    // A folder without colors.dat leaves the table null, and a lookup then gives empty.
    modNamedColors::LoadNamedColors(empty.path().toStdString());
    QVERIFY2(modNamedColors::NamedColors() == nullptr, "missing file");
    QCOMPARE(modNamedColors::FindNamedColor("ff0000"), std::string());

    QTemporaryDir unreadable;
    // A directory named colors.dat exists at the file's path but cannot be read as a file.
    QVERIFY(QDir(unreadable.path()).mkdir("colors.dat"));
    modNamedColors::LoadNamedColors(unreadable.path().toStdString());
    QVERIFY2(modNamedColors::NamedColors() == nullptr, "folder in place of the file");

    QTemporaryDir huge;
    {
        QFile file(huge.filePath("colors.dat"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The resize makes the file one byte larger than kMaxFileSize, so only its size can be the
        // reason it is rejected.
        QVERIFY(file.resize(static_cast<qint64>(modNamedColors::kMaxFileSize) + 1));
    }
    modNamedColors::LoadNamedColors(huge.path().toStdString());
    QVERIFY2(modNamedColors::NamedColors() == nullptr, "oversized file");

    // A later failure leaves a loaded table as it was.
    QTemporaryDir good;
    writeFile(good.filePath("colors.dat"), bytes(encode("Red,#FF0000")));
    modNamedColors::LoadNamedColors(good.path().toStdString());
    // A failed load from the empty folder after a good load must neither clear nor replace the
    // table.
    modNamedColors::LoadNamedColors(empty.path().toStdString());
    QVERIFY(modNamedColors::NamedColors() != nullptr);
    QCOMPARE(tableContents(), QList<QByteArray>{"Red,#FF0000"});
}

// A folder named outside the ANSI code page (Windows' narrow file names).
void tst_NamedColors::loadFromAnyFolderName() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder =
        root.path() + QString::fromUtf8("/J\u00f6s\u00e9/\u00dcn\u00efcode tinqua \u03a9");
    QVERIFY(QDir().mkpath(folder));
    writeFile(folder + "/colors.dat", bytes(encode("Red,#FF0000")));
    modNamedColors::ResetNamedColors();
    // The path is built from UTF-16, so the accented and Greek characters reach the loader as a
    // std::filesystem::path without a narrow conversion.
    modNamedColors::LoadNamedColors(std::filesystem::path(folder.toStdU16String()));
    QVERIFY(modNamedColors::NamedColors() != nullptr);
    QCOMPARE(tableContents(), QList<QByteArray>{"Red,#FF0000"});
}

void tst_NamedColors::findNamedColor_data() {
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("upper case in the table") << QByteArray("ff0000") << QByteArray("Red,#FF0000");
    // Case is ignored on both sides of the comparison.
    QTest::newRow("upper case lookup") << QByteArray("FF0000") << QByteArray("Red,#FF0000");
    // Lime and Green (X11) share 00FF00, and the earlier line in the file wins.
    QTest::newRow("first match wins") << QByteArray("00ff00") << QByteArray("Lime,#00ff00");
    // The hex is matched after a '#' anywhere in the line, not only after the comma.
    QTest::newRow("hash anywhere in the line")
        << QByteArray("123456") << QByteArray("Odd one, see #123456 here");
    // The first line has no '#' and the second is empty, so an empty hex lands on Red, the first
    // line with a hash.
    QTest::newRow("empty hex matches first line with a hash")
        << QByteArray() << QByteArray("Red,#FF0000");
    // abcdef appears only without a '#' in front of it, so there is no match.
    QTest::newRow("digits without hash do not match") << QByteArray("abcdef") << QByteArray();
    QTest::newRow("no such color") << QByteArray("0000ff") << QByteArray();
}

void tst_NamedColors::findNamedColor() {
    QFETCH(QByteArray, hex);
    QFETCH(QByteArray, expected);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QByteArray content;
    // Each line is encoded separately and ended with CR LF, so the table also gets a trailing
    // empty entry that no lookup may match.
    for (const char* line : {"No color here abcdef", "", "Red,#FF0000", "Lime,#00ff00",
                             "Green (X11),#00FF00", "Odd one, see #123456 here"})
        content += bytes(encode(line)) + "\r\n";
    writeFile(folder.filePath("colors.dat"), content);
    // No reset is needed here, because init has already cleared the table.
    modNamedColors::LoadNamedColors(folder.path().toStdString());

    QCOMPARE(bytes(modNamedColors::FindNamedColor(text(hex))), expected);
}

void tst_NamedColors::findWithoutTableIsEmpty() {
    // Runs right after init, so no table is loaded and both lookups must give empty.
    QCOMPARE(modNamedColors::FindNamedColor("ff0000"), std::string());
    QCOMPARE(modNamedColors::FindNamedColor(""), std::string());
}

void tst_NamedColors::namedColorName_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("name before comma") << QByteArray("Red,#FF0000") << QByteArray("Red");
    // Only the first comma ends the name.
    QTest::newRow("first comma only") << QByteArray("A, B,#010203") << QByteArray("A");
    QTest::newRow("no comma: whole line")
        << QByteArray("Plain #010203") << QByteArray("Plain #010203");
    // A leading comma gives an empty name, not the whole line.
    QTest::newRow("leading comma") << QByteArray(",#010203") << QByteArray();
}

void tst_NamedColors::namedColorName() {
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, name);
    QCOMPARE(bytes(modNamedColors::NamedColorName(text(line))), name);
}

void tst_NamedColors::generatedColorsDatLoads() {
    // The colors.dat the build copies beside the executable.
    const QString programFolder = qEnvironmentVariable("TINQUA_BINARY_DIR");
    QVERIFY(QFile::exists(programFolder + "/colors.dat"));
    modNamedColors::LoadNamedColors(programFolder.toStdString());
    QVERIFY(modNamedColors::NamedColors() != nullptr);
    // The generated file must decode to exactly the lines of the plain list, in order and with no
    // trailing empty entry.
    QCOMPARE(tableContents(), namedColorList());

    // FindNamedColor's result feeds NamedColorName, for lower-case and upper-case hex alike.
    const std::string red = modNamedColors::FindNamedColor("ff0000");
    QCOMPARE(modNamedColors::NamedColorName(red), std::string("Red"));
    QCOMPARE(modNamedColors::NamedColorName(modNamedColors::FindNamedColor("F0F8FF")),
             std::string("AliceBlue"));
}

// data/colors.dat is committed, written by encode_colors
// (scripts/draw-data-files.sh): it must be the encoding of the list as it is now.
void tst_NamedColors::committedColorsDatIsTheEncodedList() {
    QFile committed(qEnvironmentVariable("TINQUA_SOURCE_DIR") + "/data/colors.dat");
    QVERIFY(committed.open(QIODevice::ReadOnly));
    QList<QByteArray> encoded;
    for (const QByteArray& line : namedColorList())
        encoded.append(bytes(encode(text(line))));
    // Joined with CR LF and nothing after the last line, the layout that loads without a trailing
    // empty entry.
    QCOMPARE(committed.readAll(), encoded.join("\r\n"));
}

QTEST_APPLESS_MAIN(tst_NamedColors)
#include "tst_NamedColors.moc"
