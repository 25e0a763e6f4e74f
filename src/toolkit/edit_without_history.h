// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QLineEdit;

namespace dayvane {

// Carries out an edit of a line edit's text as Qt carries it out, but on a copy of the line edit
// (its text, cursor, selection and limits), whose undo history goes with it; the line edit then
// takes the copy's text, which empties its own history, and the copy's cursor and selection.
// Qt's history keeps a record of some 20 bytes for each character that an edit inserts or
// removes, in storage that it reuses but never gives back while the line edit lives. Returns
// whether the edit edited the text (also to the same text again); the line edit is left as it
// was when it did not.
bool EditWithoutHistory(QLineEdit& box, const std::function<void(QLineEdit& copy)>& edit);

// Empties the line edit's undo history (not the storage Qt keeps for it), leaving its text, cursor
// and selection as they are, and telling nobody of a change.
void EmptyUndoHistory(QLineEdit& box);

}  // namespace dayvane
