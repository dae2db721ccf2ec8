#pragma once
// The program's picture: a bullseye over a colour wheel, drawn at any size.

#include <QPixmap>

namespace tinqua {

QPixmap programIconPixmap(int size);

} // namespace tinqua
