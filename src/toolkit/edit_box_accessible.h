// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace dayvane {

// Makes assistive technology read an edit box as editable text whose text has no attributes
// anywhere in it: one run from its start to its end. Qt's own interface for a line edit reports
// an empty run at each offset, and a screen reader that reads the text run by run then drops its
// last character ("202" for "2026"). The text is read whole, a NUL included (WholeForTheBus).
// Installed once, with the toolkit's other interfaces (InstallAccessibleInterfaces).
void InstallEditBoxAccessibleFactory();

class EditBox;
// The box's interface is made anew, under a new id, the next time assistive technology asks for
// it; nothing while none listens.
void RenewEditBoxAccessible(EditBox& box);

}  // namespace dayvane
