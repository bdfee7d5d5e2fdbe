// stb_truetype's implementation for the web build (the desktop links Debian's libstb).
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
