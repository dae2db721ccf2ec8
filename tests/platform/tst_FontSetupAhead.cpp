// The launcher's variables that the window system libraries take out of the
// environment at start-up are kept, with their values, at the end of it while
// the font configuration is read alongside; variables that are not set stay so.
#include "platform/FontSetupAhead.h"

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

} // namespace

class tst_FontSetupAhead : public QObject {
    Q_OBJECT
private slots:
    void launchVariablesComeLast_data();
    void launchVariablesComeLast();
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

QTEST_GUILESS_MAIN(tst_FontSetupAhead)
#include "tst_FontSetupAhead.moc"
