/*
 * Gives a speaker a bubble with an emoji that slides into place and then vanishes. `make_comment`
 * finds or spawns the bubble, fills it in and leaves the start to an alarm, which calls `fire`.
 * From then on `draw` does all the work: it follows the speaker, paints, and advances the slide
 * and the lifetime.
 */
#include "combat/comment.h"

#include "art/emoji.h"
#include "core/clock.h"
#include "core/easing.h"
#include "core/layers.h"
#include "engine/draw.h"

namespace {

// In the order of `Emoji`.
constexpr std::array spr_emoji{
    s_emoji_grinning, s_emoji_smile,        s_emoji_squinting,   s_emoji_natural,      s_emoji_boring,
    s_emoji_pouting,  s_emoji_confounded,   s_emoji_skull,       s_emoji_skullandbone, s_emoji_raisedeyebrow,
    s_emoji_frowning, s_emoji_hushed,       s_emoji_hearteyes,   s_emoji_slightly,     s_emoji_angry,
    s_emoji_halo,     s_emoji_laughing,     s_emoji_smilingeyes, s_emoji_unamused,     s_emoji_crying,
    s_emoji_sad,      s_emoji_tongue,       s_emoji_winking,     s_emoji_zany,         s_emoji_thinking,
    s_emoji_steam,    s_emoji_winkingsmile, s_emoji_dizzy,       s_emoji_pensive,      s_emoji_none,
};
// `draw` uses the enum value as an index without a check, so a new emoji needs its sprite at the
// same place here.
static_assert(spr_emoji.size() == static_cast<std::size_t>(Emoji::none) + 1);

constexpr double slide_distance = 20;
constexpr double slide_frames = 28;
constexpr double life_frames = 110;

hud_comment& bubble_of(Instance& speaker) {
    for (hud_comment& bubble : each<hud_comment>()) {
        if (bubble.parent == Ref<Instance>(speaker)) return bubble;
    }
    auto& bubble = spawn<hud_comment>(speaker.position(), layer::hud4);
    bubble.parent = speaker;
    return bubble;
}

}  // namespace

void hud_comment::fire() {
    shown = true;
    // The slide starts 20 pixels on the speaker's side and eases to 0. Above, `dir` is -1, so the
    // bubble starts 20 lower and rises; on the spot there is no slide.
    yoffset = yoffset_max = -dir * slide_distance;
    yoffset_time = 0;
    life_time = life_frames;
}

void hud_comment::draw() {
    if (!shown) return;
    // If the speaker is gone, the bubble stays where it last was.
    if (parent) move_to(parent->position() + Vec{0, 10} + offset);

    const bool above_speaker = dir == comment_dir_above;
    // Above takes look 1 and below look 2; `rev_col` swaps the two, but has no effect on the spot.
    const int look = dir == comment_dir_on_spot ? 0 : above_speaker != rev_col ? 1 : 2;
    const Vec anchor{std::floor(x), std::floor(y + yoffset)};
    draw_sprite(s_comment_base2, look, anchor, {.yscale = above_speaker ? -1.0 : 1.0});
    draw_sprite(spr_emoji[static_cast<int>(txt)], emoji_subimg, anchor + Vec{0, 30.0 * static_cast<int>(dir)});

    yoffset = ease_out_quint(yoffset_time, yoffset_max, -yoffset_max, slide_frames);
    yoffset_time = std::min(yoffset_time + time_delta(), slide_frames);
    emoji_subimg = wrap(emoji_subimg + 0.12 * time_delta(), 2);
    life_time -= time_delta();
    if (at_most(life_time, 0)) shown = false;
}

hud_comment& make_comment(Instance& speaker, Emoji emoji, Vec offset, CommentDir dir) {
    hud_comment& bubble = bubble_of(speaker);
    bubble.set_alarm(0, 1);
    bubble.dir = dir;
    bubble.txt = emoji;
    bubble.offset = offset;
    return bubble;
}

void make_farewell(Instance& speaker, Emoji emoji) {
    hud_comment& bubble = make_comment(speaker, emoji, {}, comment_dir_above);
    bubble.set_alarm(0, 0);
    bubble.fire();
    // Has to follow `fire`, which sets the lifetime to 110.
    bubble.life_time = 20;
    bubble.rev_col = true;
}
