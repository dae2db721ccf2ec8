// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "FakeFileDialogService.h"
#include "history/clsCommonDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

using tinqua::history::clsCommonDialog;
using tinqua::history::FileDialogRequest;
using tinqua::history::FileDialogResult;
using tinqua::history::FileDialogService;
using Outcome = FileDialogResult::Outcome;

// Drives clsCommonDialog against a FakeFileDialogService, which records every FileDialogRequest
// the dialog sends and hands back a preset answer, so each test checks what the dialog passes on
// and what it makes of the reply. The fake is built before the dialog and is never passed to it,
// yet its requests list fills, so it must stay alive across every Show call. Each test slot reads
// its rows from a matching _data table. The last test skips the fake and checks only
// FileDialogService::configure on a real QFileDialog that is never executed. Registering Outcome
// as a metatype lets it serve as a QTest column.
Q_DECLARE_METATYPE(FileDialogResult::Outcome)

class tst_clsCommonDialog : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs each slot once per row that its _data partner adds, fetching the columns by
    // name.
    void settingsReachTheService_data();
    void settingsReachTheService();
    void filterToDialogForm_data();
    void filterToDialogForm();
    void filterIndexSelectsFilter_data();
    void filterIndexSelectsFilter();
    void resultConvention_data();
    void resultConvention();
    void defaultExtension_data();
    void defaultExtension();
    void defaultServiceSetsUpQtDialog_data();
    void defaultServiceSetsUpQtDialog();
};

void tst_clsCommonDialog::settingsReachTheService_data() {
    QTest::addColumn<bool>("save");
    QTest::newRow("ShowOpen") << false;
    QTest::newRow("ShowSave") << true;
}

// Both ShowOpen and ShowSave must send exactly one request carrying the same settings, with only
// the mode differing.
void tst_clsCommonDialog::settingsReachTheService() {
    QFETCH(bool, save);
    FakeFileDialogService service;
    QWidget owner;
    clsCommonDialog dialog;
    dialog.setDialogTitle("Select a file: ");
    dialog.setFilter("Color History Files (*.tqc)|*.tqc");
    dialog.setDefaultExt("tqc");
    dialog.setFlags(0x80006);
    dialog.setInitDir("/tmp");
    dialog.setOwnerHandle(&owner);
    // The return value is not checked here, since the fake's default answer does not matter to the
    // request it records.
    save ? dialog.ShowSave() : dialog.ShowOpen();

    QCOMPARE(service.requests.size(), 1);
    const FileDialogRequest& request = service.requests.constFirst();
    QCOMPARE(request.mode, save ? FileDialogRequest::Mode::Save : FileDialogRequest::Mode::Open);
    QCOMPARE(request.title, QString("Select a file: "));
    // This description already names its patterns, so the pipe-separated pattern part adds nothing
    // to the dialog form.
    QCOMPARE(request.nameFilter, QString("Color History Files (*.tqc)"));
    // With no filter index set, the selected filter is the first one.
    QCOMPARE(request.selectedFilter, QString("Color History Files (*.tqc)"));
    QCOMPARE(request.defaultSuffix, QString("tqc"));
    // The flags reach the service unchanged as a number; only the configure test below reads
    // meaning into one of their bits.
    QCOMPARE(request.flags, 0x80006);
    QCOMPARE(request.directory, QString("/tmp"));
    QCOMPARE(request.parent, &owner);
    // Filter() still returns the pipe form it was given, so the conversion applies only to what
    // goes to the service.
    QCOMPARE(dialog.Filter(), QString("Color History Files (*.tqc)|*.tqc"));
}

void tst_clsCommonDialog::filterToDialogForm_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("dialogForm");
    QTest::newRow("patterns already in the description") << "Color History Files (*.tqc)|*.tqc"
                                                         << "Color History Files (*.tqc)";
    QTest::newRow("description without patterns") << "Text|*.txt"
                                                  << "Text (*.txt)";
    QTest::newRow("several patterns") << "Images (*.png;*.bmp)|*.png;*.bmp"
                                      << "Images (*.png *.bmp)";
    QTest::newRow("two filters, every file") << "History|*.tqc|All Files (*.*)|*.*"
                                             << "History (*.tqc);;All Files (*)";
    QTest::newRow("description without pattern is dropped") << "Lonely"
                                                            << "";
    QTest::newRow("empty") << ""
                           << "";
}

void tst_clsCommonDialog::filterToDialogForm() {
    QFETCH(QString, filter);
    QFETCH(QString, dialogForm);
    FakeFileDialogService service;
    clsCommonDialog dialog;
    dialog.setFilter(filter);
    // dialogFilters() and the request's nameFilter must agree, so the list joined with ";;" equals
    // the string the service receives.
    QCOMPARE(dialog.dialogFilters().join(";;"), dialogForm);
    dialog.ShowOpen();
    QCOMPARE(service.requests.constFirst().nameFilter, dialogForm);
}

// The index counts from 1, so 1 and 2 pick A and B, while 0 and 3, which is past the two filters,
// both fall back to the first filter.
void tst_clsCommonDialog::filterIndexSelectsFilter_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("selected");
    QTest::newRow("0 means the first") << 0 << "A (*.a)";
    QTest::newRow("1 is the first") << 1 << "A (*.a)";
    QTest::newRow("2 is the second") << 2 << "B (*.b)";
    QTest::newRow("beyond the list") << 3 << "A (*.a)";
}

void tst_clsCommonDialog::filterIndexSelectsFilter() {
    QFETCH(int, index);
    QFETCH(QString, selected);
    FakeFileDialogService service;
    clsCommonDialog dialog;
    dialog.setFilter("A|*.a|B|*.b");
    dialog.setFilterIndex(static_cast<std::int16_t>(index));
    dialog.ShowSave();
    QCOMPARE(service.requests.constFirst().selectedFilter, selected);
}

// The return convention is 1 for an accepted name, 0 for a cancel, and -kDialogFailure both for a
// failure and for an acceptance with an empty name. For "/home/u/colors.tqc", FileTitle is
// "colors.tqc" and path() is "/home/u/", keeping the trailing slash.
void tst_clsCommonDialog::resultConvention_data() {
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("fileTitle");
    QTest::addColumn<QString>("path");
    QTest::newRow("chosen") << Outcome::Accepted << "/home/u/colors.tqc" << 1
                            << "/home/u/colors.tqc"
                            << "colors.tqc"
                            << "/home/u/";
    QTest::newRow("cancelled") << Outcome::Cancelled << "" << 0 << ""
                               << ""
                               << "";
    QTest::newRow("failed") << Outcome::Failed << "" << -clsCommonDialog::kDialogFailure << ""
                            << ""
                            << "";
    QTest::newRow("accepted without a name")
        << Outcome::Accepted << "" << -clsCommonDialog::kDialogFailure << ""
        << ""
        << "";
}

void tst_clsCommonDialog::resultConvention() {
    QFETCH(Outcome, outcome);
    QFETCH(QString, chosen);
    QFETCH(int, result);
    QFETCH(QString, fileName);
    QFETCH(QString, fileTitle);
    QFETCH(QString, path);
    FakeFileDialogService service;
    service.answer = {outcome, chosen};
    // The fake's answer is fixed, so each row checks both ShowOpen and ShowSave, each with a fresh
    // dialog.
    for (const bool save : {false, true}) {
        clsCommonDialog dialog;
        dialog.setDefaultExt("tqc");
        dialog.setFileName("/left/over/from/before.tqc"); // the dialog starts from an empty name
        QCOMPARE(save ? dialog.ShowSave() : dialog.ShowOpen(), result);
        // The empty expectations on the cancelled and failed rows show that the preset name
        // survives no Show call, whatever its outcome.
        QCOMPARE(dialog.FileName(), fileName);
        QCOMPARE(dialog.FileTitle(), fileTitle);
        QCOMPARE(dialog.path(), path);
    }
}

// The default extension is appended only when the last path segment has no dot. "/tmp/x.d/mine"
// gains ".tqc" because the dot sits in the folder name, "mine.txt" keeps its own extension, and an
// empty default leaves the name as chosen.
void tst_clsCommonDialog::defaultExtension_data() {
    QTest::addColumn<QString>("defaultExt");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("name without extension") << "tqc"
                                            << "/tmp/x/mine"
                                            << "/tmp/x/mine.tqc";
    QTest::newRow("name with the extension") << "tqc"
                                             << "/tmp/x/mine.tqc"
                                             << "/tmp/x/mine.tqc";
    QTest::newRow("name with another extension") << "tqc"
                                                 << "/tmp/x/mine.txt"
                                                 << "/tmp/x/mine.txt";
    QTest::newRow("dot only in the folder") << "tqc"
                                            << "/tmp/x.d/mine"
                                            << "/tmp/x.d/mine.tqc";
    QTest::newRow("no default extension") << ""
                                          << "/tmp/x/mine"
                                          << "/tmp/x/mine";
}

void tst_clsCommonDialog::defaultExtension() {
    QFETCH(QString, defaultExt);
    QFETCH(QString, chosen);
    QFETCH(QString, fileName);
    FakeFileDialogService service;
    service.answer = {Outcome::Accepted, chosen};
    clsCommonDialog dialog;
    dialog.setDefaultExt(defaultExt);
    // A save with any accepted, non-empty name returns 1, whether or not the extension is added.
    QCOMPARE(dialog.ShowSave(), 1);
    QCOMPARE(dialog.FileName(), fileName);
}

// The rows with flags 0x80006 and 0x80004 differ only in the 0x2 bit, and only the save row that
// has that bit set expects the overwrite prompt. Open mode never expects it.
void tst_clsCommonDialog::defaultServiceSetsUpQtDialog_data() {
    QTest::addColumn<bool>("save");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("confirmOverwrite");
    QTest::newRow("save with overwrite prompt") << true << 0x80006 << true;
    QTest::newRow("save without overwrite prompt") << true << 0x80004 << false;
    QTest::newRow("open") << false << 0x80004 << false;
}

// The default service is shown here without being run: its set-up is what it adds.
void tst_clsCommonDialog::defaultServiceSetsUpQtDialog() {
    QFETCH(bool, save);
    QFETCH(int, flags);
    QFETCH(bool, confirmOverwrite);
    // The folder exists, so the directory given to the dialog reads back as an equal QDir.
    QTemporaryDir dir;
    FileDialogRequest request;
    request.mode = save ? FileDialogRequest::Mode::Save : FileDialogRequest::Mode::Open;
    request.title = "Select a file: ";
    request.nameFilter = "History (*.tqc);;All Files (*)";
    request.selectedFilter = "All Files (*)";
    request.defaultSuffix = "tqc";
    request.directory = dir.path();
    request.flags = flags;

    // The dialog is never shown or executed; only its state after configure is read.
    QFileDialog dialog;
    FileDialogService::configure(dialog, request);
    QCOMPARE(dialog.windowTitle(), QString("Select a file: "));
    QCOMPARE(dialog.acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Open mode allows only existing files, while save mode also accepts a name that does not
    // exist yet.
    QCOMPARE(dialog.fileMode(), save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QCOMPARE(dialog.nameFilters(), (QStringList{"History (*.tqc)", "All Files (*)"}));
    QCOMPARE(dialog.selectedNameFilter(), QString("All Files (*)"));
    QCOMPARE(dialog.defaultSuffix(), QString("tqc"));
    QCOMPARE(dialog.directory(), QDir(dir.path()));
    // The option is the inverse of the expectation, so confirmOverwrite true means
    // DontConfirmOverwrite is off.
    QCOMPARE(dialog.testOption(QFileDialog::DontConfirmOverwrite), !confirmOverwrite);
}

// QTEST_MAIN creates the application object that QWidget and QFileDialog need before any slot
// runs.
QTEST_MAIN(tst_clsCommonDialog)
#include "tst_clsCommonDialog.moc"
