#include "app/system_translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QObject>
#include <QStringList>
#include <QTranslator>

namespace talvira {

bool WantsTranslatedQtTexts(const QLocale& locale) {
  // The first language of the list decides: LANGUAGE=en:es under
  // LANG=es_ES asks for English.
  const QStringList languages = locale.uiLanguages();
  if (languages.isEmpty()) {
    return false;
  }
  const QLocale first(languages.front());
  return first.language() != QLocale::C && first.language() != QLocale::English;
}

bool InstallQtTranslations(QObject* owner, const QLocale& locale, const QString& directory) {
  if (!WantsTranslatedQtTexts(locale)) {
    return false;
  }
  // A right-to-left language's translation would mirror every window (Qt
  // reads the layout direction from it); the windows and their Spanish
  // texts are laid out left to right whatever the language.
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  auto* translator = new QTranslator(owner);
  if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), directory) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  return true;
}

bool InstallQtTranslations(QObject* owner) {
  const QLocale locale = QLocale::system();
  if (!WantsTranslatedQtTexts(locale)) {
    return false;
  }
  return InstallQtTranslations(owner, locale, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void SetProgramLanguage() {
  QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
}

}  // namespace talvira
