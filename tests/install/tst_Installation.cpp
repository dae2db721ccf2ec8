// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The program as a user gets it: installed into a prefix with cmake --install,
// and packed as a .deb. Checks every installed file, the validators of the
// desktop entry, metainfo and XML files, lintian and reuse, the paths the
// installed files name, the MIME association, and runs the installed and the
// unpacked program with a private home folder.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Installs the build once into a temporary prefix in initTestCase, after which each test reads
// installed files, runs outside tools on them through run(), or starts the installed program.
// run() wraps QProcess and returns the exit code and both outputs as a Run, readFile, readGzip and
// writeFile handle file text, and installedFiles() lists the expected paths relative to a prefix
// for both the prefix check and the package listing check. Every test depends on prefix_ from
// initTestCase and on TINQUA_* environment variables naming cmake, cpack, the build and source
// folders, the application id and the version. captionOfRun starts a GUI instance with a private
// home, reads its window title with xdotool and xprop, and closes it with a click.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run run(const QString& program, const QStringList& arguments,
        const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
        int timeout = 120000) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Run result;
    // A program still running after the timeout (two minutes by default) is killed and reported
    // with exitCode -1 and a note in err, so a hung tool fails its check rather than stalling the
    // suite.
    if (!process.waitForFinished(timeout)) {
        process.kill();
        process.waitForFinished();
        result.err = program + " did not finish";
        return result;
    }
    // A crash also gives -1, so every caller that expects 0 treats it as a failure.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

// The text of a gzip file, empty when there is none.
QString readGzip(const QString& path) {
    // gzip -dc writes the decompressed text to stdout; a missing or unreadable file leaves stdout
    // empty.
    return run("gzip", {"-dc", path}).out;
}

QString readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    // Parent folders are created first, so a path deep inside a fresh home folder can be written
    // in one call.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// Read once at startup; every file name built from the application id depends on this variable
// being set for the test run.
const QString appId = qEnvironmentVariable("TINQUA_APP_ID");

// Every file an installation holds, relative to the prefix.
QStringList installedFiles() {
    QStringList files{"bin/tinqua",
                      "share/tinqua/colors.dat",
                      "share/applications/" + appId + ".desktop",
                      "share/metainfo/" + appId + ".metainfo.xml",
                      "share/mime/packages/" + appId + ".xml",
                      "share/man/man1/tinqua.1.gz",
                      "share/doc/tinqua/copyright",
                      "share/doc/tinqua/changelog.gz",
                      "share/doc/tinqua/user-guide.md",
                      "share/doc/tinqua/screenshots/main-window.png",
                      "share/icons/hicolor/scalable/apps/" + appId + ".svg"};
    // Each size adds one PNG path, so "%1x%1" with 48 gives
    // "share/icons/hicolor/48x48/apps/<id>.png".
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        files << QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId);
    return files;
}

} // namespace

class tst_Installation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyFileIsInstalled();
    void filesPassTheirValidators_data();
    void filesPassTheirValidators();
    void translatedNames_data();
    void translatedNames();
    void installedFilesNameThePrefix();
    void historyFilesOpenInTinqua();
    void sourcesCarryTheirLicence();
    void commandLine_data();
    void commandLine();
    void installedProgramFindsItsFiles();
    void debianPackageHoldsEverythingAndRuns();

private:
    // Starts the program with a private home folder, returns its caption and
    // closes it with its Close button.
    QString captionOfRun(const QString& program, const QString& home, const QStringList& args);

    // Holds the install prefix, the package output, the unpacked tree and the private homes, and
    // removes them all when the test object is destroyed.
    QTemporaryDir folder_;
    QString prefix_;
};

// Every later test reads prefix_, so a failed install here stops the whole run, because QtTest
// skips the remaining slots when initTestCase fails.
void tst_Installation::initTestCase() {
    QVERIFY(folder_.isValid());
    prefix_ = folder_.path() + "/prefix";
    const Run install =
        run(qEnvironmentVariable("TINQUA_CMAKE"),
            {"--install", qEnvironmentVariable("TINQUA_BINARY_DIR"), "--prefix", prefix_});
    QVERIFY2(install.exitCode == 0, qPrintable(install.out + install.err));
}

void tst_Installation::everyFileIsInstalled() {
    for (const QString& file : installedFiles())
        QVERIFY2(QFileInfo(prefix_ + "/" + file).isFile(), qPrintable(file));
    // isFile alone would accept a binary installed without execute permission.
    QVERIFY(QFileInfo(prefix_ + "/bin/tinqua").isExecutable());
    const QString desktop = readFile(prefix_ + "/share/applications/" + appId + ".desktop");
    // Each expected line is matched with its newline, so "Exec=tinqua %f" does not also match a
    // longer Exec line, and the action header and its Name must sit on adjacent lines.
    for (const QString& line :
         QStringList{"Exec=tinqua %f", "Icon=" + appId, "Categories=Graphics;Qt;",
                     "MimeType=application/x-tinqua-history;", "Actions=pick;",
                     "[Desktop Action pick]\nName=Pick a color", "Exec=tinqua --pick --copy"})
        QVERIFY2(desktop.contains(line + "\n"), qPrintable(line));
    const QString metainfo = readFile(prefix_ + "/share/metainfo/" + appId + ".metainfo.xml");
    // Only the start of the release tag is matched, so any attributes after the version are
    // allowed.
    QVERIFY(metainfo.contains("<release version=\"" + qEnvironmentVariable("TINQUA_VERSION")));
    QVERIFY(metainfo.contains("<screenshot type=\"default\">"));
}

void tst_Installation::filesPassTheirValidators_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::newRow("desktop entry")
        << "desktop-file-validate" << QStringList{} << "share/applications/" + appId + ".desktop";
    QTest::newRow("metainfo") << "appstreamcli" << QStringList{"validate", "--no-net"}
                              << "share/metainfo/" + appId + ".metainfo.xml";
    QTest::newRow("metainfo XML") << "xmllint" << QStringList{"--noout"}
                                  << "share/metainfo/" + appId + ".metainfo.xml";
    QTest::newRow("MIME package") << "xmllint" << QStringList{"--noout"}
                                  << "share/mime/packages/" + appId + ".xml";
    QTest::newRow("scalable icon") << "xmllint" << QStringList{"--noout"}
                                   << "share/icons/hicolor/scalable/apps/" + appId + ".svg";
    QTest::newRow("manual page") << "man" << QStringList{"--warnings", "-E", "UTF-8", "-l"}
                                 << "share/man/man1/tinqua.1.gz";
}

void tst_Installation::filesPassTheirValidators() {
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    // Only the manual page check is skipped when its tool is absent; a missing validator for the
    // other rows makes run() fail the row.
    if (tool == "man" && QStandardPaths::findExecutable("man").isEmpty())
        QSKIP("man is not installed");
    // The file path is appended after the tool's own arguments, as each validator expects it last.
    const Run result = run(tool, arguments << prefix_ + "/" + file);
    QVERIFY2(result.exitCode == 0, qPrintable(result.out + result.err));
    // man --warnings reports formatting problems on stderr while still exiting with 0, so stderr
    // must also be empty.
    if (tool == "man")
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
}

// What the desktop shows of Tinqua besides the program, in each language the
// program speaks: the pick action, named with the program's own verb, and the
// history files' type, as written into the MIME database the desktop reads.
void tst_Installation::translatedNames_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("fileType");
    QTest::newRow("English") << ""
                             << "Pick a color"
                             << "Color history";
    QTest::newRow("German") << "de"
                            << "Eine Farbe aufnehmen"
                            << "Farbchronik";
    QTest::newRow("French") << "fr"
                            << "Prélever une couleur"
                            << "Historique des couleurs";
    QTest::newRow("Spanish") << "es"
                             << "Tomar un color"
                             << "Historial de colores";
}

void tst_Installation::translatedNames() {
    QFETCH(QString, language);
    QFETCH(QString, action);
    QFETCH(QString, fileType);
    const QString desktop = readFile(prefix_ + "/share/applications/" + appId + ".desktop");
    // section(..., 1) keeps everything after the action header, so the Name lines searched below
    // belong to the pick action and not to the main entry.
    const QString pickAction = desktop.section("[Desktop Action pick]\n", 1);
    const QString key = language.isEmpty() ? QString("Name") : "Name[" + language + "]";
    // The key is either preceded by a newline or opens the section, because the header's own
    // newline was cut off by section().
    QVERIFY2(pickAction.contains("\n" + key + "=" + action + "\n") ||
                 pickAction.startsWith(key + "=" + action + "\n"),
             qPrintable(pickAction));

    // The untranslated comment is the one without an xml:lang attribute, and translated ones are
    // selected by their language code.
    const QString lang =
        language.isEmpty() ? QString("not(@xml:lang)") : "@xml:lang='" + language + "'";
    // The source package file and the per-type file generated in share/mime/application must both
    // carry the translations the desktop reads.
    for (const QString& file : {"share/mime/packages/" + appId + ".xml",
                                QString("share/mime/application/x-tinqua-history.xml")}) {
        const Run comment =
            run("xmllint", {"--xpath", "string(//*[local-name()='comment'][" + lang + "])",
                            prefix_ + "/" + file});
        QVERIFY2(comment.exitCode == 0, qPrintable(file + ": " + comment.err));
        QVERIFY2(comment.out.trimmed() == fileType, qPrintable(file + ": " + comment.out));
    }
}

// The manual page and the change log are written for the prefix installed to.
void tst_Installation::installedFilesNameThePrefix() {
    const QString page = readGzip(prefix_ + "/share/man/man1/tinqua.1.gz");
    for (const QString& file :
         QStringList{"/share/tinqua/colors.dat", "/share/doc/tinqua/user-guide.md"}) {
        QVERIFY2(page.contains(prefix_ + file), qPrintable(file));
        QVERIFY2(QFileInfo(prefix_ + file).isFile(), qPrintable(file));
    }
    // The page must not fall back to the default prefix anywhere.
    QVERIFY2(!page.contains("/usr/local"), qPrintable(page));
    const QString changelog = readGzip(prefix_ + "/share/doc/tinqua/changelog.gz");
    QVERIFY2(changelog.startsWith("tinqua (" + qEnvironmentVariable("TINQUA_VERSION") + ") "),
             qPrintable(changelog));
}

// The installation registered its MIME type and desktop entry in the prefix,
// as a user's ~/.local/share is: the desktop finds both there.
void tst_Installation::historyFilesOpenInTinqua() {
    const QString data = prefix_ + "/share";
    // mime.cache shows the shared MIME database under the prefix was rebuilt during install.
    QVERIFY(QFileInfo(data + "/mime/mime.cache").isFile());
    QVERIFY2(readFile(data + "/mime/icons").contains("application/x-tinqua-history:" + appId),
             qPrintable(readFile(data + "/mime/icons")));
    const QString history = folder_.path() + "/some.tqc";
    // The content is history-file text, but the type must come from the .tqc name pattern.
    QVERIFY(writeFile(history, "R:1 G:2 B:3,197121\r\n\r\n"));

    // The environment starts empty, so only PATH, this home and the prefix's data folder steer
    // xdg-mime.
    QProcessEnvironment env;
    env.insert("PATH", qEnvironmentVariable("PATH"));
    env.insert("HOME", folder_.path());
    env.insert("XDG_DATA_HOME", data);
    // On a GNOME desktop xdg-mime asks GIO, which reads the shared MIME
    // database as file managers do; its generic fallback asks file(1), which
    // knows no file name patterns.
    env.insert("XDG_CURRENT_DESKTOP", "GNOME");
    const Run type = run("xdg-mime", {"query", "filetype", history}, env);
    QCOMPARE(type.out.trimmed(), QString("application/x-tinqua-history"));
    const Run application =
        run("xdg-mime", {"query", "default", "application/x-tinqua-history"}, env);
    // The default application for the type must be the installed desktop entry.
    QCOMPARE(application.out.trimmed(), appId + ".desktop");
}

void tst_Installation::sourcesCarryTheirLicence() {
    const Run reuse = run("reuse", {"--root", qEnvironmentVariable("TINQUA_SOURCE_DIR"), "lint"});
    QVERIFY2(reuse.exitCode == 0, qPrintable(reuse.out + reuse.err));
}

void tst_Installation::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // Each row checks only the start of stdout, so the usage text or version may be followed by
    // more lines.
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: tinqua [options] [file]\n"
                            << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0
                               << "Tinqua " + qEnvironmentVariable("TINQUA_VERSION") + "\n"
                               << QString();
    QTest::newRow("unknown option")
        << QStringList{"--color"} << 2 << QString() << "tinqua: Unknown option 'color'.\n";
}

void tst_Installation::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Run result = run(prefix_ + "/bin/tinqua", arguments);
    QCOMPARE(result.exitCode, exitCode);
    QVERIFY2(out.isEmpty() ? result.out.isEmpty() : result.out.startsWith(out),
             qPrintable(result.out));
    // Qt may warn about the environment before the program speaks.
    QVERIFY2(err.isEmpty() ? !result.err.contains("tinqua") : result.err.contains(err),
             qPrintable(result.err));
}

QString tst_Installation::captionOfRun(const QString& program, const QString& home,
                                       const QStringList& args) {
    // Removing the XDG overrides makes the program use the default folders under the private home,
    // such as ~/.local/share, which the caller then inspects.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS"})
        env.remove(name);
    QProcess process;
    process.setProcessEnvironment(env);
    // The program's output goes straight to the test's console instead of being buffered unread.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, args);
    if (!process.waitForStarted(5000))
        return "not started";
    QString window;
    // The window is polled every 100 ms for up to 100 tries, about 10 seconds; the search pattern
    // matches titles starting "Tinqua v".
    for (int i = 0; i < 100 && window.isEmpty(); ++i) {
        QTest::qWait(100);
        // Only the first matching window id is kept.
        window = run("xdotool", {"search", "--name", "^Tinqua v"}).out.section('\n', 0, 0);
    }
    QString caption = "no window";
    if (!window.isEmpty()) {
        // The pause lets the caption settle after the window appears, so the title read reflects
        // the loaded colour.
        QTest::qWait(500);
        // xprop prints the property as NAME(TYPE) = "value"; the text after " = " with its quotes
        // removed is the caption.
        caption = run("xprop", {"-id", window, "WM_NAME"}).out.section(" = ", 1).remove('"');
        // the Close button is at (416, 272), 57 x 20, in the window
        run("xdotool", {"mousemove", "--window", window, "444", "282", "click", "1"});
    }
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return "did not close";
    }
    // Only a clean exit with code 0 returns the caption; a non-zero exit or a crash gives
    // "failed".
    return process.exitCode() == 0 ? caption.trimmed() : "failed";
}

void tst_Installation::installedProgramFindsItsFiles() {
    const QString home = folder_.path() + "/home";
    // A settings file in the private home turns on history saving at exit, which the check below
    // depends on.
    QVERIFY(writeFile(home + "/.config/Kelvo/Tinqua.reg",
                      "Windows Registry Editor Version 5.00\n\n"
                      "[HKEY_CURRENT_USER\\SOFTWARE\\Kelvo\\Tinqua\\3.0]\n"
                      "\"AutoSaveHistory\"=\"True\"\n"));
    const QString imported = folder_.path() + "/imported colors.tqc";
    QVERIFY(writeFile(imported, "R:1 G:2 B:3,197121\r\n\r\n"));

    // The default colour is named: colors.dat came from share/tinqua.
    QCOMPARE(captionOfRun(prefix_ + "/bin/tinqua", home, {imported}),
             "Tinqua v" + qEnvironmentVariable("TINQUA_VERSION") + " - Blue");
    // The history saved at exit went to the user's data folder, not to bin/.
    QCOMPARE(readFile(home + "/.local/share/Kelvo/Tinqua/history.tqc"),
             QString("R:1 G:2 B:3,197121\r\n\r\n"));
    // A history written next to the binary would mean the program resolved its data folder from
    // its own location.
    QVERIFY(!QFile::exists(prefix_ + "/bin/history.tqc"));
}

void tst_Installation::debianPackageHoldsEverythingAndRuns() {
    const QString packages = folder_.path() + "/packages";
    const QString binaryDir = qEnvironmentVariable("TINQUA_BINARY_DIR");
    // Packaging gets five minutes instead of the two-minute default.
    const Run cpack =
        run(qEnvironmentVariable("TINQUA_CPACK"),
            {"-G", "DEB", "--config", binaryDir + "/CPackConfig.cmake", "-B", packages},
            QProcessEnvironment::systemEnvironment(), 300000);
    QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.out + cpack.err));
    // The package name is built from the version and dpkg's architecture, for example
    // tinqua_<version>_amd64.deb on amd64.
    const QString deb = QStringLiteral("%1/tinqua_%2_%3.deb")
                            .arg(packages, qEnvironmentVariable("TINQUA_VERSION"),
                                 run("dpkg", {"--print-architecture"}).out.trimmed());
    QVERIFY2(QFile::exists(deb), qPrintable(deb));

    const Run contents = run("dpkg-deb", {"-c", deb});
    QCOMPARE(contents.exitCode, 0);
    for (const QString& file : installedFiles())
        QVERIFY2(contents.out.contains(" ./usr/" + file + "\n"), qPrintable(file));
    // The caches are the target machine's triggers' to write.
    QVERIFY2(!contents.out.contains("mime.cache"), qPrintable(contents.out));
    // The dependencies were read from the binary.
    const Run depends = run("dpkg-deb", {"-f", deb, "Depends"});
    // A Qt Widgets runtime package among the dependencies shows they were generated.
    QVERIFY2(depends.out.contains("libqt6widgets6"), qPrintable(depends.out));

    // No error and no warning; what it says otherwise is shown.
    const Run lintian =
        run("lintian", {"--pedantic", deb}, QProcessEnvironment::systemEnvironment(), 300000);
    // The full lintian report is printed before checking, so informational tags stay visible in
    // the log even when the test passes.
    qInfo().noquote() << "lintian --pedantic:" << lintian.out + lintian.err;
    QVERIFY2(lintian.exitCode == 0, qPrintable(lintian.err));
    // Only error and warning tags fail the test; lines with other prefixes are allowed.
    for (const QString& line : lintian.out.split('\n'))
        QVERIFY2(!line.startsWith("E:") && !line.startsWith("W:"), qPrintable(line));

    const QString root = folder_.path() + "/unpacked";
    // dpkg -x unpacks the files without installing the package, so it needs no root.
    QCOMPARE(run("dpkg", {"-x", deb, root}).exitCode, 0);
    const QString page = readGzip(root + "/usr/share/man/man1/tinqua.1.gz");
    // Paths in the packaged manual page name /usr, the package's prefix, not the temporary install
    // prefix checked earlier.
    QVERIFY2(page.contains(" /usr/share/tinqua/colors.dat\n"), qPrintable(page));
    QVERIFY2(page.contains(" /usr/share/doc/tinqua/user-guide.md "), qPrintable(page));
    // A second, fresh home keeps this run from seeing settings or history from the
    // installed-program test.
    QCOMPARE(captionOfRun(root + "/usr/bin/tinqua", folder_.path() + "/home2", {}),
             "Tinqua v" + qEnvironmentVariable("TINQUA_VERSION") + " - Blue");
}

// No application object is created in the test process; the GUI runs only in the child processes
// that captionOfRun starts.
QTEST_GUILESS_MAIN(tst_Installation)
#include "tst_Installation.moc"
