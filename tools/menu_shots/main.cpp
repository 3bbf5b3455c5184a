// Renders every menu screen, with the CRT filter off and on, in the chosen languages, and saves a picture of each.
// A sheet per screen puts the field of each language and mode side by side, for reading the texts at a glance.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <functional>

#include "core/battle_state.h"
#include "core/boss_data.h"
#include "core/progress.h"
#include "core/settings.h"
#include "core/window.h"
#include "engine/backend/image.h"
#include "flow/battle/battle_flow.h"
#include "flow/levelselect/level_select.h"
#include "flow/menu/pause_menu.h"
#include "flow/tutorial.h"
#include "flow/unlock_popup.h"
#include "tools/harness/harness.h"

namespace {

struct Options {
    std::filesystem::path folder = "menu_pictures";
    std::vector<int> languages{lang_english, lang_japanese, lang_french};
    std::vector<std::string> only;
    double scale = 3;
    bool unsaved = false;
};

game_pause_mgr& menu() {
    return *first<game_pause_mgr>();
}

int round_state() {
    const game_levelclear_mgr* flow = first<game_levelclear_mgr>();
    return flow ? flow->state : -1;
}

// Whether the room's pop-up that announces a character or CRT mode is up.
bool bonus_popup_shown() {
    for (const hud_draw_unlock& popup : each<hud_draw_unlock>()) {
        if (popup.chara > 0 && popup.shown) return true;
    }
    return false;
}

int level_select_state() {
    const game_levelselect_mgr* select = first<game_levelselect_mgr>();
    return select ? select->state : -1;
}

// Drives the game by its keys, as a player at a keyboard would.
class Visit {
public:
    explicit Visit(Harness& game) : game(game) {}

    void wait(const std::function<bool()>& done, const char* what) {
        if (!game.run_until(done, 2400)) throw std::runtime_error(fmt::format("never reached {}", what));
    }
    void confirm() { game.press(Key::z); }
    // Presses confirm in every other frame, as a player hurrying on would.
    void confirm_until(const std::function<bool()>& done, const char* what) {
        for (int frame = 0; frame < 2400 && !done(); frame += 2) {
            confirm();
            game.run();
        }
        if (!done()) throw std::runtime_error(fmt::format("never reached {}", what));
    }
    void start() { game.press(Key::escape); }
    void move(int steps) {
        for (; steps > 0; --steps) game.press(Key::right);
        for (; steps < 0; ++steps) game.press(Key::left);
    }
    template <class Item>
    void choose(const std::vector<Item>& items, int cursor, Item item) {
        const auto found = std::ranges::find(items, item);
        if (found == items.end())
            throw std::runtime_error(fmt::format("item {} is not listed", static_cast<int>(item)));
        move(static_cast<int>(found - items.begin()) - cursor);
        confirm();
    }
    void choose(PauseItem item) { choose(menu().main_page.pause_items, menu().main_page.select_pos, item); }
    void choose(OptionItem item) { choose(menu().option_page.option_items, menu().option_page.cursor, item); }

    void title() {
        game.enter_room(rm_title);
        wait([] { return menu().is_open(); }, "the title menu");
    }
    void level_select() {
        game.enter_room(rm_levelselect);
        wait([] { return level_select_state() == levelselect_state_browse; }, "the level select");
    }
    void enter_round(int level, int state) {
        game.enter_battle(level);
        wait([=] { return round_state() == state; }, "the battle state");
    }
    void fight(int level) {
        enter_round(level, round_state_fight);
        wait([] { return battle.controlable; }, "control");
    }
    void pause() {
        start();
        wait([] { return menu().is_open(); }, "the pause menu");
    }

    void lesson(int step) {
        fight(1);
        wait([] { return first<hud_tutorial>()->state == tutorial_step_move; }, "the first lesson");
        first<hud_tutorial>()->state = step;
    }

private:
    Harness& game;
};

struct MenuScreen {
    const char* name;
    int settle;  // frames to let slides, typing and drops end
    std::function<void(Visit&)> reach;
};

const std::vector<MenuScreen> screens{
    {"title", 60, [](Visit& visit) { visit.title(); }},
    {"pause", 10,
     [](Visit& visit) {
         visit.fight(2);
         visit.pause();
     }},
    {"options", 10,
     [](Visit& visit) {
         visit.fight(2);
         visit.pause();
         visit.choose(pause_item_option);
     }},
    {"language", 10,
     [](Visit& visit) {
         visit.title();
         visit.choose(pause_item_option);
         visit.choose(option_item_language);
     }},
    {"palette", 30,
     [](Visit& visit) {
         visit.title();
         visit.choose(pause_item_palette);
     }},
    {"credits", 10,
     [](Visit& visit) {
         visit.title();
         visit.choose(pause_item_credit);
     }},
    {"level-select", 30, [](Visit& visit) { visit.level_select(); }},
    {"character-choice", 30,
     [](Visit& visit) {
         visit.level_select();
         visit.confirm();
         visit.wait([] { return level_select_state() == levelselect_state_chara_select; }, "the character choice");
     }},
    {"unlock-popup", 60,
     [](Visit& visit) {
         // A first clear of level 1 opens the rest of its floor.
         const int first_level = boss_data[1].uniq_id;
         progress.boss_progress[first_level] = true;
         progress.resultdata_maxchain[first_level] = 0;
         progress.resultdata_time[first_level] = 999'000;
         visit.level_select();
     }},
    // Clearing the first floor opens the whole second one: the longest list, five names.
    {"unlock-popup-floor", 60,
     [](Visit& visit) {
         for (int level = 1; level <= levels_per_floor; ++level) {
             const int index = boss_data[level].uniq_id;
             progress.boss_progress[index] = true;
             progress.resultdata_maxchain[index] = 999;
             progress.resultdata_time[index] = 1000;
         }
         visit.level_select();
     }},
    // The last floor, where the strip has a floor on its left alone.
    {"level-select-last", 30,
     [](Visit& visit) {
         progress.level_id = level_count;
         visit.level_select();
     }},
    {"results", 240,
     [](Visit& visit) {
         visit.fight(2);
         battle.maxchainthislevel = battle.totalchainthislevel = 42;
         battle.boss_hp = 0;
         visit.wait([] { return round_state() == round_state_results; }, "the results");
     }},
    // A first clear of cap-cake opens two palettes, which the results list in a pop-up.
    {"palette-popup", 90,
     [](Visit& visit) {
         visit.fight(2);
         battle.boss_hp = 0;
         visit.wait(
             [] {
                 const hud_draw_unlock* popup = first<hud_draw_unlock>();
                 return popup && popup->shown;
             },
             "the palette pop-up");
     }},
    // After the palettes, a first clear of spinel brings a character, whose name is a text of each language.
    {"character-popup", 60,
     [](Visit& visit) {
         visit.fight(3);
         battle.boss_hp = 0;
         visit.confirm_until(bonus_popup_shown, "the character pop-up");
     }},
    // Its line has two in Japanese.
    {"crt-popup", 60,
     [](Visit& visit) {
         progress.crtmode_unlocked = false;
         visit.fight(16);
         battle.boss_hp = 0;
         visit.confirm_until(bonus_popup_shown, "the CRT pop-up");
     }},
    {"game-over", 90,
     [](Visit& visit) {
         visit.fight(2);
         battle.hp = 0;
         visit.wait([] { return round_state() == round_state_gameover_menu; }, "the game-over menu");
     }},
    {"cut-in", 45, [](Visit& visit) { visit.enter_round(2, round_state_cutin); }},
    // Not a menu, but its lines are the longest that the text queue draws.
    {"tutorial", 40, [](Visit& visit) { visit.lesson(tutorial_step_break); }},
    // The widest badge, the counter, beside the longest lines that share a row with one.
    {"tutorial-count", 40, [](Visit& visit) { visit.lesson(tutorial_step_chain); }},
};

std::string language_name(int lang) {
    constexpr std::array names{"en", "ja", "zh-hant", "zh-hans", "ko", "fr", "es"};
    return names.at(static_cast<std::size_t>(lang));
}

// A fresh game for each picture, so that no screen inherits another's state. An unsaved game finds a folder in its
// save's place, which it leaves there.
Image shoot(const MenuScreen& screen, int lang, bool crt, const Options& options) {
    const double scale = options.scale;
    const TempFolder saves;
    if (options.unsaved) std::filesystem::create_directory(saves.path() / "savedata.ini");
    Harness game({.save_dir = saves.path().string(), .render = true});
    game.boot();
    progress.crtmode_unlocked = true;
    settings.lang = static_cast<Language>(lang);
    settings.crt_enabled = settings.crt_enabled_saved = crt;
    settings.screen_pixel_size = settings.screen_pixel_size_saved = scale;
    settings.screen_shape_type = screen_shape_horizontal;
    settings.windowmode = windowmode_windowed;
    change_window_size();

    Visit visit(game);
    screen.reach(visit);
    game.run(screen.settle);
    return game.capture();
}

// The field and a little of its sides, where every menu draws.
Image field_of(const Image& picture, double scale) {
    const int width = static_cast<int>(std::min<double>(picture.width, (level_width + 24) * scale));
    return picture.cropped((picture.width - width) / 2, 0, width, picture.height);
}

Image side_by_side(const std::vector<Image>& pictures) {
    constexpr int gap = 8;
    int width = 0, height = 0;
    for (const Image& picture : pictures) {
        width += picture.width + gap;
        height = std::max(height, picture.height);
    }
    Image sheet = Image::blank(width, height);
    int left = 0;
    for (const Image& picture : pictures) {
        for (int y = 0; y < picture.height; ++y) {
            std::copy_n(picture.bytes.begin() + static_cast<std::ptrdiff_t>(picture.offset(0, y)),
                        picture.width * Image::channels, sheet.bytes.begin() + sheet.offset(left, y));
        }
        left += picture.width + gap;
    }
    return sheet;
}

void save(const Image& picture, const std::filesystem::path& file) {
    if (!save_png(picture, file)) throw std::runtime_error("cannot write " + file.string());
    fmt::print("{}\n", file.string());
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CLI::App command_line("Renders every menu screen of Catchfire with the CRT filter off and on.");
        Options options;
        command_line.add_option("folder", options.folder, "Where the pictures go; menu_pictures by default");
        command_line.add_option("--lang", options.languages, "The languages, as numbers; 0, 1 and 5 by default")
            ->check(CLI::Range(0, language_count - 1));
        command_line.add_option("--only", options.only, "Only these screens");
        command_line.add_option("--scale", options.scale, "Window pixels to a game pixel")->check(CLI::Range(1, 6));
        command_line.add_flag("--unsaved", options.unsaved, "With a save that can't be written");
        CLI11_PARSE(command_line, argc, argv);

        std::filesystem::create_directories(options.folder);
        for (const MenuScreen& screen : screens) {
            if (!options.only.empty() && std::ranges::find(options.only, screen.name) == options.only.end()) continue;
            std::vector<Image> fields;
            for (const int lang : options.languages) {
                for (const bool crt : {false, true}) {
                    const Image picture = shoot(screen, lang, crt, options);
                    save(picture, options.folder / fmt::format("{}-{}-{}.png", screen.name, language_name(lang),
                                                               crt ? "crt" : "plain"));
                    fields.push_back(field_of(picture, options.scale));
                }
            }
            save(side_by_side(fields), options.folder / fmt::format("{}-sheet.png", screen.name));
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "menu_shots: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
