// The launcher's variables that the window system libraries take out of the
// environment at start-up are kept, with their values, at the end of it while
// the font configuration is read alongside; variables that are not set stay so.
// A family found ahead for a name draws exactly what the name draws.
#include "platform/FontSetupAhead.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <string>

extern char** environ;

using tinqua::platform::FontSetupAhead;

namespace {

// The entry of the environment, "NAME=value", that comes last.
std::string lastEntry() {
    char** entry = environ;
    while (entry[0] && entry[1])
        ++entry;
    return entry[0] ? entry[0] : "";
}

QImage drawn(const QString& family) {
    QFont font(family);
    font.setPixelSize(11);
    QImage image(80, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(2, 15, QString::fromUtf8("\u00b0 % Ag9"));
    painter.end();
    return image;
}

} // namespace

class tst_FontSetupAhead : public QObject {
    Q_OBJECT
private slots:
    void launchVariablesComeLast_data();
    void launchVariablesComeLast();
    void resolvedFamilyDrawsTheSame_data();
    void resolvedFamilyDrawsTheSame();
};

void tst_FontSetupAhead::launchVariablesComeLast_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(FontSetupAhead::kTakenAtStart.size()); ++i)
        QTest::newRow(FontSetupAhead::kTakenAtStart[std::size_t(i)]) << i;
}

void tst_FontSetupAhead::launchVariablesComeLast() {
    QFETCH(int, index);
    for (const char* name : FontSetupAhead::kTakenAtStart)
        ::unsetenv(name);
    const char* name = FontSetupAhead::kTakenAtStart[std::size_t(index)];
    // The launcher's variable first, then one that comes after it.
    ::setenv(name, "launcher-id_TIME42", 1);
    ::unsetenv("TINQUA_TEST_LATER");
    ::setenv("TINQUA_TEST_LATER", "1", 1);
    QCOMPARE(lastEntry(), std::string("TINQUA_TEST_LATER=1"));

    FontSetupAhead fontSetup;
    QCOMPARE(lastEntry(), std::string(name) + "=launcher-id_TIME42");
    fontSetup.wait();
    for (const char* other : FontSetupAhead::kTakenAtStart)
        if (std::strcmp(other, name) != 0)
            QVERIFY2(!std::getenv(other), other);
    ::unsetenv(name);
}

void tst_FontSetupAhead::resolvedFamilyDrawsTheSame_data() {
    QTest::addColumn<QString>("family");
    // Aliases of installed families, generic names, an installed family, one
    // that the test's font configuration substitutes, and a name no font has.
    for (const char* family : {"Arial", "Helvetica", "Times New Roman", "Courier New", "sans-serif",
                               "monospace", "DejaVu Sans", "DejaVu Serif", "No Such Family 7f3e"})
        QTest::newRow(family) << QString::fromLatin1(family);
}

void tst_FontSetupAhead::resolvedFamilyDrawsTheSame() {
    QFETCH(QString, family);
    FontSetupAhead fontSetup(family.toStdString());
    fontSetup.wait();
    const QString resolved = QString::fromStdString(fontSetup.resolvedFamily());
    QVERIFY(!resolved.isEmpty());
    QCOMPARE(QFontInfo(QFont(resolved)).family(), QFontInfo(QFont(family)).family());
    QCOMPARE(drawn(resolved), drawn(family));
}

QTEST_MAIN(tst_FontSetupAhead)
#include "tst_FontSetupAhead.moc"
