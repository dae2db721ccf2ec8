// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// A history an earlier build left in an installed program's folder is moved
// to the user's folder once, never over a history the user has there.
#include "platform/ProgramFolderHistory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tinqua::platform;

namespace {
void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}
} // namespace

class tst_ProgramFolderHistory : public QObject {
    Q_OBJECT
private slots:
    void move_data();
    void move();
    void nothingToMove();
};

void tst_ProgramFolderHistory::move_data() {
    QTest::addColumn<QByteArray>("userHistory");
    QTest::addColumn<QByteArray>("userSideFile");
    QTest::addColumn<QString>("movedTo"); // empty: it stays in the program folder
    QTest::newRow("the user has no history") << QByteArray() << QByteArray() << "history.tqc";
    QTest::newRow("the user has a history")
        << QByteArray("mine") << QByteArray() << kProgramFolderHistoryName;
    QTest::newRow("both names are taken") << QByteArray("mine") << QByteArray("side") << QString();
}

void tst_ProgramFolderHistory::move() {
    QFETCH(QByteArray, userHistory);
    QFETCH(QByteArray, userSideFile);
    QFETCH(QString, movedTo);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Folder names with letters beyond ASCII.
    const QString program =
        root.path() + QString::fromUtf8("/Program Files/\u00dcn\u00efcode tinqua");
    const QString user = root.path() + QString::fromUtf8("/J\u00f6s\u00e9/Local/Kelvo/Tinqua");
    QVERIFY(QDir().mkpath(program));
    write(program + "/history.tqc", "old");
    if (!userHistory.isEmpty() || !userSideFile.isEmpty())
        QVERIFY(QDir().mkpath(user));
    if (!userHistory.isEmpty())
        write(user + "/history.tqc", userHistory);
    if (!userSideFile.isEmpty())
        write(user + "/" + kProgramFolderHistoryName, userSideFile);

    const QString moved = moveProgramFolderHistory(program, user);
    if (movedTo.isEmpty()) {
        QCOMPARE(moved, QString());
        QCOMPARE(contents(program + "/history.tqc"), QByteArray("old"));
    } else {
        QCOMPARE(moved, QDir(user).filePath(movedTo));
        QCOMPARE(contents(moved), QByteArray("old"));
        QVERIFY(!QFile::exists(program + "/history.tqc"));
    }
    // What the user had is untouched.
    if (!userHistory.isEmpty())
        QCOMPARE(contents(user + "/history.tqc"), userHistory);
    if (!userSideFile.isEmpty())
        QCOMPARE(contents(user + "/" + kProgramFolderHistoryName), userSideFile);
    // A second start finds nothing more to move.
    QCOMPARE(moveProgramFolderHistory(program, user), QString());
}

void tst_ProgramFolderHistory::nothingToMove() {
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QCOMPARE(moveProgramFolderHistory(root.path(), root.path() + "/user"), QString());
    QVERIFY(!QFile::exists(root.path() + "/user"));
    // The program folder itself as the user's folder (a portable copy).
    write(root.path() + "/history.tqc", "mine");
    QCOMPARE(moveProgramFolderHistory(root.path(), root.path()), QString());
    QCOMPARE(contents(root.path() + "/history.tqc"), QByteArray("mine"));
}

QTEST_GUILESS_MAIN(tst_ProgramFolderHistory)
#include "tst_ProgramFolderHistory.moc"
