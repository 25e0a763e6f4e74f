// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The windows trim their texts as dayvane-cal does, with the engine's trim.
#include "engine/trimmed.h"
