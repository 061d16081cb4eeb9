/* The program's name, the names of the resources built into it and its
   version, shared by the resource script and the C++ code; below them, for
   the code alone, the texts and the table of pictures made from them. */
#pragma once

#define KESTROVA_NAME "Kestrova"

/* Why bare names: the resource compiler joins a quoted name to the quoted
   file name on the line before it. The code takes them as text. */
#define KESTROVA_RES_ICON KESTROVA_ICON
#define KESTROVA_RES_PANORAMA_2048 PANORAMA_2048
#define KESTROVA_RES_PANORAMA_1024 PANORAMA_1024
#define KESTROVA_RES_BANNER_MEDIUM BANNER_MEDIUM
#define KESTROVA_RES_BANNER_LOW BANNER_LOW
#define KESTROVA_RES_HELP_CHART HELP_CHART

#define KESTROVA_TEXT(name) KESTROVA_TEXT_OF(name)
#define KESTROVA_TEXT_OF(name) #name

#define KESTROVA_VERSION_NUMBERS 1,0,0,3
#define KESTROVA_VERSION_TEXT "1.0.0.3"

#ifndef RC_INVOKED
#include "toolkit/backend.h"

namespace kestrova {

// The application title: the program's name, shown in the title of message
// boxes that give none.
inline constexpr const char* kApplicationTitle = KESTROVA_NAME;
// Caption of every form of the program and the single-instance key.
inline constexpr const char* kWindowTitle = KESTROVA_NAME " Ekran Koruyucusu";

// The pictures built into the program (resource names and sizes).
namespace pictures {
inline constexpr toolkit::EmbeddedPicture kPanorama2048{KESTROVA_TEXT(KESTROVA_RES_PANORAMA_2048), 2048, 2048};
inline constexpr toolkit::EmbeddedPicture kPanorama1024{KESTROVA_TEXT(KESTROVA_RES_PANORAMA_1024), 1024, 1024};
inline constexpr toolkit::EmbeddedPicture kBannerMedium{KESTROVA_TEXT(KESTROVA_RES_BANNER_MEDIUM), 610, 80};
inline constexpr toolkit::EmbeddedPicture kBannerLow{KESTROVA_TEXT(KESTROVA_RES_BANNER_LOW), 610, 80};
inline constexpr toolkit::EmbeddedPicture kHelp{KESTROVA_TEXT(KESTROVA_RES_HELP_CHART), 650, 286};
inline constexpr const char* kIcon = KESTROVA_TEXT(KESTROVA_RES_ICON);
}  // namespace pictures

}  // namespace kestrova
#endif
