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

Q_DECLARE_METATYPE(HistoryFileDialog::Purpose)
Q_DECLARE_METATYPE(FileDialogResult::Outcome)

class tst_HistoryFileDialog : public QObject {
    Q_OBJECT

private slots:
    void asksWithHistorySettings_data();
    void asksWithHistorySettings();
    void answers_data();
    void answers();
};

void tst_HistoryFileDialog::asksWithHistorySettings_data() {
    QTest::addColumn<Purpose>("purpose");
    QTest::addColumn<FileDialogRequest::Mode>("mode");
    QTest::addColumn<int>("flags");
    QTest::newRow("export") << Purpose::Export << FileDialogRequest::Mode::Save << 0x80006;
    QTest::newRow("import") << Purpose::Import << FileDialogRequest::Mode::Open << 0x80004;
}

void tst_HistoryFileDialog::asksWithHistorySettings() {
    QFETCH(Purpose, purpose);
    QFETCH(FileDialogRequest::Mode, mode);
    QFETCH(int, flags);
    FakeFileDialogService service;
    HistoryFileDialog::askFileName(purpose);
    QCOMPARE(service.requests.size(), 1);
    const FileDialogRequest& request = service.requests.constFirst();
    QCOMPARE(request.mode, mode);
    QCOMPARE(request.title, QString("Select a file: "));
    QCOMPARE(request.nameFilter, QString("Color History Files (*.tqc)"));
    QCOMPARE(request.defaultSuffix, QString("tqc"));
    QCOMPARE(request.flags, flags);
}

void tst_HistoryFileDialog::answers_data() {
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("typed without extension")
        << Outcome::Accepted << "/tmp/saved" << true << "/tmp/saved.tqc";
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
    service.answer = {outcome, chosen};
    for (const Purpose purpose : {Purpose::Export, Purpose::Import}) {
        const std::optional<QString> answer = HistoryFileDialog::askFileName(purpose);
        QCOMPARE(answer.has_value(), answered);
        QCOMPARE(answer.value_or(QString()), fileName);
    }
}

QTEST_MAIN(tst_HistoryFileDialog)
#include "tst_HistoryFileDialog.moc"
