#pragma once

#include <string_view>

// What the professor writes. A word has four characters at most, or it would not fit the field.

inline constexpr std::string_view list_word[]{
    "good", "like", "nice", "safe", "cat",  "life", "heal", "love", "abc",  "abc",  "hi!",  "a ok", "ink",
    "pen",  "nib",  "book", "page", "word", "read", "quiz", "exam", "test", "note", "desk", "math", "sum",
    "art",  "poem", "verb", "noun", "idea", "why",  "how",  "who",  "yes",  "no",   "go",   "up",   "oh",
    "wow",  "oops", "zap",  "buzz", "jump", "jam",  "tea",  "cake", "pie",  "egg",  "fox",  "owl",  "dog",
    "frog", "duck", "bee",  "yak",  "sun",  "moon", "star", "rain", "snow", "tree", "kite", "box",  "zoo",
};

// Quotations.
inline constexpr std::string_view list_word2[]{
    "'ink, then think'",
    "'look before you leap!'",
    "'practice makes perfect'",
    "'better late than never'",
    "'mind your p's and q's!'",
    "'every cloud has a silver lining'",
    "'where there is a will, there is a way'",
    "'great oaks from little acorns grow'",
    "'who put jam in my dictionary?'",
    "'a blot is only a dot with big dreams'",
    "'is a question still a question, once answered?'",
    "'quiet, please! the commas are sleeping'",
    "'i before e, except when i say so!'",
    "'if at first you do not succeed, try, try again'",
    "'dot every i, cross every t, and never, ever chew on the pen'",
};

// The last phase's hostile words,
inline constexpr std::string_view list_word3[]{
    "no", "bad", "fail", "late", "redo", "grr", "boo", "bah", "stop", "blot", "mess", "rude",
};

// and its friendly ones.
inline constexpr std::string_view list_word4[]{
    "love", "hug", "joy", "yay", "kind", "hope", "pal", "calm", "glad", "warm", "help", "neat", "star",
};
