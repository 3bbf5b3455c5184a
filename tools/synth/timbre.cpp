/*
 * Reads words such as "duty=0.25" and writes their values into a Timbre. Tables lead from a
 * setting's name to the member it sets, and the table a name is in decides which numbers it takes.
 * parse_setting only takes the word apart; apply checks name and value and changes that one
 * member, leaving the others as they were.
 */
#include "tools/synth/timbre.h"

#include <fmt/core.h>

#include <limits>
#include <map>

namespace synth {
namespace {

const std::map<std::string, Wave> waves{
    {"pulse", Wave::pulse}, {"triangle", Wave::triangle}, {"saw", Wave::saw},
    {"sine", Wave::sine},   {"noise", Wave::noise},       {"metal", Wave::metal},
};

using FieldTable = std::map<std::string, double Timbre::*>;

// These take any finite number, 0 and negative ones included.
const FieldTable free_fields{
    {"level", &Timbre::level},
    {"pwm", &Timbre::pwm},
    {"fm", &Timbre::fm},
    {"sustain", &Timbre::sustain},
    {"transpose", &Timbre::transpose},
    {"bend", &Timbre::bend},
    {"slide", &Timbre::slide},
    {"vibrato", &Timbre::vibrato},
    {"sweep", &Timbre::sweep},
    {"highpass", &Timbre::highpass},
    {"pan", &Timbre::pan},
    {"echo", &Timbre::echo},
};

// Far beyond any sound. A note is rendered to the end of its release, where a slip would fill the memory.
constexpr double longest_time = 10;
constexpr double unbounded = std::numeric_limits<double>::infinity();

struct PositiveField {
    double Timbre::*field;
    double most;
};

// Rendering divides by the attack, decay, release, resonance, bend and sweep times and vibrato
// delay, so 0 must not get through. Nor may it for the gate, since a note held for no time would
// make the slide divide by 0.
const std::map<std::string, PositiveField> positive_fields{
    {"duty", {&Timbre::duty, unbounded}},
    {"ratio", {&Timbre::ratio, unbounded}},
    {"gate", {&Timbre::gate, 1}},  // all of the written length at most: a slip beyond would fill the memory too
    {"vibrato_rate", {&Timbre::vibrato_rate, unbounded}},
    {"lowpass", {&Timbre::lowpass, unbounded}},
    {"resonance", {&Timbre::resonance, unbounded}},
    {"attack", {&Timbre::attack, longest_time}},
    {"decay", {&Timbre::decay, longest_time}},
    {"release", {&Timbre::release, longest_time}},
    {"bend_time", {&Timbre::bend_time, longest_time}},
    {"vibrato_delay", {&Timbre::vibrato_delay, longest_time}},
    {"sweep_time", {&Timbre::sweep_time, longest_time}},
};

}  // namespace

Setting parse_setting(const Word& word) {
    const auto parts = word.split('=');
    // "a=b=c" has three parts and fails here. An empty name or value passes, and is refused in
    // apply.
    if (parts.size() != 2) word.fail("'" + word.text + "' is not of the form name=value");
    return {parts[0].text, parts[1]};
}

void apply(const Setting& setting, Timbre& timbre) {
    const auto& [name, value] = setting;
    if (name == "wave") {
        if (!waves.contains(value.text)) value.fail("unknown wave '" + value.text + "'");
        timbre.wave = waves.at(value.text);
    } else if (free_fields.contains(name)) {
        timbre.*free_fields.at(name) = value.number();
    } else if (positive_fields.contains(name)) {
        const auto [field, most] = positive_fields.at(name);
        timbre.*field = value.positive();
        // The limit itself is allowed: a gate of 1 passes and 1.2 fails. For the unbounded fields
        // this is never true, as number() has already refused infinity.
        if (timbre.*field > most) value.fail(fmt::format("'{}' is more than {}", value.text, most));
    } else {
        // The name is kept without its place, so the value, which comes from the same word,
        // reports the fault.
        value.fail("unknown setting '" + name + "'");
    }
}

}  // namespace synth
