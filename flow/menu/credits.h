#pragma once

#include <string_view>

// The same in every language, and only in characters of the small sprite font, at most 24 to a line.
inline constexpr std::string_view credit_text = R"(developed by
the catchfire team

game design/code/art:
the catchfire team


music:
the catchfire team



--


sound effects:
the catchfire team

pixel lettering:
the catchfire team


--


built with:
sdl2
sdl2 ttf
freetype
harfbuzz
libepoxy
openal soft
libsndfile
ogg vorbis
fmt
nlohmann/json
cli11
stb

made with:
librsvg
cairo
googletest
cmake
ninja

thank you for playing!



--

)"
                                                "ö         \n"
                                                R"(crt shaders by
the catchfire team

noto sans cjk
sil open font license
1.1, copyright
2014-2021 adobe

dotgothic16
licensed under
sil open font license
1.1
copyright 2020,
dotgothic16 authors

)";
