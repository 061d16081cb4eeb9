/* The names of the resources built into the program and its version, shared
   by the resource script and the C++ code: preprocessor lines only. */
#pragma once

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
