#pragma once

#include "engine/instance.h"

enum class Emoji {
    grinning,
    smile,
    squinting,
    natural,
    boring,
    pouting,
    confounded,
    skull,
    skullandbone,
    raisedeyebrow,
    frowning,
    hushed,
    hearteyes,
    slightly,
    angry,
    halo,
    laughing,
    smilingeyes,
    unamused,
    crying,
    sad,
    tongue,
    winking,
    zany,
    thinking,
    steam,
    winkingsmile,
    dizzy,
    pensive,
    none,
};

enum CommentDir { comment_dir_above = -1, comment_dir_on_spot = 0, comment_dir_below = 1 };

// A speech bubble that follows its speaker. Each speaker has one, which every further comment reuses.
class hud_comment : public Instance {
public:
    void alarm(int) override { fire(); }
    void draw() override;

    void fire();

    Ref<Instance> parent;
    Vec offset;
    CommentDir dir = comment_dir_on_spot;
    Emoji txt = Emoji::grinning;
    bool shown = false;
    bool rev_col = false;  // takes the other direction's colours
    double life_time = 0;

private:
    double yoffset_max = 0;
    double yoffset = 0;
    double yoffset_time = 0;
    double emoji_subimg = 0;
};

// Shows the bubble from the next frame on.
hud_comment& make_comment(Instance& speaker, Emoji emoji, Vec offset = {}, CommentDir dir = comment_dir_below);

// A dying unit's last word: at once, above it, and brief.
void make_farewell(Instance& speaker, Emoji emoji);
