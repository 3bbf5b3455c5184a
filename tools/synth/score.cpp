/*
 * Turns the lines of a score into a Score, in one pass from top to bottom. Patterns, instruments
 * and sections are collected as they come, and a section's rows stay plain words until a `play`
 * reads them against the steps it lands on. The chords of each played section lengthen the track,
 * and its hits and notes are then placed from the step where it began. So a name must be defined
 * before it is used, and whole-track settings before the first `play`. Harmony is checked once
 * everything has been played.
 */
#include "tools/synth/score.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "tools/synth/bars.h"
#include "tools/synth/effect.h"
#include "tools/synth/harmony.h"

namespace synth {
namespace {

using Words = std::vector<Word>;

// Far beyond any tune; only a slip, such as a pattern that repeats itself, comes near them.
constexpr std::size_t most_words = 100'000;
constexpr double longest_track_seconds = 600;

// The commands that take so many values and no more.
const std::map<std::string, std::size_t> fixed_values{
    {"tempo", 1}, {"meter", 2}, {"swing", 2}, {"echo", 2}, {"key", 2}, {"section", 1}, {"loop", 1},
};

// Holds unread words, so that one section can be played several times, each time at another start.
struct Section {
    Word name;
    std::map<std::string, Words> rows;  // by instrument, or "chords", "drums" and "cymbals"
};

class ScoreParser {
public:
    Score parse(const std::vector<Line>& lines) {
        for (const Line& line : lines) read(line);
        if (score_.steps() == 0) throw std::runtime_error("the score plays nothing");
        // The score is moved out, so a parser is good for one parse.
        return std::move(score_);
    }

private:
    void read(const Line& line) {
        const std::string& command = line[0].text;
        const Word& first = argument(line, 1);
        // Commands missing from the table, such as `play` and `let`, take a varying number of
        // values.
        if (const auto fixed = fixed_values.find(command); fixed != fixed_values.end()) {
            expect_values(line, fixed->second);
        }
        if (sets_whole_track(command)) {
            set_whole_track(line);
        } else if (command == "instrument") {
            add_instrument_layer(line);
        } else if (command == "drum") {
            argument(line, 2);
            const bool is_letter = first.text.size() == 1 && std::isupper(static_cast<unsigned char>(first.text[0]));
            if (!is_letter) first.fail("a drum is named by one capital letter, not '" + first.text + "'");
            // Further lines for the same letter add their layers to the same sound.
            add_layer(score_.drums[first.text[0]], std::span(line).subspan(2));
        } else if (command == "let") {
            argument(line, 2);
            // A second `let` adds to the pattern instead of replacing it. After `let a x`, the
            // line `let a $a $a` leaves three times x.
            append(patterns_[first.text], expand(std::span(line).subspan(2)));
        } else if (command == "section") {
            open_section(line);
        } else if (command == "play") {
            for (const Word& name : std::span(line).subspan(1)) play(name);
        } else if (command == "loop") {
            set_loop_point(first);
        } else {
            // Any other word is taken for the name of a row, and `add_row` refuses it if it is
            // none.
            add_row(line);
        }
    }

    static bool sets_whole_track(const std::string& command) {
        return command == "tempo" || command == "meter" || command == "swing" || command == "echo" || command == "key";
    }

    // Played sections are timed and checked against these only at the end, so a change after the first `play` would
    // quietly retime or rekey them.
    void set_whole_track(const Line& line) {
        const std::string& command = line[0].text;
        const Word& first = argument(line, 1);
        if (score_.steps() > 0) line[0].fail(fmt::format("'{}' must come before the first 'play'", command));
        if (command == "tempo") {
            score_.tempo = first.positive();
        } else if (command == "meter") {
            score_.beats_per_bar = first.count();
            score_.steps_per_beat = argument(line, 2).count();
        } else if (command == "swing") {
            score_.swing_steps = first.count();
            score_.swing = argument(line, 2).share();
        } else if (command == "echo") {
            score_.echo_steps = first.count();
            score_.echo_feedback = argument(line, 2).share();
        } else {
            score_.key = parse_key(first, argument(line, 2));
        }
    }

    static void append(Words& words, const Words& more) { words.insert(words.end(), more.begin(), more.end()); }

    // Replaces $name and $name*count with what `let` gave that name.
    Words expand(std::span<const Word> words) const {
        // One pass is enough: patterns are stored already expanded, so they hold no names to look
        // up.
        Words expanded;
        for (const Word& word : words) {
            if (word.text[0] != '$') {
                expanded.push_back(word);
                continue;
            }
            const Words parts = word.part(1).split('*');
            if (parts.size() > 2) word.fail("'" + word.text + "' has more than one count");
            const auto pattern = patterns_.find(parts[0].text);
            if (pattern == patterns_.end()) word.fail("unknown pattern '" + word.text + "'");
            const int repeats = parts.size() > 1 ? parts[1].count() : 1;
            // Tested before anything is copied, so a huge count fails at once instead of filling
            // the memory first. A pattern of 60,000 words passes once, but not with `*2`.
            if (expanded.size() + repeats * pattern->second.size() > most_words) {
                word.fail(fmt::format("'{}' makes more than {} words", word.text, most_words));
            }
            for (int n = repeats; n > 0; --n) append(expanded, pattern->second);
        }
        return expanded;
    }

    void add_instrument_layer(const Line& line) {
        // The first line for an instrument creates it, which is what lets `add_row` accept its
        // name. Each line adds one layer, whereas `low` belongs to the whole instrument, so the
        // last one given holds for all its layers.
        Instrument& instrument = score_.instruments[line[1].text];
        Timbre& timbre = instrument.layers.emplace_back();
        for (const Word& word : expand(std::span(line).subspan(2))) {
            const Setting setting = parse_setting(word);
            if (setting.name == "low") {
                instrument.low = parse_pitch(setting.value);
            } else {
                apply(setting, timbre);
            }
        }
    }

    const Section& section(const Word& name) const {
        const auto found = sections_.find(name.text);
        if (found == sections_.end()) name.fail("unknown section '" + name.text + "'");
        return found->second;
    }

    void open_section(const Line& line) {
        if (sections_.contains(line[1].text)) line[1].fail("there is already a section '" + line[1].text + "'");
        // A map never moves its elements, so the pointer stays good while more sections are added.
        open_ = &sections_[line[1].text];
        open_->name = line[1];
    }

    void add_row(const Line& line) {
        const std::string& row = line[0].text;
        if (row != "chords" && !is_percussion(row) && !score_.instruments.contains(row)) {
            line[0].fail("'" + row + "' is neither a command nor an instrument");
        }
        if (open_ == nullptr) line[0].fail("bars belong in a section");
        // A row may be spread over several lines of its section; they are joined in order.
        append(open_->rows[row], expand(std::span(line).subspan(1)));
    }

    static bool is_percussion(const std::string& row) { return row == "drums" || row == "cymbals"; }

    void play(const Word& name) {
        const Section& section = this->section(name);
        if (!section.rows.contains("chords")) section.name.fail("a section needs chords");
        if (score_.key.intervals.empty()) section.name.fail("the score needs a key");
        // The length so far is the step at which this section begins; it must be taken before its
        // chords are added.
        const int start = score_.steps();
        // Read ahead of the loop because the other rows are fitted to the chords, and the map
        // would hand over a row such as "bass" before "chords".
        add_chords(score_, section.rows.at("chords"));
        if (const double seconds = score_.seconds_at(score_.steps()); seconds > longest_track_seconds) {
            name.fail(fmt::format("the track would last {:.0f} s, more than {:.0f}", seconds, longest_track_seconds));
        }
        for (const auto& [row, words] : section.rows) {
            if (is_percussion(row)) {
                add_hits(score_, words, start);
            } else if (row != "chords") {
                append_notes(row, voice(section, row, start));
            }
        }
    }

    // A row is either notes of its own or `under` and an instrument, which derives a second voice
    // from that instrument's row in the same section. The tune is read with its own instrument's
    // settings, not with those of the one that plays under it.
    std::vector<Note> voice(const Section& section, const std::string& row, int start) const {
        const Words& words = section.rows.at(row);
        if (words[0].text != "under") return read_notes(score_, score_.instruments.at(row), words, start);
        const Word& tune = argument(words, 1);
        if (words.size() > 2) words[2].fail("'under' takes one instrument");
        if (!section.rows.contains(tune.text) || !score_.instruments.contains(tune.text)) {
            tune.fail("'" + tune.text + "' plays no tune in this section");
        }
        return second_voice(score_,
                            read_notes(score_, score_.instruments.at(tune.text), section.rows.at(tune.text), start));
    }

    void append_notes(const std::string& instrument, const std::vector<Note>& notes) {
        auto& all = score_.voices[instrument];
        all.insert(all.end(), notes.begin(), notes.end());
    }

    // The game goes back to the sample nearest that second, and the bar there must start on that very sample.
    void set_loop_point(const Word& seconds) {
        // Compared as samples, since a decimal number of seconds rarely equals the computed time
        // exactly. With the default tempo and meter and no swing, four bars are 64 steps, so `loop
        // 8` fits.
        const double reached = score_.seconds_at(score_.steps());
        if (to_samples(reached) != to_samples(seconds.number())) {
            seconds.fail(fmt::format("the intro ends at {:.6f} s, on sample {}, not on sample {} at {} s", reached,
                                     to_samples(reached), to_samples(seconds.number()), seconds.text));
        }
        score_.loop_step = score_.steps();
    }

    Score score_;
    std::map<std::string, Words> patterns_;
    std::map<std::string, Section> sections_;
    Section* open_ = nullptr;
};

}  // namespace

// Swing stretches the first run of each pair and squeezes the second by as much, so the pair keeps
// its length. With `swing_steps` 2 and `swing` 0.5, steps 0 to 4 fall at 0, 1.5, 3, 3.5 and 4; at
// 120 beats a minute and 4 steps a beat, step 2 comes at 0.375 s instead of 0.25 s.
double Score::seconds_at(int step) const {
    const int into_pair = step % (2 * swing_steps);
    const double lateness = swing * std::min(into_pair, 2 * swing_steps - into_pair);
    return (step + lateness) * 60 / (tempo * steps_per_beat);
}

Score parse_score(const std::vector<Line>& lines) {
    Score score = ScoreParser().parse(lines);
    // Waits for the finished voices, because a note is judged by the one after it, which may lie
    // in the next section played, and the last note by the first.
    for (const auto& [instrument, notes] : score.voices) check_harmony(score, notes);
    return score;
}

}  // namespace synth
