// SPDX-FileCopyrightText: The Tinqua authors
// SPDX-License-Identifier: MIT
#include "ProgramTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tinqua::ProgramTranslation {

namespace {
// The .qm files are resources under this folder (translations/CMakeLists.txt).
const QString kOwnFolder = QStringLiteral(":/i18n");

// Both translators and what was loaded live in one function-local static. load(), install(),
// textLocale() and translate() share it, and it exists before any application object does.
struct Translators {
    QTranslator own;
    QTranslator qt;
    bool ownLoaded = false;
    bool qtLoaded = false;
    // Starts as C, so textLocale() called before any load() matches the English source texts.
    QLocale textLocale = QLocale::c();
};

Translators& translators() {
    static Translators instance;
    return instance;
}
} // namespace

void load(const QLocale& locale) {
    Translators& t = translators();
    // Removing the translators first keeps a second load() from installing the same translators
    // twice. Without an application object nothing was installed, so there is nothing to remove.
    if (QCoreApplication::instance()) {
        QCoreApplication::removeTranslator(&t.own);
        QCoreApplication::removeTranslator(&t.qt);
    }
    t.ownLoaded = t.own.load(locale, QStringLiteral("tinqua"), QStringLiteral("_"), kOwnFolder);
    // When the program's own translation is missing, its texts stay English and numbers follow C.
    // This holds even if Qt's translation for the locale loads.
    t.textLocale = t.ownLoaded ? locale : QLocale::c();
    t.qtLoaded = t.qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    install();
}

void install() {
    Translators& t = translators();
    if (!QCoreApplication::instance())
        return;
    // Qt searches the most recently installed translator first. Installing the program's own
    // translation last gives it precedence over Qt's.
    if (t.qtLoaded)
        QCoreApplication::installTranslator(&t.qt);
    if (t.ownLoaded)
        QCoreApplication::installTranslator(&t.own);
}

QLocale textLocale() {
    return translators().textLocale;
}

QString translate(const char* context, const char* source) {
    if (QCoreApplication::instance())
        return QCoreApplication::translate(context, source);
    // Without an application object only the program's own translator is asked. Qt's texts are not
    // needed this early.
    const Translators& t = translators();
    const QString text = t.ownLoaded ? t.own.translate(context, source) : QString();
    // An empty result means the loaded translation has no entry for this source. The source text,
    // decoded as UTF-8, is shown instead.
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

} // namespace tinqua::ProgramTranslation
