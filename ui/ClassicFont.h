#pragma once

#include <QFont>

namespace murmurine {

// The small bold dialog face both windows are laid out for, with the nearest
// sans-serif faces standing in where it is not installed.
QFont classicFont();

} // namespace murmurine
