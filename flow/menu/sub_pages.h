#pragma once

#include <vector>

#include "engine/numbers.h"
#include "flow/menu/options.h"

enum PausePage { pause_page_main, pause_page_palette, pause_page_option, pause_page_language, pause_page_credit };

// The pages below the main one. Each `step` returns the page to be on afterwards.

struct OptionPage {
    void open() { cursor = 0; }
    PausePage step();
    void draw(Vec anchor) const;

    std::vector<OptionItem> option_items = usual_option_items();
    int cursor = 0;
};

struct LanguagePage {
    void open() { cursor = 0; }
    PausePage step();
    void draw(Vec anchor) const;

    int cursor = 0;  // row 0 leads back, and the languages follow
};

// A carousel that applies each palette as the cursor reaches it.
class PalettePage {
public:
    // Lists the palettes that are unlocked by now. The menu does so once, when it is made, so palettes that a fight's
    // results unlock join the list in the next room, after their pop-up.
    void list_palettes();
    // Puts the cursor on the palette in use.
    void open();
    PausePage step();
    void draw(Vec anchor);

private:
    int palette_at(int rows_from_cursor) const;

    std::vector<int> palette_items_id;
    int cursor = 0;
    Vec glide;
    double palette_chara_spr_sub = 0;
};

struct CreditPage {
    PausePage step();
    void draw(Vec anchor) const;

    double credit_yoffset = 0;
};
