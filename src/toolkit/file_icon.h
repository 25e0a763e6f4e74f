// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QIcon>
#include <QString>

namespace dayvane {

// A square picture of an icon in one size: a PNG file (a resource path or a file path), or a
// resource whose name ends in ".pixels" holding the picture's raw pixels, premultiplied ARGB32 row
// by row in the machine's byte order, which is shown where it lies, without decoding or copying.
struct IconFile {
  int size;
  QString path;
  // Among the sizes the icon lists as its own; a picture left out of the list still serves the
  // sizes near it. On X11 the window system hands every listed picture to the window manager
  // each time a window is made.
  bool listed = true;
};

// An icon of square pictures in the given sizes, each read from its file only when a picture
// near its size is first asked for: until the window system wants the icon, it costs neither the
// reading of the files nor the image plugins that reading them by name would load. A size that
// has no file of its own is drawn from the nearest larger one; every mode and state shows the
// same pictures.
QIcon FileIcon(std::vector<IconFile> files);

}  // namespace dayvane
