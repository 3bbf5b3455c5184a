/*
 * Checks the order in which a frame runs its phases, which instances take part, and how handles,
 * animation marks and collision shapes behave. Probe writes each handler call into one shared
 * trace as its name and the event; Runtime's frame helper empties that trace, runs a single frame
 * and returns it, so a whole frame is compared with one string. The list of watched events is
 * shared too and set by each call of that helper, so a test that reads the trace without it must
 * set both first. The mask test works on shapes alone and needs no world.
 */
#include "engine/world.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/instance.h"

namespace {

// Reaches 4 to each side of the position, so probes 20 apart do not touch.
constexpr Mask box{MaskShape::box, -4, -4, 4, 4};
constexpr std::array<SpriteFrame, 4> pictures{};
constexpr SpriteData animation{.fps = 30, .frames = pictures};
constexpr std::array<Room, 2> rooms{{{100, 100, [] {}}, {100, 100, [] {}}}};

std::string trace;

// Notes each handler that runs, and lets a test act inside one.
class Probe : public Instance {
public:
    // All probes share this mask, so those spawned at the default place overlap and meet.
    explicit Probe(std::string probe_name) : name(std::move(probe_name)) { mask = &box; }

    void room_start() override { note("room"); }
    void service_event(const ServiceEvent&) override { note("service"); }
    void begin_step() override { note("begin"); }
    void alarm(int) override { note("alarm"); }
    void step() override { note("step"); }
    void outside_room() override { note("outside"); }
    void meetings() override {
        meet<Probe>([&](Probe& other) { note("meet" + other.name); });
    }
    void end_step() override { note("end"); }
    void animation_end() override { note("looped"); }
    void draw() override { note("draw"); }
    void draw_end() override { note("draw_end"); }
    void draw_gui() override { note("gui"); }
    void draw_gui_end() override { note("gui_end"); }
    void on_destroy() override { note("destroy"); }
    void clean_up() override { note("clean"); }

    static inline std::vector<std::string> watched;  // prefixes; empty: everything
    std::function<void(const std::string&)> act;

private:
    // The event is written down before act runs, so whatever act sets off appears after it. Act
    // also hears events that are not watched.
    void note(const std::string& event) {
        const auto is_prefix = [&](const std::string& prefix) { return event.starts_with(prefix); };
        if (watched.empty() || std::ranges::any_of(watched, is_prefix)) trace += name + "." + event + " ";
        if (act) act(event);
    }

    std::string name;
};

class Runtime : public testing::Test {
protected:
    void SetUp() override { start_world(rooms); }
    void TearDown() override { stop_world(); }

    // The default place is well inside the rooms of 100 by 100, so outside_room stays silent.
    static Probe& probe(const char* name, Vec at = {50, 50}, int depth = 0) { return spawn<Probe>(at, depth, name); }
    static std::string frame(std::vector<std::string> watched = {}) {
        Probe::watched = std::move(watched);
        trace.clear();
        run_frame(1 / frames_per_second);
        return trace;
    }
};

TEST_F(Runtime, AFrameRunsItsPhasesInOrder) {
    // The box ends at x = -46, wholly left of the room, which sets off outside_room.
    Probe& a = probe("a", {-50, 0});
    // Nameless, so it shows up as \".clean\". Being parked it runs no phase, yet the change of
    // room still cleans it up, and only the persistent probe is left.
    spawn<Probe>({-50, 0}, 0, "").park();
    a.sprite = &animation;
    // Half a picture before the end of four, so this frame's advance comes round and animation_end
    // runs.
    a.frame = 3.5;
    a.persistent = true;
    a.set_alarm(0, 1);
    post_service_event({});
    // Takes effect after the last drawing phase: the cleaning and room_start close the trace.
    room_goto(1);
    EXPECT_EQ(frame(),
              "a.service a.begin a.alarm a.step a.outside a.end a.looped a.draw a.draw_end a.gui a.gui_end "
              ".clean a.room ");
    EXPECT_EQ(instance_count(), 1);
}

TEST_F(Runtime, StepsGoByAgeAndDrawingByDepth) {
    Probe& a = probe("a", {10, 10}, 0);
    probe("b", {30, 30}, 5);
    probe("c", {50, 50}, 0);
    // Parking and coming back must not make it the youngest; it still steps first. In drawing,
    // greater depth goes first and equal depth goes by age.
    a.park();
    a.unpark();
    EXPECT_EQ(frame({"step", "gui_end"}), "a.step b.step c.step b.gui_end a.gui_end c.gui_end ");
    a.depth = -1;
    EXPECT_EQ(frame({"gui_end"}), "b.gui_end c.gui_end a.gui_end ");
}

TEST_F(Runtime, NewcomersJoinFromTheNextPhase) {
    Probe& a = probe("a", {10, 10});
    Probe& parked = probe("parked", {30, 30});
    parked.park();
    a.act = [&](const std::string& event) {
        if (event != "step") return;
        parked.unpark();
        probe("new");
        // Both newcomers are counted at once, although they miss the rest of this step phase.
        EXPECT_EQ(count_of<Probe>(), 3);
    };
    EXPECT_EQ(frame({"step", "end"}), "a.step a.end parked.end new.end ");
}

TEST_F(Runtime, LeavingPlayInAMeetingEndsAllFurtherMeetings) {
    for (auto leave : {&Instance::destroy, &Instance::park}) {
        start_world(rooms);
        Probe& a = probe("a");
        probe("b");
        probe("c");
        a.act = [&](const std::string& event) {
            // When destroy is the way out, on_destroy calls it once more, so this also covers
            // destroying an instance that is already being destroyed.
            if (event == "meetb" || event == "destroy") (a.*leave)();
        };
        // Having left, a neither goes on to meet c nor is met by b or c, which still meet each
        // other.
        EXPECT_EQ(frame({"meet"}), "a.meetb b.meetc c.meetb ");
    }
}

TEST_F(Runtime, HandlesGoStaleAndStayStale) {
    Probe& a = probe("a");
    const Ref<Probe> handle = a;
    a.park();
    EXPECT_FALSE(handle);
    EXPECT_EQ(first<Probe>(), nullptr);
    handle.get_even_if_parked()->unpark();
    EXPECT_EQ(handle.get(), &a);

    Probe::watched = {};
    trace.clear();
    a.destroy();
    // The second call must do nothing: each handler appears once in the trace, and already before
    // the next frame.
    a.destroy();
    EXPECT_EQ(trace, "a.destroy a.clean ");
    frame();
    // May take over the place of the destroyed probe. The old handle must not take it for the one
    // it knew.
    probe("heir to the slot");
    EXPECT_EQ(handle.get_even_if_parked(), nullptr);
}

TEST_F(Runtime, ALongFrameCannotSkipAnAnimationMark) {
    Probe& a = probe("a");
    a.play(&animation);
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(a.passed_last_frame());
        frame();
    }
    EXPECT_TRUE(a.passed_last_frame());

    a.play(&animation);
    // Fast enough to run past the end within one frame and come round to below picture 1. The
    // marks must therefore follow from the stretch that was covered, not from where the animation
    // stands.
    a.animation_speed = 9;
    frame();
    // Set back before asking, so the answers cannot rest on the present speed.
    a.animation_speed = 1;
    EXPECT_LT(a.frame, 1);
    EXPECT_TRUE(a.reached_frame(2));
    EXPECT_TRUE(a.passed_last_frame());

    a.park();
    a.unpark();
    EXPECT_FALSE(a.passed_last_frame()) << "a reused instance has left that mark behind";
}

TEST(Masks, TurnAndScaleWithTheirInstance) {
    constexpr Mask beam{MaskShape::box, 0, -1, 10, 1};
    constexpr Mask disk{MaskShape::ellipse, -5, -5, 5, 5};
    // The beam becomes 100 long and 2 thick and points up to the right, since y grows downwards;
    // its end is near (71, -71).
    const Shape slanted(beam, {}, 10, 1, 45);
    const auto box_at = [](Vec at) { return Shape(box, at, 1, 1, 0); };
    // Some cases by numbers: the box at (8, 8) has its nearest corner at (4, 4), 5.7 from the
    // centre of a disk of radius 5. The stretched disk, once upright, reaches 20 down and 5
    // across; so a disk of radius 5 overlaps it 24 below, as 20 + 5 > 24, but not 11 beside it, as
    // 5 + 5 < 11.
    const struct {
        const char* what;
        Shape a, b;
        bool overlap;
    } cases[] = {
        {"on a turned beam", slanted, box_at({60, -60}), true},
        {"beside it, within its bounds", slanted, box_at({60, -40}), false},
        {"beyond its end", slanted, box_at({80, -80}), false},
        {"mirrored", {beam, {}, -1, 1, 0}, box_at({-12, 0}), true},
        {"edge to edge", box_at({}), box_at({8, 0}), false},
        {"a disk's side", {disk, {}, 1, 1, 0}, box_at({8.5, 0}), true},
        {"a disk has no corner", {disk, {}, 1, 1, 0}, box_at({8, 8}), false},
        {"a box wholly inside a disk", {disk, {}, 9, 9, 0}, box_at({10, 10}), true},
        {"a stretched disk, turned upright", {disk, {}, 4, 1, 90}, {disk, {0, 24}, 1, 1, 0}, true},
        {"and beside it", {disk, {}, 4, 1, 90}, {disk, {11, 0}, 1, 1, 0}, false},
        {"scale 0", {box, {}, 0, 1, 0}, box_at({}), false},
    };
    // Asked both ways round, because the answer must not depend on which shape does the asking.
    for (const auto& c : cases) {
        EXPECT_EQ(c.a.overlaps(c.b), c.overlap) << c.what;
        EXPECT_EQ(c.b.overlaps(c.a), c.overlap) << c.what;
    }

    // On this diagonal x equals y. It is inside the rectangle from 10 to 12; with the left edge at
    // 13 it has already passed the bottom at 12. The third segment stops at 9, short of the left
    // edge.
    EXPECT_TRUE(segment_touches({0, 0}, {20, 20}, {10, 5, 30, 12}));
    EXPECT_FALSE(segment_touches({0, 0}, {20, 20}, {13, 5, 30, 12}));
    EXPECT_FALSE(segment_touches({0, 0}, {9, 0}, {10, -5, 30, 12}));
}

}  // namespace
