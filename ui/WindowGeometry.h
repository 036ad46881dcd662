#pragma once

#include "Twips.h"

namespace murmurine {

// Where the main window's client area opens, its size, and its controls,
// named as the window names them.
struct MainWindowGeometry {
    TwipsRect clientArea;
    TwipsRect Label2;
    TwipsRect Go;
    TwipsRect Mbox;
    TwipsRect Command1;
    TwipsRect Copyit;
    TwipsRect about;
    TwipsRect Exitme;
};

inline constexpr MainWindowGeometry Form1Geometry{
    .clientArea = {1656, 2412, 6540, 2496},
    .Label2 = {45, 60, 2085, 480},
    .Go = {2325, 180, 465, 300},
    .Mbox = {165, 675, 5835, 1200},
    .Command1 = {45, 2010, 2460, 405},
    .Copyit = {3645, 2085, 735, 315},
    .about = {4665, 2085, 720, 315},
    .Exitme = {5655, 2085, 735, 315},
};

// The About window opens beside the main window, so only the size of its
// client area is fixed. Its picture keeps its own size: only the corner is.
struct AboutWindowGeometry {
    TwipsSize clientArea;
    TwipsRect Command1;
    TwipsRect Label1;
    TwipsPoint Image1;
};

inline constexpr AboutWindowGeometry AboutProgramGeometry{
    .clientArea = {7536, 4512},
    .Command1 = {7020, 4080, 510, 390},
    .Label1 = {45, 3090, 6885, 1365},
    .Image1 = {-12, -60},
};

} // namespace murmurine
