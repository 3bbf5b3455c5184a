/*
 * Ties each level number to the class of its boss and to the three pictures that go with it. One
 * compile-time table holds both, so a level's boss and its art sit side by side. Two paths lead
 * out of it: boss_of_level looks up a single class on demand, while set_boss_art copies the
 * pictures of every row into boss_art_table, from which they can be read without the boss classes.
 * That copy has to run before anything relies on those pictures. The rows are constant, so no
 * state is kept between calls.
 */
#include "app/boss_table.h"

#include "art/bosses/alchemist.h"
#include "art/bosses/beamer.h"
#include "art/bosses/blockman.h"
#include "art/bosses/capcup.h"
#include "art/bosses/chest.h"
#include "art/bosses/cuesports.h"
#include "art/bosses/darkalex.h"
#include "art/bosses/devil.h"
#include "art/bosses/ditto.h"
#include "art/bosses/doodem.h"
#include "art/bosses/fastfoods.h"
#include "art/bosses/fontaine.h"
#include "art/bosses/hazel.h"
#include "art/bosses/invaders.h"
#include "art/bosses/kevin.h"
#include "art/bosses/knight.h"
#include "art/bosses/medusa.h"
#include "art/bosses/mrballoon.h"
#include "art/bosses/puffer.h"
#include "art/bosses/shogun.h"
#include "art/bosses/slimeguard.h"
#include "art/bosses/spectralspy.h"
#include "art/bosses/tennis.h"
#include "art/bosses/ufocat.h"
#include "art/bosses/umbrella.h"
#include "art/bosses/wallboss.h"
#include "art/bosses/wattson.h"
#include "art/bosses/wizardlizard.h"
#include "art/bosses/xiaolongbros.h"
#include "art/bosses/zinovia.h"
#include "art/combat.h"
#include "bosses/alchemist/alchemist.h"
#include "bosses/beamer/beamer.h"
#include "bosses/blockman/blockman.h"
#include "bosses/capcup/capcup.h"
#include "bosses/chest/chest.h"
#include "bosses/cuesports/cuesports.h"
#include "bosses/darkalex/darkalex.h"
#include "bosses/devil/devil.h"
#include "bosses/ditto/ditto.h"
#include "bosses/doodem/doodem.h"
#include "bosses/fastfoods/fastfoods.h"
#include "bosses/fontaine/fontaine.h"
#include "bosses/hazel/hazel.h"
#include "bosses/invaders/invaders.h"
#include "bosses/kevin/kevin.h"
#include "bosses/knight/knight.h"
#include "bosses/medusa/medusa.h"
#include "bosses/mrballoon/mrballoon.h"
#include "bosses/puffer/puffer.h"
#include "bosses/shogun/shogun.h"
#include "bosses/slimeguard/slimeguard_first.h"
#include "bosses/spectralspy/spectralspy.h"
#include "bosses/tennis/tennis.h"
#include "bosses/ufocat/ufocat.h"
#include "bosses/umbrella/umbrella.h"
#include "bosses/wallboss/wallboss.h"
#include "bosses/wattson/wattson.h"
#include "bosses/wizardlizard/wizardlizard.h"
#include "bosses/xiaolongbros/xiaolongbros.h"
#include "bosses/zinovia/zinovia.h"
#include "core/boss_data.h"

namespace {

// A row carries no level number: its place in the table is the level. Row 0 stands before the
// floors, and each floor then takes five rows, so the third boss of floor 3 is row 2 * 5 + 3 = 13,
// o_wattson. A row put in or taken out in the middle moves the later bosses to other levels, and
// more than level_count + 1 rows do not compile.
struct Row {
    // A handle to the class, not a live boss, which is why it can sit in a constexpr table. The
    // handle of a derived class is stored as one of o_boss_parent.
    Kind<o_boss_parent> boss;
    // Filled by position, not by name: the rows give portrait, pattern and tile in the order of
    // BossArt's members. Tiles may be shared: many levels use s_tile, and s_kevin_tile serves both
    // level 4 and level 13.
    BossArt art;
};

// By level, like `boss_data`.
constexpr std::array<Row, level_count + 1> rows{{
    {kind<o_slimeguard>, {s_slimeguard_portrait, s_slimeguard_pattern, s_tile}},
    // Floor 1
    {kind<o_slimeguard_first>, {s_slimeguard_portrait, s_slimeguard_pattern, s_tile}},
    {kind<o_capcup>, {s_capcup_portrait, s_capcup_pattern, s_capcup_tile}},
    {kind<o_devil>, {s_devil_portrait, s_devil_pattern, s_devil_tile}},
    {kind<o_kevin>, {s_kevin_portrait, s_kevin_pattern, s_kevin_tile}},
    {kind<o_spectralspy>, {s_spectralspy_portrait, s_spectralspy_pattern, s_spectralspy_tile}},
    // Floor 2
    {kind<o_knight>, {s_knight_portrait, s_knight_pattern, s_tile}},
    {kind<o_umbrella>, {s_umbrella_portrait, s_umbrella_pattern, s_tile}},
    {kind<o_tennis>, {s_tennis_portrait, s_tennis_pattern, s_tile}},
    {kind<o_zinovia>, {s_zinovia_portrait, s_zinovia_pattern, s_tile}},
    {kind<o_wizardlizard>, {s_wizardlizard_portrait, s_wizardlizard_pattern, s_tile}},
    // Floor 3
    {kind<o_xiaolongbros>, {s_xiaolongbros_portrait, s_xiaolongbros_pattern, s_tile}},
    {kind<o_puffer>, {s_puffer_portrait, s_puffer_pattern, s_tile}},
    {kind<o_wattson>, {s_wattson_portrait, s_wattson_pattern, s_kevin_tile}},
    {kind<o_mrballoon>, {s_mrballoon_portrait, s_mrballoon_pattern, s_tile}},
    {kind<o_doodem>, {s_doodem_portrait, s_doodem_pattern, s_tile}},
    // Floor 4
    {kind<o_invaders>, {s_invaders_portrait, s_invaders_pattern, s_tile}},
    {kind<o_alchemist>, {s_alchemist_portrait, s_alchemist_pattern, s_tile}},
    {kind<o_chest>, {s_chest_portrait, s_chest_pattern, s_tile}},
    {kind<o_fontaine>, {s_fontaine_portrait, s_fontaine_pattern, s_fontaine_tile}},
    {kind<o_hazel>, {s_hazel_portrait, s_hazel_pattern, s_tile}},
    // Floor 5
    {kind<o_beamer>, {s_beamer_portrait, s_beamer_pattern, s_tile}},
    {kind<o_fastfoods>, {s_fastfoods_portrait, s_fastfoods_pattern, s_tile}},
    {kind<o_cuesports>, {s_cuesports_portrait, s_cuesports_pattern, s_tile}},
    {kind<o_wallboss>, {s_wallboss_portrait, s_wallboss_pattern, s_tile}},
    {kind<o_blockman>, {s_blockman_portrait, s_blockman_pattern, s_tile}},
    // Floor 6
    {kind<o_ufocat>, {s_ufocat_portrait, s_ufocat_pattern, s_tile}},
    {kind<o_medusa>, {s_medusa_portrait, s_medusa_pattern, s_tile}},
    {kind<o_ditto>, {s_ditto_portrait, s_ditto_pattern, s_tile}},
    {kind<o_shogun>, {s_shogun_portrait, s_shogun_pattern, s_tile}},
    {kind<o_darkalex>, {s_darkalex_portrait, s_darkalex_pattern, s_tile}},
}};

}  // namespace

// A plain index with no range check, so the caller must keep the level between 0 and level_count.
// Level 0 is valid and gives o_slimeguard.
Kind<o_boss_parent> boss_of_level(int level) {
    return rows[level].boss;
}

// The projection &Row::art picks the pictures out of each row, so the boss handles stay here.
// Entry i of boss_art_table receives row i, and the table must therefore have room for level_count
// + 1 entries. A second call writes the same values again and changes nothing.
void set_boss_art() {
    std::ranges::transform(rows, boss_art_table.begin(), &Row::art);
}
