// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_layouts.h"

#include "twips.h"

#include <QtGlobal>
#include <algorithm>
#include <string>

namespace quorvel {
namespace {

// Holds the fixed layouts of the windows as tables in twips and converts them to pixels on
// request. A lookup goes by name through find() to a table row, whose numbers then pass through
// px(), which rounds to the nearest pixel. The names are the only link to the callers, so a
// renamed row needs its callers changed too.
constexpr ControlPlace mainWindowControls[] = {
    {"Image1", 120, 120, 2325, 1140}, {"Picture2", 360, 1440, 1750, 430},
    {"Command2", 0, 0, 1695, 375},    {"Picture1", 360, 1920, 1750, 430},
    {"Command1", 0, 0, 1695, 375},
};

constexpr ControlPlace cipherWindowControls[] = {
    {"Label1", 120, 120, 1335, 495},       {"Label2", 120, 720, 1095, 255},
    {"txtFileName", 120, 960, 3135, 285},  {"Picture2", 3360, 940, 1035, 315},
    {"Command2", 0, 0, 975, 255},          {"Label3", 120, 1320, 1935, 255},
    {"txtPassword", 120, 1560, 3135, 285}, {"Picture1", 3360, 1545, 1035, 315},
    {"cmdEncrypt", 0, 0, 975, 255},        {"txtBEfore", 360, 2160, 3975, 1575},
    {"Image1", 120, 2250, 195, 1425},      {"txtAfter", 360, 3840, 3975, 1575},
    {"Image2", 120, 3930, 195, 1425},      {"Picture3", 2640, 5520, 1755, 315},
    {"Command3", 0, 0, 1695, 255},         {"Picture4", 120, 5520, 795, 315},
    {"Command1", 0, 0, 735, 255},          {"ProgressBar1", 120, 5880, 4275, 195},
};

// Each pair, a grey line over a white one, is an etched separator.
constexpr LinePlace cipherWindowLines[] = {
    {"Line1", 120, 4320, 600},
    {"Line2", 120, 4320, 615},
    {"Line4", 120, 4320, 2040},
    {"Line3", 120, 4320, 2055},
};

// Serves both row types, as each has a name. The reference points into the static tables, so it
// stays valid after the call.
template <typename Place> const Place& find(std::span<const Place> places, std::string_view name)
{
    const auto found = std::find_if(places.begin(), places.end(),
                                    [name](const Place& place) { return place.name == name; });
    // qFatal() does not return, so the end iterator is never dereferenced. The copy to std::string
    // supplies the terminating null that %s needs and a string_view may lack.
    if (found == places.end())
        qFatal("no control %s in the layout", std::string(name).c_str());
    return *found;
}

} // namespace

// No separator lines here, so lineRectOf() aborts for any name on this layout.
const WindowLayout mainWindowLayout{2550, 2475, mainWindowControls, {}};
const WindowLayout cipherWindowLayout{4500, 6135, cipherWindowControls, cipherWindowLines};

QSize WindowLayout::size() const
{
    return pxSize(width, height);
}

QRect WindowLayout::rectOf(std::string_view name) const
{
    const ControlPlace& place = find(controls, name);
    // Each number is rounded by itself: Picture2 of the main window, 360, 1440, 1750, 430, becomes
    // 24, 96, 117, 29.
    return pxRect(place.left, place.top, place.width, place.height);
}

QRect WindowLayout::lineRectOf(std::string_view name) const
{
    const LinePlace& line = find(lines, name);
    // Both ends are rounded before subtracting, so the right end falls on its own rounded pixel.
    // Line1 runs from 8 to 288, 280 wide, at 40; Line2 lies directly below at 41.
    return QRect(px(line.left), px(line.top), px(line.right) - px(line.left), 1);
}

} // namespace quorvel
