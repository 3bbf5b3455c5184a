/*
 * Checks that a text lookup picks the column of the language and the table asked for, even where
 * two tables share a key such as "back".
 */
#include "core/texts.h"

#include <gtest/gtest.h>

TEST(Texts, EachLanguageReadsItsOwnColumnOfTheTableAsked) {
    // Indexed by language number, so the order must match the Language values.
    const std::string_view prefixes[] = {"Language", "言語/", "語言/", "语言/", "언어/", "Langue/", "Idioma/"};
    for (int lang = 0; lang < language_count; ++lang) {
        EXPECT_TRUE(text_pause("language", lang).starts_with(prefixes[lang])) << lang;
        EXPECT_TRUE(text_game("back", lang).starts_with(':')) << lang;
        EXPECT_FALSE(text_pause("back", lang).starts_with(':')) << lang;
    }
}

TEST(Texts, AnUntranslatedTextReadsAsEnglishButAnEmptyOneStaysEmpty) {
    EXPECT_EQ(text_chara("king", lang_korean), "quartzite");
    EXPECT_EQ(text_game("highscore", lang_korean), "");
    EXPECT_ANY_THROW(text_game("no such key", lang_english));
}
