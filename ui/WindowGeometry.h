#pragma once

#include "Twips.h"

namespace murmurine {

// Where the main window's client area opens, its size, and its controls,
// each named for its role.
struct MainWindowGeometry {
    TwipsRect clientArea;
    TwipsRect scrambleCaption;
    TwipsRect scrambleButton;
    TwipsRect sayingBox;
    TwipsRect generateButton;
    TwipsRect copyButton;
    TwipsRect aboutButton;
    TwipsRect exitButton;
};

inline constexpr MainWindowGeometry mainWindowGeometry{
    .clientArea = {1656, 2412, 6540, 2496},
    .scrambleCaption = {45, 60, 2085, 480},
    .scrambleButton = {2325, 180, 465, 300},
    .sayingBox = {165, 675, 5835, 1200},
    .generateButton = {45, 2010, 2460, 405},
    .copyButton = {3645, 2085, 735, 315},
    .aboutButton = {4665, 2085, 720, 315},
    .exitButton = {5655, 2085, 735, 315},
};

// The About window opens beside the main window, so only the size of its
// client area is fixed. Its picture keeps its own size: only the corner is.
struct AboutWindowGeometry {
    TwipsSize clientArea;
    TwipsRect okButton;
    TwipsRect text;
    TwipsPoint picture;
};

inline constexpr AboutWindowGeometry aboutWindowGeometry{
    .clientArea = {7536, 4512},
    .okButton = {7020, 4080, 510, 390},
    .text = {45, 3090, 6885, 1365},
    .picture = {-12, -60},
};

} // namespace murmurine
