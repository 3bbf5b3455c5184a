#pragma once

#include <array>

// "Victory!" or "Gameover", dropping in letter by letter.
class Banner {
public:
    enum Kind { victory, game_over };

    static constexpr double length = 150;
    static constexpr int letter_count = 8;

    explicit Banner(Kind of_kind = victory) : kind(of_kind) {}

    // `count` is the frames since it began.
    void draw(double count);

private:
    void release_letter();
    void draw_letter(int index);
    void land(double letter_x) const;

    Kind kind;
    int released = 0;
    double next_letter_in = 0;
    std::array<double, letter_count> drop_time{};
};
