#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

// How the stand-ins behave. To be offline is a fact of the host.
struct ServiceConditions {
    bool available = true;  // installed and running
    bool silent = false;    // takes requests and never answers
    bool failing = false;   // signs in, but uploads, downloads and the loading of ads fail
    int answer_frames = 10;
    bool steam_cloud_enabled = true;
    int card_frames = 150;       // how long an ad or the list of achievements stays up
    bool video_skipped = false;  // the player closes a rewarded video early
};

// What the stand-ins share: their conditions, the answers under way, and the card that covers the game.
class Backstage {
public:
    // `keeps_files` is false in a copy of the game that leaves the save folder to another, until it takes the folder.
    Backstage(const ServiceConditions& initial, bool keeps_files) : conditions(initial), keeps_files(keeps_files) {}

    bool reachable() const;
    bool working() const { return reachable() && !conditions.failing; }

    // Runs `answer` some frames from now, unless the request is lost.
    void answer_later(std::function<void()> answer);
    // The card closes by itself.
    void show_card(
        std::string text, std::function<void()> on_close = [] {});
    // Empty when no card is up.
    const std::string& card() const { return card_text; }

    // Between frames.
    void update();
    long frames_run() const { return frame; }

    ServiceConditions conditions;
    bool keeps_files;

private:
    std::multimap<long, std::function<void()>> agenda;  // by frame
    long frame = 0;
    std::string card_text;
};

// Whole numbers by name, kept in a file of `name value` lines. One that was never set is 0. A line that can't be read
// is skipped; a file of which nothing can be read is moved aside rather than written over.
class Ledger {
public:
    // One that doesn't keep its file reads it and leaves it be: changes last for this run only.
    explicit Ledger(std::filesystem::path path, bool keeps_file = true);

    int get(std::string_view name) const;
    void set(std::string_view name, int value);
    void clear();
    // One line for each entry.
    std::string listing() const;
    // For one that didn't keep its file, once its copy of the game holds the save folder: what the file holds now and
    // what this run set are kept together, each entry at the larger of the two, and it keeps its file from now on.
    void take_file();

private:
    void read();
    void store() const;

    std::filesystem::path file;
    bool keeps_file;
    bool stuck = false;  // an unreadable file that couldn't be moved aside is in the way
    std::map<std::string, int, std::less<>> values;
};
