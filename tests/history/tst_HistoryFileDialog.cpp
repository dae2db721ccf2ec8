// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "FakeFileDialogService.h"
#include "history/HistoryFileDialog.h"

#include <QTest>

using tinqua::history::FileDialogRequest;
using tinqua::history::FileDialogResult;
using tinqua::history::HistoryFileDialog;
using Purpose = HistoryFileDialog::Purpose;
using Outcome = FileDialogResult::Outcome;
using tinqua::history::PaletteFormat;

// Registering these enums with the meta-type system lets QTest::addColumn and QFETCH carry them in
// the data tables below.
Q_DECLARE_METATYPE(HistoryFileDialog::Purpose)
Q_DECLARE_METATYPE(FileDialogResult::Outcome)
Q_DECLARE_METATYPE(PaletteFormat)

class tst_HistoryFileDialog : public QObject {
    Q_OBJECT

private slots:
    void asksWithHistorySettings_data();
    void asksWithHistorySettings();
    void answers_data();
    void answers();
    void chosenType_data();
    void chosenType();
};

// Each row gives a dialog purpose and what the request sent to the file dialog service must then
// hold: mode, flags, the filter list and the selected type.
void tst_HistoryFileDialog::asksWithHistorySettings_data() {
    QTest::addColumn<Purpose>("purpose");
    QTest::addColumn<FileDialogRequest::Mode>("mode");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("types");
    // The export list has the history type followed by eight palette types, and two of them share
    // the *.css pattern. It has no "All Files" entry.
    QTest::newRow("export") << Purpose::Export << FileDialogRequest::Mode::Save << 0x80006
                            << "Color History Files (*.tqc);;GIMP Palette (*.gpl);;"
                               "Adobe Swatch Exchange (*.ase);;CSS Custom Properties (*.css);;"
                               "SCSS Variables (*.scss);;Tailwind Theme (JavaScript) (*.js);;"
                               "Tailwind 4 Theme (CSS) (*.css);;JSON Color List (*.json);;"
                               "Hex Color List (*.txt)";
    // The import list has five types and ends with "All Files (*)", so a file with any extension
    // can be picked.
    QTest::newRow("import") << Purpose::Import << FileDialogRequest::Mode::Open << 0x80004
                            << "Color History Files (*.tqc);;GIMP Palette (*.gpl);;"
                               "Adobe Swatch Exchange (*.ase);;JSON Color List (*.json);;"
                               "Hex Color List (*.txt);;All Files (*)";
}

void tst_HistoryFileDialog::asksWithHistorySettings() {
    QFETCH(Purpose, purpose);
    QFETCH(FileDialogRequest::Mode, mode);
    QFETCH(int, flags);
    QFETCH(QString, types);
    // askFileName is never handed the service, yet the requests show up here, so the fake must
    // exist for the whole call.
    FakeFileDialogService service;
    HistoryFileDialog::askFileName(purpose);
    // One call to askFileName sends exactly one request, whatever the purpose.
    QCOMPARE(service.requests.size(), 1);
    const FileDialogRequest& request = service.requests.constFirst();
    QCOMPARE(request.mode, mode);
    QCOMPARE(request.title, QString("Select a file: "));
    // The history file stays first and chosen; the palette types follow.
    QCOMPARE(request.nameFilter, types);
    QCOMPARE(request.selectedFilter, QString("Color History Files (*.tqc)"));
    QCOMPARE(request.defaultSuffix, QString("tqc"));
    // The flags are compared as the plain integer the request carries.
    QCOMPARE(request.flags, flags);
}

// Each row gives the outcome the fake returns, the name it returns, whether askFileName yields a
// value, and the name that value holds.
void tst_HistoryFileDialog::answers_data() {
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("typed without extension")
        << Outcome::Accepted << "/tmp/saved" << true << "/tmp/saved.tqc";
    // A cancel yields no value at all, so value_or gives the empty string compared here.
    QTest::newRow("cancelled") << Outcome::Cancelled << "" << false << "";
    // A failed dialog is no cancel: the caller goes on with an empty name and fails there.
    QTest::newRow("failed") << Outcome::Failed << "" << true << "";
}

void tst_HistoryFileDialog::answers() {
    QFETCH(Outcome, outcome);
    QFETCH(QString, chosen);
    QFETCH(bool, answered);
    QFETCH(QString, fileName);
    FakeFileDialogService service;
    // The answer gives only the outcome and the name, so the chosen type keeps its default.
    service.answer = {outcome, chosen};
    // Both purposes must map an answer to the same result.
    for (const Purpose purpose : {Purpose::Export, Purpose::Import}) {
        const std::optional<QString> answer = HistoryFileDialog::askFileName(purpose);
        QCOMPARE(answer.has_value(), answered);
        // value_or lets a single compare cover both the no-value case and the failed case that
        // returns an empty name.
        QCOMPARE(answer.value_or(QString()), fileName);
    }
}

// Each row gives the name typed, the type reported as chosen, and the final name and palette
// format that askFile should derive from them.
void tst_HistoryFileDialog::chosenType_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<PaletteFormat>("format");
    const QString history = "Color History Files (*.tqc)";
    const QString gimp = "GIMP Palette (*.gpl)";
    const QString tailwind4 = "Tailwind 4 Theme (CSS) (*.css)";
    // With no type reported, the history file is assumed and its extension is added.
    QTest::newRow("history file, no type") << "/tmp/a"
                                           << ""
                                           << "/tmp/a.tqc" << PaletteFormat::HistoryFile;
    QTest::newRow("history type") << "/tmp/a" << history << "/tmp/a.tqc"
                                  << PaletteFormat::HistoryFile;
    // An unextended name takes its extension from the chosen type: "/tmp/a" with the GIMP type
    // becomes "/tmp/a.gpl".
    QTest::newRow("type gives the extension")
        << "/tmp/a" << gimp << "/tmp/a.gpl" << PaletteFormat::Gimp;
    // A known extension decides the format even in upper case, and the name is kept as typed.
    QTest::newRow("extension over the type")
        << "/tmp/a.ASE" << history << "/tmp/a.ASE" << PaletteFormat::Ase;
    QTest::newRow("history extension over the type")
        << "/tmp/a.tqc" << gimp << "/tmp/a.tqc" << PaletteFormat::HistoryFile;
    // Two types share .css, so the chosen type only decides between them. With Tailwind 4 chosen
    // the result is TailwindCss; with any other type the extension alone gives Css.
    QTest::newRow("css named, Tailwind 4 chosen")
        << "/tmp/a.css" << tailwind4 << "/tmp/a.css" << PaletteFormat::TailwindCss;
    QTest::newRow("css named, history chosen")
        << "/tmp/a.css" << history << "/tmp/a.css" << PaletteFormat::Css;
    // An unknown extension is kept and no second one is added; the format then comes from the
    // chosen type.
    QTest::newRow("other extension keeps the type")
        << "/tmp/a.pal" << gimp << "/tmp/a.pal" << PaletteFormat::Gimp;
}

void tst_HistoryFileDialog::chosenType() {
    QFETCH(QString, chosen);
    QFETCH(QString, type);
    QFETCH(QString, fileName);
    QFETCH(PaletteFormat, format);
    FakeFileDialogService service;
    // The third field reports which filter the user had selected.
    service.answer = {Outcome::Accepted, chosen, type};
    const std::optional<HistoryFileDialog::Choice> choice =
        HistoryFileDialog::askFile(Purpose::Export);
    // QVERIFY returns from the test on failure, so the optional is never dereferenced while empty.
    QVERIFY(choice);
    QCOMPARE(choice->fileName, fileName);
    QCOMPARE(choice->format, format);
}

QTEST_MAIN(tst_HistoryFileDialog)
#include "tst_HistoryFileDialog.moc"
