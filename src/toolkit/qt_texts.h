// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <QTranslator>

namespace dayvane {

// The texts that Qt itself supplies (an edit box's context menu, a message box's button) in the
// language of the windows: Qt's own translations, found where Qt keeps them
// (QLibraryInfo::TranslationsPath; Debian's qt6-translations-l10n). While one is used, it is
// installed in the application; destroying this removes it.
class QtTexts {
 public:
  // Qt's texts in the language of that code ("ru") from now on, in every window at once; Qt's own
  // English for an empty code, or where Qt has no translation into the language.
  void Use(const std::string& languageCode);

 private:
  QTranslator translator_;
  std::string used_;  // the code of the translation installed; empty while none is
};

}  // namespace dayvane
