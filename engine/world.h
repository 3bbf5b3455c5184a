#pragma once

#include <cstddef>
#include <span>
#include <string>

class Instance;

constexpr double frames_per_second = 60;

struct Room {
    double width = 0;
    double height = 0;
    void (*populate)() = nullptr;  // makes the room's own instances
};

// The answer of a platform service, which reaches every instance at the start of a frame.
struct ServiceEvent {
    enum class Source { social, cloud };

    Source source = Source::social;
    int id = 0;
    std::string type;
    int status = 0;
    bool loaded = false;
    std::string text;  // empty when there is none
};

// Enters the first of `rooms`, which must outlive the run. Rooms are known by their index from then on.
void start_world(std::span<const Room> rooms);
// Ends every instance, the persistent ones too.
void stop_world();

// Runs every phase of one frame, which lasted `seconds` of real time, and refills the draw list.
void run_frame(double seconds);
double frame_seconds();
// Real time since `start_world`.
double run_seconds();

int current_room();
// Takes effect when the frame ends.
void room_goto(int room);

void post_service_event(ServiceEvent event);

void request_quit();
bool quit_requested();

// Parked instances included.
std::size_t instance_count();
std::string class_name(const Instance& instance);
