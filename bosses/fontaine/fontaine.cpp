/*
 * Writes letters, words and quotations in bullets. glyph_of() gives a character's picture, which
 * drop_word() turns into dots all at once and the pixel generators send out volley by volley.
 * choose_attack() clears the generator data and starts a writing state, which returns to the
 * chooser when its quota or its text is used up. At 30 percent health the taunt cuts in, and the
 * last words follow with no quota. shot_count times the pauses in all of these states.
 */
#include "bosses/fontaine/fontaine.h"

#include "art/bosses/common.h"
#include "art/bosses/fontaine.h"
#include "bosses/common/choosers.h"
#include "bosses/fontaine/alphabet.h"
#include "bosses/fontaine/words.h"
#include "combat/pools.h"
#include "core/layers.h"
#include "core/rooms.h"

namespace {

// A dot of a word.
class o_fontaine_projectile1 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_fontaine_projectile1, s_fontaine_projectile1_friend);
        move_speed = 1.5;
        roll_friend();
    }
};

// A dot of a quotation.
class o_fontaine_projectile2 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_fontaine_projectile2, s_fontaine_projectile1_friend);
        move_speed = 1.5;
        heart_rate = no_hearts;
        depth = layer::projectiles + 90;
    }
};

// A dot of a single letter.
class o_fontaine_projectile3 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_fontaine_projectile3, s_fontaine_projectile1_friend);
        move_speed = 2;
        trail = {15};
        roll_friend();
    }
};

// A blot of the patterns beside a quotation.
class o_fontaine_projectile4 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_fontaine_projectile4, s_wizardlizard_projectile2_friend);
        move_speed = 1.5;
        trail = {15};
        roll_friend();
    }
};

// A dot of a word of the last phase.
class o_fontaine_projectile5 : public o_projectile {
    void create() override {
        o_projectile::create();
        wear(s_fontaine_projectile5, s_fontaine_projectile1_friend);
        move_speed = 1.7;
        roll_friend();
    }
};

enum : Pool { pool_words = 1, pool_quotation, pool_letters, pool_blots, pool_last_words };

constexpr int letters_per_attack = 22;
constexpr int words_per_attack = 10;

constexpr RingPattern blot_fans{.radius = 26,
                                .unit_range = 70,
                                .num_per_1un = 4,
                                .rotation = 270,
                                .time_int = 48,
                                .num_1timing = 4,
                                .int_1timing = 4,
                                .obj = pool_blots};
constexpr RingPattern blot_rings{
    .radius = 26, .unit_num = 25, .time_int = 100, .num_1timing = 3, .int_1timing = 5, .obj = pool_blots};

// The sign of spin_speed gives the turning side, and rotation shifts the start, which keeps two
// opposed patterns from beginning on the same angles.
constexpr RingPattern turning_pairs(int pairs, double spin_speed, double rotation = 0) {
    return {.radius = 26,
            .unit_range = 10,
            .num_per_1un = 2,
            .unit_num = pairs,
            .rotation = rotation,
            .spin_speed = spin_speed,
            .time_int = 12,
            .obj = pool_blots};
}

enum class Ink { plain, friends, hearts };

// Compares whole words in lower case, and a word that is not listed here stays plain.
Ink ink_of(std::string_view word) {
    if (word == "good" || word == "like" || word == "nice" || word == "safe") return Ink::friends;
    if (word == "cat" || word == "life" || word == "heal" || word == "love") return Ink::hearts;
    return Ink::plain;
}

// Calls `action` with the place of each of the glyph's dots.
template <class Action>
void for_each_dot(BulletPicture glyph, Vec top_middle, Action action) {
    constexpr Vec spacing{5, 6};

    Vec at = top_middle;
    for (const std::string_view row : glyph) {
        // Half the row's width to the left: five cells start 10 pixels left of the middle and end
        // 10 right of it. Each row is centred by its own length, so rows of unequal length would
        // not line up. The cast comes before the subtraction because size() is unsigned and would
        // wrap for an empty row.
        at.x = top_middle.x - spacing.x * (static_cast<double>(row.size()) - 1) / 2;
        for (const char cell : row) {
            // A row with an even number of cells starts on a half pixel, and the floor puts its
            // dots on whole ones: around 100, four cells land on 92, 97, 102 and 107.
            if (cell == '#') action(Vec{std::floor(at.x), std::floor(at.y)});
            at.x += spacing.x;
        }
        at.y += spacing.y;
    }
}

void make_small_heart(o_projectile& dot) {
    dot.create_heart();
    // Set after create_heart(), so this small sprite is the one that stays.
    dot.sprite = s_fontaine_heart;
    dot.draw_outline = false;
}

// The whole word at once, centred on the field.
void drop_word(std::string_view word, Ink ink, double top, Pool pool) {
    constexpr double letter_spacing = 32;

    // Drawn once for the word and shared by its dots, so the letters keep their shape while the
    // word drifts slightly sideways.
    const Vec heading{rng.real(-0.2, 0.2), 1};
    // The first letter's middle. Five letters span 128 pixels between the outer middles, so it
    // lies 64 left of the field's middle.
    double centre = (level_width - letter_spacing * (static_cast<double>(word.size()) - 1)) / 2;
    for (const char character : word) {
        // A character without a picture yields no dots but still takes up its 32 pixels.
        for_each_dot(glyph_of(character), {centre, top}, [&](Vec at) {
            o_projectile& dot = create_projectile_from_pool(at, pool);
            dot.unit_vector = heading;
            if (word == "love") dot.heart_earns = ACV_LOVE;
            // Plain ink changes nothing here, so such dots keep whatever they rolled in create().
            if (ink == Ink::friends) dot.make_friend();
            if (ink == Ink::hearts) make_small_heart(dot);
        });
        centre += letter_spacing;
    }
}

}  // namespace

void o_fontaine::create() {
    boss_init(20000);
    create_pool(pool_words, kind<o_fontaine_projectile1>);
    create_pool(pool_quotation, kind<o_fontaine_projectile2>);
    create_pool(pool_letters, kind<o_fontaine_projectile3>);
    create_pool(pool_blots, kind<o_fontaine_projectile4>);
    create_pool(pool_last_words, kind<o_fontaine_projectile5>);
    set_hover({.length = 15, .speed = 1, .drop = 16});
}

Sprite o_fontaine::get_state_data(int for_state) const {
    switch (for_state) {
        case fontaine_state_taunt:
        case fontaine_state_last_words: return s_fontaine_angry;
        case boss_state_defeated: return s_fontaine_defeated;
        default: return s_fontaine;
    }
}

void o_fontaine::step() {
    Boss::step();
    hover();

    switch (state) {
        case boss_state_hidden: appear(); break;
        case boss_state_intro:
            if (after(60, boss_state_chooser)) comment(Emoji::slightly);
            break;
        case boss_state_chooser: choose_attack(); break;
        case fontaine_state_letters: write_letters(); break;
        case fontaine_state_words: write_words(); break;
        case fontaine_state_quotation:
            write_quotation();
            fire_side_pattern();
            break;
        case fontaine_state_taunt: after(240, fontaine_state_last_words); break;
        case fontaine_state_last_words: write_last_words(); break;
        case boss_state_defeated: smoulder(DefeatSmoke::sounding, Emoji::steam); break;
    }
    // Comes after the switch, so it overrides a state that an attack has just set. The taunt
    // itself does not pass the comparison and is not started again.
    if (state < fontaine_state_taunt && battle.boss_hp_at_most(0.3)) {
        state = fontaine_state_taunt;
        comment(Emoji::angry);
    }
}

// Letters and words stand twice, so either can follow itself.
void o_fontaine::choose_attack() {
    constexpr int options[]{fontaine_state_letters, fontaine_state_words, fontaine_state_letters, fontaine_state_words,
                            fontaine_state_quotation};

    if (!elapsed(80)) return;
    // pre_chosen remembers the place in the list and not the state. The quotation has one place,
    // so it cannot follow itself.
    state = options[pick_other(std::size(options), pre_chosen)];
    // A quotation can end while its side pattern is in the middle of a cycle, and leftover
    // progress would carry over into the next attack.
    bullet_hell_array0 = bullet_hell_array1 = bullet_hell_array2 = {};
    shot_num = 0;
    if (state == fontaine_state_quotation) comment(Emoji::thinking);
}

// Runs on entering the state and after each finished letter. The generator data has to be cleared
// with the new letter, because write_letters() compares its volley count with the picture's rows.
void o_fontaine::next_letter() {
    letter = static_cast<char>(rng.whole('a', 'z'));
    shot_count.left = rng.whole(10, 20);
    bullet_hell_array0 = {};
}

void o_fontaine::write_letters() {
    if (is_state_switched) next_letter();
    if (!shot_count.due()) return;

    const PixelPattern rows{
        .picture = glyph_of(letter), .time_int = 90, .int_1timing = 2, .spacing = 6, .obj = pool_letters};
    const Vec origin{1.0 * rng.whole(20, level_width - 20), orig.y + 8};
    bullet_hell_generator_pixel_friendunit(origin, rows, bullet_hell_array0, {s_fontaine_projectile1_friend});
    // One volley is one row, so a picture of seven rows is finished with the seventh volley.
    if (bullet_hell_array0.volleys_fired < std::ssize(rows.picture)) return;

    next_letter();
    // A letter has already been drawn when the quota is reached. It is not written, as the next
    // entry into this state draws another.
    if (++shot_num == letters_per_attack) state = boss_state_chooser;
}

void o_fontaine::write_words() {
    if (!shot_count.due()) return;
    // Checked before a word is dropped, so the pause after the tenth word still passes before the
    // chooser takes over.
    if (shot_num == words_per_attack) {
        state = boss_state_chooser;
        return;
    }
    const std::string_view word = rng.pick(list_word);
    drop_word(word, ink_of(word), y + 6, pool_words);
    shot_count.left = 50;
    ++shot_num;
}

void o_fontaine::write_last_words() {
    // The attack that the taunt cut off may have left a pause running.
    if (is_state_switched) shot_count = {};
    if (!shot_count.every(40)) return;

    // Three draws out of five give a plain word. The other two give a word of friends, or of
    // hearts if it is "love".
    if (rng.whole(0, 4) <= 2) return drop_word(rng.pick(list_word3), Ink::plain, y + 6, pool_last_words);
    const std::string_view word = rng.pick(list_word4);
    drop_word(word, word == "love" ? Ink::hearts : Ink::friends, y + 6, pool_last_words);
}

void o_fontaine::write_quotation() {
    if (is_state_switched) {
        // The view is used up from the front, one character at a time, while the text in the list
        // stays as it is.
        quotation = rng.pick(list_word2);
        bullethell_type = rng.whole(0, 3);
    }
    if (!shot_count.due()) return;

    const PixelPattern columns{.picture = glyph_of(quotation.front()),
                               .time_int = 90,
                               .int_1timing = 3,
                               .spacing = 7,
                               .direc = 180,
                               .obj = pool_quotation};
    bullet_hell_generator_vert_pixel_friendunit({level_width - 20, 100}, columns, bullet_hell_array0,
                                                {s_fontaine_projectile1_friend, 9999});
    // One volley is one column, so the length of the first row says when the character is
    // complete. This needs a picture with at least one row, so a quotation may hold only
    // characters that glyph_of() knows, and it must not be empty.
    if (bullet_hell_array0.volleys_fired < std::ssize(columns.picture.front())) return;

    quotation.remove_prefix(1);
    if (quotation.empty()) {
        state = boss_state_chooser;
    } else {
        shot_count.left = 8;
        bullet_hell_array0 = {};
    }
}

// step() calls this after write_quotation(), which draws bullethell_type on the state's first
// step. It also runs once more on the step that ends the quotation.
void o_fontaine::fire_side_pattern() {
    const auto fire = [&](const RingPattern& pattern, BulletHellData& data) {
        bullet_hell_generator_friendunit(position(), pattern, data, {s_fontaine_projectile4_friend});
    };
    switch (bullethell_type) {
        case 0: fire(blot_fans, bullet_hell_array1); break;
        case 1: fire(turning_pairs(4, 0.8), bullet_hell_array1); break;
        case 2:
            // Two patterns turn against each other here, so each needs its own data.
            // bullet_hell_array0 is taken by the quotation.
            fire(turning_pairs(2, 1), bullet_hell_array1);
            fire(turning_pairs(2, -1, 6), bullet_hell_array2);
            break;
        case 3: fire(blot_rings, bullet_hell_array2); break;
    }
}
