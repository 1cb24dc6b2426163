// Qt's own texts in the user's language: the standard buttons of the fault
// report and the edit fields' context menus, as the system would show them.
// The program's own texts are Spanish, and read left to right, whatever the
// language.
#pragma once

#include <QLocale>
#include <QString>

class QObject;

namespace talvira {

// Whether `locale` asks for Qt's texts in a language other than the English
// they are written in: false for C and every English, true for es_ES.
bool WantsTranslatedQtTexts(const QLocale& locale);

// Installs Qt's translation ("qtbase") for `locale` from `directory`, owned
// by `owner` (it is removed again when `owner` goes). Installs nothing and
// returns false for C or English, or when the directory holds no
// translation for the locale: Qt then speaks English. The application's
// layout direction stays left to right, even for Hebrew or Arabic.
bool InstallQtTranslations(QObject* owner, const QLocale& locale, const QString& directory);

// The same for the user's locale from the directory of Qt's translations
// (Debian's qt6-translations-l10n). Under C or English it reads no file.
bool InstallQtTranslations(QObject* owner);

// Makes the program's own language, Spanish, Qt's default locale: what the
// accessibility bus reports as the application's locale, so that a screen
// reader can choose a Spanish voice whatever the user's locale. Qt's own
// texts still follow the user's locale, which InstallQtTranslations reads
// from the system, not from the default.
void SetProgramLanguage();

}  // namespace talvira
