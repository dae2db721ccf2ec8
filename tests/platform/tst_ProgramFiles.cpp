// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// Where the program finds colors.dat and keeps its automatic history, for a
// build tree or portable copy and for an installation under a prefix.
#include "platform/ProgramFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace tinqua::platform;

namespace {
// A prefix with bin/ and, as asked, colors.dat beside the executable and in share/tinqua.
struct Layout {
    // Declared before bin and data because members are initialised in declaration order, and both
    // paths are built from root.path(). The whole tree is removed when the Layout is destroyed.
    QTemporaryDir root;
    QString bin;
    QString data;

    // The data path is always computed as root/share/tinqua, even when installed is false and the
    // folder is never created.
    Layout(bool besideProgram, bool installed)
        : bin(root.path() + "/bin"), data(root.path() + "/share/tinqua") {
        QDir().mkpath(bin);
        if (besideProgram)
            touch(bin + "/colors.dat");
        if (installed) {
            QDir().mkpath(data);
            touch(data + "/colors.dat");
        }
    }
    // Writes a single byte so the file exists and is not empty. A failed open is not reported.
    static void touch(const QString& path) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("x");
    }
};
} // namespace

class tst_ProgramFiles : public QObject {
    Q_OBJECT
private slots:
    void folders_data();
    void folders();
    void readOnlyProgramFolderUsesUserFolder();
    void userDataFolderFollowsXdgDataHome();
};

// colorsFromData true means namedColorsFolder answers share/tinqua rather than bin.
// historyInProgramFolder true means the automatic history stays in bin rather than going to the
// user folder.
void tst_ProgramFiles::folders_data() {
    QTest::addColumn<bool>("besideProgram");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("colorsFromData");
    QTest::addColumn<bool>("historyInProgramFolder");
    QTest::newRow("build tree or portable copy") << true << false << false << true;
    QTest::newRow("installed") << false << true << true << false;
    // A colors.dat beside the executable wins; the history still goes to the user.
    QTest::newRow("installed with its own colors.dat") << true << true << false << false;
    // With no colors.dat anywhere, the answers are the same as for a portable copy: colours and
    // history both from bin.
    QTest::newRow("no colors.dat anywhere") << false << false << false << true;
}

void tst_ProgramFiles::folders() {
    QFETCH(bool, besideProgram);
    QFETCH(bool, installed);
    QFETCH(bool, colorsFromData);
    QFETCH(bool, historyInProgramFolder);
    const Layout layout(besideProgram, installed);
    // installedDataFolder is derived from the bin path alone, so it equals root/share/tinqua in
    // every row, whether or not that folder exists.
    QCOMPARE(installedDataFolder(layout.bin), layout.data);
    QCOMPARE(isInstalled(layout.bin), installed);
    QCOMPARE(namedColorsFolder(layout.bin), colorsFromData ? layout.data : layout.bin);
    const QString user = layout.root.path() + "/user";
    // The user folder is never created; only the path that is returned is compared.
    QCOMPARE(automaticHistoryFolder(layout.bin, user), historyInProgramFolder ? layout.bin : user);
}

void tst_ProgramFiles::readOnlyProgramFolderUsesUserFolder() {
    // Permission bits do not stop root from writing, so bin would never look read-only and the
    // first comparison could not hold.
    if (geteuid() == 0)
        QSKIP("root may write every folder");
    const Layout layout(true, false);
    // bin keeps only owner read and execute, so even a portable layout sends the history to the
    // user folder.
    QVERIFY(QFile::setPermissions(layout.bin, QFile::ReadOwner | QFile::ExeOwner));
    const QString user = layout.root.path() + "/user";
    QCOMPARE(automaticHistoryFolder(layout.bin, user), user);
    // Restoring write shows the answer depends on writability alone. It also lets QTemporaryDir
    // delete bin's contents afterwards.
    QVERIFY(
        QFile::setPermissions(layout.bin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(automaticHistoryFolder(layout.bin, user), layout.bin);
}

void tst_ProgramFiles::userDataFolderFollowsXdgDataHome() {
    QTemporaryDir home;
    // With XDG_DATA_HOME set, the user data folder is Kelvo/Tinqua under it. Once unset, the
    // folder falls back to ~/.local/share.
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    QCOMPARE(userDataFolder(), home.path() + "/Kelvo/Tinqua");
    // Unsetting also keeps later code from pointing at this temporary folder, which is deleted
    // when the function returns.
    qunsetenv("XDG_DATA_HOME");
    QCOMPARE(userDataFolder(), QDir::homePath() + "/.local/share/Kelvo/Tinqua");
}

QTEST_GUILESS_MAIN(tst_ProgramFiles)
#include "tst_ProgramFiles.moc"
