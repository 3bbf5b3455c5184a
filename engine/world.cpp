/*
 * Owns the instances and drives them through rooms and frames. Making an instance gives it a
 * serial, a slot and a place in the member list of each family that admits its class; parking and
 * destroying take it out of those lists. A frame runs its handlers in fixed phases, first events
 * and steps, then drawing. Destroyed instances stay in memory until the frame's phases are over,
 * and only then is a room change carried out, so the loops in between never hold freed instances.
 */
#include "engine/world.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/draw_list.h"
#include "engine/input.h"
#include "engine/instance.h"

// Owns the instances, keeps their families and runs the frame.
class World {
public:
    Family& make_family(bool (*admits)(const Instance*));
    void adopt(Instance* instance, Vec at, int depth);
    void destroy(Instance& instance);
    static void park(Instance& instance);
    static void unpark(Instance& instance);

    void enter_room(int index);
    void end_instances(bool persistent_too);
    void run_frame();

    struct Run {
        std::span<const Room> rooms;
        int room = 0;
        std::optional<int> next_room;
        std::vector<ServiceEvent> events;
        double frame_seconds = 0;
        double seconds = 0;
        bool quit = false;
    } run;
    std::vector<std::unique_ptr<Instance>> instances;  // in creation order

private:
    struct DrawEntry {
        int depth;
        Instance* instance;
    };

    const std::vector<Family*>& families_of(const Instance& instance);
    static void join_families(Instance& instance);
    static void leave_families(Instance& instance);
    void mark_destroyed(Instance& instance);
    void free_destroyed();

    template <class Handler>
    static void run_phase(Handler handler);
    void run_draw_phase(void (Instance::*handler)());
    void sort_for_drawing();
    bool is_outside_room(const Instance& instance) const;

    // A deque, since growing it at the end leaves references to its families valid, and those are
    // handed out and kept.
    std::deque<Family> families;
    // Instances point at these lists. Adding a class leaves them in place, but clearing the map
    // frees them, so each instance must then be given its list again.
    std::unordered_map<std::type_index, std::vector<Family*>> families_by_class;
    std::vector<std::uint32_t> free_slots;
    std::uint64_t last_serial = 0;
    bool any_destroyed = false;

    std::vector<DrawEntry> draw_order;
    // The version of the family of all instances at the last sort; empty before the first.
    std::optional<std::uint32_t> sorted_version;
};

namespace {

World world;

}  // namespace

Family& World::make_family(bool (*admits)(const Instance*)) {
    Family& family = families.emplace_back(Family{.admits = admits});

    // A class with no instance at present can't be asked, so every class is looked up afresh.
    families_by_class.clear();
    for (const auto& instance : instances) {
        // Destroyed instances get a fresh list too, as their old pointer has just been made
        // invalid. The new family is already in the deque, so it can appear in these lists.
        instance->families = &families_of(*instance);
        if (instance->life == Instance::Life::destroyed || !admits(instance.get())) continue;
        ++family.living;
        // Instances are visited in creation order, so the members come out sorted by serial, as
        // joining and leaving need. Parked ones count as living but aren't listed.
        if (instance->exists()) family.members.push_back(instance.get());
    }
    family.members.reserve(family.living);
    return family;
}

const std::vector<Family*>& World::families_of(const Instance& instance) {
    // Goes by the dynamic type, so the instance must be fully constructed. The families are asked
    // once for each class, and later instances share the answer.
    const auto [entry, is_new] = families_by_class.try_emplace(typeid(instance));
    if (is_new) {
        for (Family& family : families) {
            if (family.admits(&instance)) entry->second.push_back(&family);
        }
    }
    return entry->second;
}

void World::join_families(Instance& instance) {
    instance.life = Instance::Life::active;
    // Marks the phase it joined in, so that an instance that comes in while a phase runs can be
    // told from those that were there before.
    instance.joined_phase = Instance::phase;
    for (Family* family : *instance.families) {
        auto& members = family->members;
        // The search keeps the list in serial order, so an unparked instance returns to its old
        // place among the others.
        members.insert(std::ranges::upper_bound(members, instance.serial, {}, &Instance::serial), &instance);
        ++family->version;
    }
}

void World::leave_families(Instance& instance) {
    for (Family* family : *instance.families) {
        auto& members = family->members;
        // The search gives the first serial not below this one, so the instance must still be in
        // the list; otherwise another would be erased.
        members.erase(std::ranges::lower_bound(members, instance.serial, {}, &Instance::serial));
        ++family->version;
    }
}

void World::adopt(Instance* instance, Vec at, int depth) {
    instances.emplace_back(instance);
    instance->serial = ++last_serial;
    if (free_slots.empty()) {
        // Used slots come back through the same list, so the slot table grows only when none is
        // free.
        free_slots.push_back(static_cast<std::uint32_t>(instance_slots.size()));
        instance_slots.emplace_back();
    }
    instance->slot = free_slots.back();
    free_slots.pop_back();
    instance_slots[instance->slot] = instance;

    // Every list keeps room for its parked instances, so that unparking never allocates.
    instance->families = &families_of(*instance);
    for (Family* family : *instance->families) {
        // With room for 4, the fifth living instance makes room for 10. Parked instances are
        // counted, so the capacity is never below what the list needs when all of them return.
        if (++family->living > family->members.capacity()) family->members.reserve(2 * family->living);
    }
    draw_order.reserve(instances.capacity());
    join_families(*instance);

    instance->move_to(at);
    instance->depth = depth;
    // Comes last, so that the handler finds its instance already listed, placed and at its depth,
    // and may itself destroy it or make others.
    instance->create();
}

void World::mark_destroyed(Instance& instance) {
    // A parked instance has left its lists already, but still counts as living in each family.
    if (instance.exists()) leave_families(instance);
    for (Family* family : *instance.families) --family->living;
    instance.life = Instance::Life::destroyed;
    any_destroyed = true;
}

void World::destroy(Instance& instance) {
    if (!instance.exists()) return;
    // Marked before the handlers run, so that a handler that destroys the same instance again
    // finds it gone and returns at once.
    mark_destroyed(instance);
    instance.on_destroy();
    instance.clean_up();
}

void World::park(Instance& instance) {
    if (!instance.exists()) return;
    leave_families(instance);
    instance.life = Instance::Life::parked;
}

void World::unpark(Instance& instance) {
    if (instance.life != Instance::Life::parked) return;
    // Cleared before the instance is listed again and can be reached by a phase.
    instance.looped = false;  // or one that was parked as its animation ended would end its next use at once
    join_families(instance);
}

void World::free_destroyed() {
    if (!std::exchange(any_destroyed, false)) return;
    std::erase_if(instances, [&](const std::unique_ptr<Instance>& instance) {
        if (instance->life != Instance::Life::destroyed) return false;
        // The slot is emptied before it can be given to a new instance, and both happen before the
        // memory goes.
        instance_slots[instance->slot] = nullptr;
        free_slots.push_back(instance->slot);
        return true;
    });
}

void World::end_instances(bool persistent_too) {
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since a clean-up may make instances.
    for (std::size_t i = 0; i < instances.size(); ++i) {
        // Refers to the instance itself, not to its entry, so it stays valid if the clean-up makes
        // the vector grow. Instances made that way are appended and reached by this same loop.
        Instance& instance = *instances[i];
        if (instance.life == Instance::Life::destroyed || (instance.persistent && !persistent_too)) continue;
        // Parked instances end here as well. Unlike Instance::destroy, this calls only the
        // clean-up and not on_destroy.
        mark_destroyed(instance);
        instance.clean_up();
    }
    // Frees at once, so this must not be called from within a phase, whose loop may still refer to
    // an instance.
    free_destroyed();
}

void World::enter_room(int index) {
    end_instances(false);
    run.room = index;
    run.rooms[index].populate();
    // Comes after the room is filled, so its new instances and the persistent ones carried over
    // can all be there. The index must be one of the room list, as it isn't checked.
    run_phase(&Instance::room_start);
}

template <class Handler>
void World::run_phase(Handler handler) {
    // Counted up before the loop, so that whatever joined earlier carries an older number than
    // anything made by the handlers.
    ++Instance::phase;
    for (Instance& instance : each<Instance>()) {
        if (instance.in_this_phase()) std::invoke(handler, instance);
    }
}

// In most frames nothing has come, gone or changed its depth, and the last order stands.
void World::sort_for_drawing() {
    const Family& everything = family_of<Instance>();
    const auto keeps_depth = [](const DrawEntry& entry) { return entry.depth == entry.instance->depth; };
    // The version must be compared first. Entries may point to freed instances, but leaving a
    // family changes its version, so their depths are then not read.
    if (sorted_version == everything.version && std::ranges::all_of(draw_order, keeps_depth)) return;

    draw_order.clear();
    // Nearly all are bullets of one depth, each of which moves only the few entries in front of them.
    for (Instance* instance : everything.members) {
        // Greater depths come first, and equal ones stay in creation order: depths 10, 0 and 10
        // are drawn as first, third, second.
        const auto place = std::ranges::upper_bound(draw_order, instance->depth, std::greater(), &DrawEntry::depth);
        draw_order.insert(place, {instance->depth, instance});
    }
    sorted_version = everything.version;
}

void World::run_draw_phase(void (Instance::*handler)()) {
    ++Instance::phase;
    sort_for_drawing();
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since making an instance may move the list.
    for (std::size_t i = 0; i < draw_order.size(); ++i) {
        // Entries outlive a destroy within the phase, since the memory is kept until the frame
        // ends; the next line decides whether the handler still runs.
        Instance& instance = *draw_order[i].instance;
        if (instance.in_this_phase()) (instance.*handler)();
    }
}

bool World::is_outside_room(const Instance& instance) const {
    const Room& room = run.rooms[run.room];
    const bool has_mask = instance.current_mask().shape != MaskShape::none;
    // Without a mask the bounds are inside out and would count as outside everywhere, so the
    // position stands in as a box without size. A box that just touches the room's edge is still
    // inside.
    const Bounds box = has_mask ? instance.bounds() : Bounds{}.moved(instance.position());
    return box.right < 0 || box.bottom < 0 || box.left > room.width || box.top > room.height;
}

void World::run_frame() {
    // The list is taken out first, so events posted by a handler wait for the next frame instead
    // of changing the list being read.
    for (const ServiceEvent& event : std::exchange(run.events, {})) {
        run_phase([&](Instance& instance) { instance.service_event(event); });
    }
    run_phase(&Instance::begin_step);
    run_phase(&Instance::run_alarms);
    run_phase(&Instance::step);
    run_phase([&](Instance& instance) {
        if (is_outside_room(instance)) instance.outside_room();
    });
    // Taken after stepping and just before the meetings, so that they reflect where the step phase
    // has left everything.
    for (Instance* instance : family_of<Instance>().members) instance->footprint = Footprint(instance->bounds());
    run_phase(&Instance::meetings);
    run_phase(&Instance::end_step);
    run_phase(&Instance::animate);

    begin_world_drawing();
    run_draw_phase(&Instance::draw);
    run_draw_phase(&Instance::draw_end);
    begin_gui_drawing();
    run_draw_phase(&Instance::draw_gui);
    run_draw_phase(&Instance::draw_gui_end);

    // Waits until the drawing handlers are done, so that they see the same edges as the step
    // handlers.
    devices.forget_edges();
    free_destroyed();
    // The request is cleared before the room is entered, so one made while the room is filled or
    // started is kept for the end of the next frame.
    if (run.next_room) enter_room(*std::exchange(run.next_room, std::nullopt));
}

Family& make_family(bool (*admits)(const Instance*)) {
    return world.make_family(admits);
}

void adopt_instance(Instance* instance, Vec at, int depth) {
    world.adopt(instance, at, depth);
}

void Instance::destroy() {
    world.destroy(*this);
}

void Instance::park() {
    World::park(*this);
}

void Instance::unpark() {
    World::unpark(*this);
}

void start_world(std::span<const Room> rooms) {
    // Comes first, as it also resets the run and would wipe the rooms set below.
    stop_world();
    world.run.rooms = rooms;
    world.enter_room(0);
}

void stop_world() {
    // Ends the instances before the reset, so their clean-ups can still read the room and the
    // time. Events and requests they post are then dropped.
    world.end_instances(true);
    world.run = {};
}

void run_frame(double seconds) {
    world.run.frame_seconds = seconds;
    world.run.seconds += seconds;
    world.run_frame();
}

double frame_seconds() {
    return world.run.frame_seconds;
}

double run_seconds() {
    return world.run.seconds;
}

int current_room() {
    return world.run.room;
}

void room_goto(int room) {
    // Only noted here. If a frame asks more than once, the last room wins.
    world.run.next_room = room;
}

void post_service_event(ServiceEvent event) {
    world.run.events.push_back(std::move(event));
}

void request_quit() {
    world.run.quit = true;
}

bool quit_requested() {
    return world.run.quit;
}

std::size_t instance_count() {
    return world.instances.size();
}

std::string class_name(const Instance& instance) {
    // The demangled name is allocated with malloc, hence std::free. On failure it is null, and the
    // raw name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(instance).name(), nullptr, nullptr, nullptr), std::free);
    const std::string full = name ? name.get() : typeid(instance).name();
    // Keeps what follows the last colon, so "game::Bullet" gives "Bullet". Without a colon, rfind
    // returns npos, which wraps to 0 when 1 is added and keeps the whole name.
    return full.substr(full.rfind(':') + 1);
}
