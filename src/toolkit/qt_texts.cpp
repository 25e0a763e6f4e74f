// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace dayvane {

void QtTexts::Use(const std::string& languageCode) {
  if (languageCode == used_) return;
  if (!used_.empty()) QCoreApplication::removeTranslator(&translator_);
  used_.clear();
  if (languageCode.empty()) return;
  // Qt's widgets take their texts from the translation of Qt's base module.
  const QString file = QStringLiteral("qtbase_") + QString::fromStdString(languageCode);
  if (!translator_.load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return;
  if (QCoreApplication::installTranslator(&translator_)) used_ = languageCode;
}

}  // namespace dayvane
