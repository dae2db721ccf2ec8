// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
// The committed translations are complete for today's texts: lupdate, run over
// the sources on a copy of each .ts file, finds nothing new to translate, and
// every translation keeps its source's placeholders and keyboard accelerator.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Message {
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty when finished
};

QList<Message> readMessages(const QString& path) {
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            current = Message{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            current.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages << current;
        }
    }
    return messages;
}

// The placeholders %1..%99 a text uses, sorted.
QStringList placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%\\d+"));
    QStringList found;
    for (const auto& match : pattern.globalMatch(text))
        found << match.captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

// Keyboard accelerators: an "&" before a letter, not the "&&" of a shown "&".
int accelerators(QString text) {
    text.remove(QStringLiteral("&&"));
    static const QRegularExpression pattern(QStringLiteral("&\\w"));
    return int(text.count(pattern));
}

QString describe(const Message& m) {
    return m.context + QStringLiteral(": \"") + m.source + '"';
}

} // namespace

class tst_TranslationFiles : public QObject {
    Q_OBJECT
private slots:
    void complete_data();
    void complete();
};

// Every language the program ships.
void tst_TranslationFiles::complete_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("French") << QStringLiteral("fr");
    QTest::newRow("Spanish") << QStringLiteral("es");
}

void tst_TranslationFiles::complete() {
    QFETCH(QString, language);
    const QString name = QStringLiteral("tinqua_%1.ts").arg(language);
    const QString sourceDir = qEnvironmentVariable("TINQUA_SOURCE_DIR");
    const QString committed = sourceDir + QStringLiteral("/translations/") + name;
    QVERIFY2(QFile::exists(committed), qPrintable(committed));

    // Texts that left the sources are dropped, not kept as vanished.
    for (const Message& m : readMessages(committed))
        QVERIFY2(m.type != QLatin1String("vanished") && m.type != QLatin1String("obsolete"),
                 qPrintable(QStringLiteral("left over: ") + describe(m)));

    // The sources as they are now, merged into a copy with the build's options.
    QTemporaryDir work;
    const QString updated = work.filePath(name);
    QVERIFY(QFile::copy(committed, updated));
    QFile::setPermissions(updated, QFile::ReadOwner | QFile::WriteOwner);
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(qEnvironmentVariable("TINQUA_LUPDATE"),
                  {QStringLiteral("-source-language"), QStringLiteral("en"),
                   QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                   QStringLiteral("none"), QStringLiteral("-I"), sourceDir + QStringLiteral("/src"),
                   sourceDir + QStringLiteral("/src"), QStringLiteral("-ts"), updated});
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate did not finish");
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAll().constData());

    const QList<Message> messages = readMessages(updated);
    QVERIFY(!messages.isEmpty());
    for (const Message& m : messages) {
        QVERIFY2(m.type.isEmpty() && !m.translation.isEmpty(),
                 qPrintable(QStringLiteral("not translated: ") + describe(m)));
        QVERIFY2(placeholders(m.translation) == placeholders(m.source),
                 qPrintable(QStringLiteral("placeholders differ: ") + describe(m)));
        QVERIFY2(accelerators(m.translation) == accelerators(m.source),
                 qPrintable(QStringLiteral("accelerator differs: ") + describe(m)));
    }
}

QTEST_GUILESS_MAIN(tst_TranslationFiles)
#include "tst_TranslationFiles.moc"
