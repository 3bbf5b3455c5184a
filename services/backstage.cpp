#include "services/backstage.h"

#include <sstream>

#include "engine/files.h"
#include "engine/host.h"
#include "engine/log.h"

bool Backstage::reachable() const {
    return conditions.available && host.os.online;
}

void Backstage::answer_later(std::function<void()> answer) {
    if (reachable() && !conditions.silent) agenda.emplace(frame + conditions.answer_frames, std::move(answer));
}

void Backstage::show_card(std::string text, std::function<void()> on_close) {
    card_text = std::move(text);
    agenda.emplace(frame + conditions.card_frames, [this, on_close = std::move(on_close)] {
        card_text.clear();
        if (!conditions.silent) on_close();
    });
}

void Backstage::update() {
    ++frame;
    while (!agenda.empty() && agenda.begin()->first <= frame) agenda.extract(agenda.begin()).mapped()();
}

Ledger::Ledger(std::filesystem::path path) : file(std::move(path)) {
    std::istringstream lines(read_file(file).value_or(""));
    std::string name;
    for (int value = 0; lines >> name >> value;) values[name] = value;
}

int Ledger::get(std::string_view name) const {
    const auto entry = values.find(name);
    return entry == values.end() ? 0 : entry->second;
}

void Ledger::set(std::string_view name, int value) {
    if (get(name) == value) return;
    values[std::string(name)] = value;
    store();
}

void Ledger::clear() {
    values.clear();
    store();
}

std::string Ledger::listing() const {
    std::string lines;
    for (const auto& [name, value] : values) lines += fmt::format("{} {}\n", name, value);
    return lines;
}

void Ledger::store() const {
    if (!write_file(file, listing())) log_line("Stand-in: the change to {} lasts for this run only", file.string());
}
