/*
 * Turns the rows of a score, words parted by bar lines, into chords, drum hits and notes.
 * `add_chords` lays down one chord for every step, and notes look up the chord at their own step,
 * so a section's chords must be in place before its notes are read. Hits and notes share one walk,
 * which repeats a row's bars until the section from `start` to the score's end is full and checks
 * the length of each bar. A row that doesn't fit fails at the word concerned.
 */
#include "tools/synth/bars.h"

#include <fmt/core.h>

#include <cctype>

namespace synth {
namespace {

using Bar = std::vector<Word>;

// The highest note a row can name, well past hearing when a chord degree runs away.
constexpr int highest_pitch = 131;

// Needs at least one word, as it looks at the last one straight away. "a b | c |" gives two bars.
std::vector<Bar> split_bars(const std::vector<Word>& row) {
    if (row.back().text != "|") row.back().fail("a row ends with a bar line");
    std::vector<Bar> bars(1);
    for (const Word& word : row) {
        if (word.text != "|") {
            bars.back().push_back(word);
        } else if (bars.back().empty()) {
            word.fail("an empty bar");
        } else {
            bars.emplace_back();
        }
    }
    // The closing bar line has opened one more bar, which is still empty.
    bars.pop_back();
    return bars;
}

// Calls read(word, step) for each word; it answers how many steps the word takes.
template <typename Read>
void walk_row(const Score& score, const std::vector<Word>& row, int start, Read read) {
    const auto bars = split_bars(row);
    // The section runs from `start` to the end of the score as it stands now. In one of 8 bars, a
    // row of 2 is played four times, while a row of 3 fails.
    const auto section_bars = static_cast<std::size_t>((score.steps() - start) / score.steps_per_bar());
    if (section_bars % bars.size() != 0) {
        row.back().fail(fmt::format("{} bars don't fill a section of {}", bars.size(), section_bars));
    }
    for (std::size_t i = 0; i < section_bars; ++i, start += score.steps_per_bar()) {
        const Bar& bar = bars[i % bars.size()];
        int steps = 0;
        // `read` gets the step counted from the start of the score. The bar's length is checked
        // only afterwards, so in an overfull bar `read` is called with steps past its end.
        for (const Word& word : bar) steps += read(word, start + steps);
        if (steps != score.steps_per_bar()) {
            bar.back().fail(fmt::format("the bar that ends with '{}' has {} steps, not {}", bar.back().text, steps,
                                        score.steps_per_bar()));
        }
    }
}

// The chord's own interval for a degree: 1 is its root, 3, 5 and 7 its next tones, 8 the octave, 10 the third again.
int degree_interval(const Chord& chord, const Word& word) {
    constexpr int degrees_per_octave = 7;
    // Counted from 0, so that chord tones are even: 10 becomes 9, which is one octave and a
    // remainder of 2, so tone 1, the third, an octave up. A 2 becomes 1 and is refused. A 7 asks
    // for tone 3, which a chord of three lacks, and gets the octave.
    const int degree = word.count() - 1;
    if (degree % degrees_per_octave % 2 != 0) word.fail("'" + word.text + "' is not a degree of a chord");
    const std::size_t tone = degree % degrees_per_octave / 2;
    return degree / degrees_per_octave * octave + (tone < chord.intervals.size() ? chord.intervals[tone] : octave);
}

// Reads one row, word by word in order. A length given after a colon holds for the words that
// follow, across bar lines too, until another is given; rests and ties use it as well.
class NoteReader {
public:
    NoteReader(const Score& score, const Instrument& instrument) : score_(score), low_(instrument.low) {}

    int read(const Word& word, int step) {
        const auto parts = word.split(':');
        if (parts.size() > 2) word.fail("'" + word.text + "' has more than one length");
        if (parts.size() > 1) length_ = parts[1].count();
        if (parts[0].text == "-") {
            tie(word, step);
        } else if (parts[0].text != "r") {
            strike(parts[0], step);
        }
        return length_;
    }

    std::vector<Note> notes;

private:
    void tie(const Word& word, int step) {
        // Goes back over all the notes that end exactly here, so a tie after a chord lengthens
        // each of its notes. After a rest or at the start of a row none does, and the tie fails.
        auto note = notes.rbegin();
        for (; note != notes.rend() && note->start + note->length == step; ++note) note->length += length_;
        if (note == notes.rbegin()) word.fail("a tie needs a note before it");
    }

    void strike(const Word& word, int step) {
        const bool glides = word.text.starts_with('~');
        if (glides && notes.empty()) word.fail("a slide needs a note before it in the row");
        const bool staccato = word.text.ends_with('.');
        // A copy is trimmed of its marks, so that messages can still quote the word as written.
        Word name = word.part(glides ? 1 : 0);
        if (staccato) name.text.pop_back();
        for (int pitch : pitches(name, step)) {
            if (pitch > highest_pitch) word.fail("'" + word.text + "' lies above b9");
            // A glide is stored as the earlier pitch less the new one: from 60 up to 64 it is -4.
            notes.push_back({step, length_, pitch, glides ? notes.back().pitch - pitch : 0, staccato, word});
        }
    }

    // The next section isn't known yet, and is taken to begin on the tonic.
    int bass_at(int step) const {
        return first_from(low_, step < score_.steps() ? score_.chords[step].bass : score_.key.root);
    }

    std::vector<int> pitches(const Word& name, int step) const {
        const Chord& chord = score_.chords[std::min(step, score_.steps() - 1)];  // an overfull bar fails afterwards
        if (name.text == "*") {
            std::vector<int> all;
            for (int interval : chord.intervals) all.push_back(first_from(low_, chord.root + interval));
            return all;
        }
        if (name.text == "0") return {bass_at(step)};
        // These lead into the bass that sounds when this note ends, from a semitone below or
        // above: at step 14 with length 2, the bass of step 16.
        if (name.text == "<") return {bass_at(step + length_) - 1};
        if (name.text == ">") return {bass_at(step + length_) + 1};
        // "0" has to be dealt with before this, or it would be taken for a chord degree.
        if (std::isdigit(static_cast<unsigned char>(name.text[0])) != 0) {
            return {first_from(low_, chord.root) + degree_interval(chord, name)};
        }
        return {parse_pitch(name)};
    }

    const Score& score_;
    int low_;
    int length_ = 1;
};

}  // namespace

void add_chords(Score& score, const std::vector<Word>& row) {
    for (const Bar& bar : split_bars(row)) {
        // In a bar of 16 steps two chords get 8 each, while three fail.
        if (score.steps_per_bar() % bar.size() != 0) bar.back().fail("these chords cannot share a bar evenly");
        for (const Word& word : bar) {
            score.chords.insert(score.chords.end(), score.steps_per_bar() / bar.size(), parse_chord(word));
        }
    }
}

void add_hits(Score& score, const std::vector<Word>& row, int start) {
    walk_row(score, row, start, [&](const Word& word, int step) {
        for (const char letter : word.text) {
            const auto drum = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
            if (letter != '.') {
                if (!score.drums.contains(drum)) word.fail(fmt::format("unknown drum '{}'", letter));
                // Both cases of a letter name the same drum, looked up under its capital; the last
                // field is true for the small letter.
                score.hits.push_back({step, drum, letter != drum});
            }
            ++step;
        }
        return static_cast<int>(word.text.size());
    });
}

// Each call has a reader of its own, so the length starts again at 1, and neither ties nor slides
// reach back into an earlier section.
std::vector<Note> read_notes(const Score& score, const Instrument& instrument, const std::vector<Word>& row,
                             int start) {
    NoteReader reader(score, instrument);
    walk_row(score, row, start, [&](const Word& word, int step) { return reader.read(word, step); });
    return std::move(reader.notes);
}

}  // namespace synth
