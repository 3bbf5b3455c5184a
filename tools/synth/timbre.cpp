#include "tools/synth/timbre.h"

#include <fmt/core.h>

#include <map>

namespace synth {
namespace {

const std::map<std::string, Wave> waves{
    {"pulse", Wave::pulse}, {"triangle", Wave::triangle}, {"saw", Wave::saw},
    {"sine", Wave::sine},   {"noise", Wave::noise},       {"metal", Wave::metal},
};

using FieldTable = std::map<std::string, double Timbre::*>;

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

const FieldTable positive_fields{
    {"duty", &Timbre::duty},       {"ratio", &Timbre::ratio},
    {"gate", &Timbre::gate},       {"vibrato_rate", &Timbre::vibrato_rate},
    {"lowpass", &Timbre::lowpass}, {"resonance", &Timbre::resonance},
};

// Far beyond any sound. A note is rendered to the end of its release, where a slip would fill the memory.
constexpr double longest_time = 10;

const FieldTable time_fields{
    {"attack", &Timbre::attack},
    {"decay", &Timbre::decay},
    {"release", &Timbre::release},
    {"bend_time", &Timbre::bend_time},
    {"vibrato_delay", &Timbre::vibrato_delay},
    {"sweep_time", &Timbre::sweep_time},
};

}  // namespace

Setting parse_setting(const Word& word) {
    const auto parts = word.split('=');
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
        timbre.*positive_fields.at(name) = value.positive();
    } else if (time_fields.contains(name)) {
        const double seconds = value.positive();
        if (seconds > longest_time) value.fail(fmt::format("'{}' is more than {:.0f} s", value.text, longest_time));
        timbre.*time_fields.at(name) = seconds;
    } else {
        value.fail("unknown setting '" + name + "'");
    }
}

}  // namespace synth
