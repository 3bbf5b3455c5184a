#pragma once

#include <array>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/color.h"
#include "engine/shape.h"
#include "engine/sprite.h"

class Instance;
struct ServiceEvent;

// The existing instances of one class and its descendants, in creation order.
struct Family {
    bool (*admits)(const Instance*) = nullptr;
    std::vector<Instance*> members;
    std::uint32_t version = 0;  // changes with `members`
    std::size_t living = 0;     // members and parked instances: the room that `members` keeps
};

// Registers a family and fills it with the instances there are. Use `family_of`.
Family& make_family(bool (*admits)(const Instance*));

template <class T>
const Family& family_of() {
    static const Family& family =
        make_family([](const Instance* instance) { return dynamic_cast<const T*>(instance) != nullptr; });
    return family;
}

// Anything that lives in a room. Handlers are listed in the order in which a frame runs them.
class Instance {
public:
    Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance() = default;

    // Runs once the instance is placed. Pools run it again at every reuse, and what it doesn't set survives.
    virtual void create() {}
    virtual void room_start() {}

    virtual void service_event(const ServiceEvent&) {}
    virtual void begin_step() {}
    virtual void alarm(int /*index*/) {}
    virtual void step() {}
    // Every frame in which the mask (or without one, the position) lies wholly outside the room.
    virtual void outside_room() {}
    // Calls `meet` once for each class that this one reacts to.
    virtual void meetings() {}
    virtual void end_step() {}
    virtual void animation_end() {}
    virtual void draw() { draw_self(); }
    virtual void draw_end() {}
    virtual void draw_gui() {}
    virtual void draw_gui_end() {}

    // Runs from `destroy`, but not when the room ends.
    virtual void on_destroy() {}
    // Runs at any end of the instance.
    virtual void clean_up() {}

    // False once destroyed and while parked: no handler, meeting or search sees the instance then.
    bool exists() const { return life == Life::active; }
    // The instance stops existing at once; its memory lasts until the frame ends. Harmless when repeated.
    void destroy();
    void park();
    void unpark();

    // Calls `alarm(index)` after that many whole frames, whatever the game's clock does. 0 cancels.
    void set_alarm(int index, int frames) { alarms[index] = frames; }

    Vec position() const { return {x, y}; }
    void move_to(Vec point) { x = point.x, y = point.y; }
    void move_by(Vec offset) { x += offset.x, y += offset.y; }
    void set_scale(double scale) { xscale = yscale = scale; }

    // Shows a sprite from its first picture.
    void play(Sprite animation);
    // These two stay true across a long frame that jumps the mark.
    bool reached_frame(int index) const;
    bool passed_last_frame() const;
    bool reached_last_frame() const { return reached_frame(last_frame()); }
    int last_frame() const { return sprite ? sprite->frame_count() - 1 : 0; }

    Shape shape() const { return {current_mask(), position(), xscale, yscale, facing}; }
    Bounds bounds() const;
    // Whether the masks would overlap with this instance moved by `offset`.
    bool touches(const Instance& other, Vec offset = {}) const;

    void draw_self() const;

    double x = 0;
    double y = 0;
    double xscale = 1;
    double yscale = 1;
    double facing = 0;  // the picture's and the mask's angle
    Sprite sprite = nullptr;
    const Mask* mask = nullptr;  // null: the sprite's own
    double frame = 0;
    double animation_speed = 1;  // times the sprite's own speed
    double alpha = 1;
    Color blend = color_white;
    int depth = 0;            // greater is further back
    bool persistent = false;  // outlives its room

protected:
    // Calls `handler(other)` for each `T` that overlaps this instance, for as long as this one stays in play.
    template <class T, class Handler>
    void meet(Handler&& handler);

private:
    friend class World;
    friend class FamilyCursor;
    template <class T>
    friend class Ref;

    enum class Life : std::uint8_t { active, parked, destroyed };

    // The bounds about the origin, with what they were worked out from.
    struct BoundsCache {
        const Mask* mask = nullptr;
        double xscale = 0;
        double yscale = 0;
        double facing = 0;
        Bounds bounds;
    };

    static constexpr Mask no_mask{};
    // Counts the phases run so far. An instance made or unparked during a phase joins from the next.
    static inline std::uint64_t phase = 0;

    const Mask& current_mask() const { return mask ? *mask : sprite ? sprite->mask : no_mask; }
    bool in_this_phase() const { return exists() && joined_phase != phase; }
    void refresh_bounds() const;
    double frame_advance() const;
    void animate();
    void run_alarms();

    // A first sieve for meetings: where the instance was as the phase began, or after its own last meeting.
    Footprint footprint;
    mutable BoundsCache cache;
    std::uint64_t serial = 0;  // creation order; never reused, so it is also a handle's generation
    std::uint64_t joined_phase = 0;
    std::uint32_t slot = 0;
    Life life = Life::active;
    bool looped = false;  // the last advance of the animation wrapped round
    std::array<int, 2> alarms{};
    const std::vector<Family*>* families = nullptr;
};

// Walks a family in creation order, and keeps its place when members come and go meanwhile.
class FamilyCursor {
public:
    explicit FamilyCursor(const Family& walked) : family(walked), version(walked.version) {}

    // Null at the end.
    Instance* next() {
        if (version != family.version) find_place();
        if (index == family.members.size()) return nullptr;
        Instance* instance = family.members[index++];
        last_serial = instance->serial;
        return instance;
    }

    // Skips the members whose footprint lies clear of the area.
    Instance* next_near(Footprint area) {
        if (version != family.version) find_place();
        const auto& members = family.members;
        const auto is_near = [area](const Instance* member) { return area.overlaps(member->footprint); };
        index = std::find_if(members.begin() + static_cast<std::ptrdiff_t>(index), members.end(), is_near) -
                members.begin();
        return next();
    }

private:
    void find_place();

    const Family& family;
    std::uint32_t version;
    std::size_t index = 0;
    std::uint64_t last_serial = 0;
};

// What `Ref` looks up; null where a slot is free.
inline std::vector<Instance*> instance_slots;

// A reference to an instance that may end at any time.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    Ref(T& instance) : slot(instance.Instance::slot), serial(instance.Instance::serial) {}
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_base_of_v<T, Derived>) Ref(const Ref<Derived>& other)
        : slot(other.slot), serial(other.serial) {}

    // Null unless the instance exists.
    T* get() const {
        Instance* instance = find();
        return instance && instance->exists() ? static_cast<T*>(instance) : nullptr;
    }
    T* get_even_if_parked() const { return static_cast<T*>(find()); }
    // Whether it was ever given an instance, existing or not.
    bool is_set() const { return serial != 0; }

    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    bool operator==(const Ref&) const = default;

private:
    template <class Other>
    friend class Ref;

    Instance* find() const {
        Instance* instance = slot < instance_slots.size() ? instance_slots[slot] : nullptr;
        return instance && instance->serial == serial && instance->life != Instance::Life::destroyed ? instance
                                                                                                     : nullptr;
    }

    std::uint32_t slot = 0;
    std::uint64_t serial = 0;
};

// Takes ownership, places the instance and runs its create handler. Use `spawn`.
void adopt_instance(Instance* instance, Vec at, int depth);

// Makes an instance at a point and a depth. The reference is good until the frame ends; keep a `Ref` for longer.
template <class T, class... Args>
T& spawn(Vec at, int depth, Args&&... args) {
    T* instance = new T(static_cast<Args&&>(args)...);
    adopt_instance(instance, at, depth);
    return *instance;
}

// A class as a value: `Kind<o_projectile> bullet = kind<o_rain_drop>`. The default is no class.
template <class Base>
class Kind {
public:
    using Maker = Instance& (*)(Vec at, int depth);

    constexpr Kind() = default;
    constexpr explicit Kind(Maker maker) : make(maker) {}
    template <class Derived>
    requires(!std::is_same_v<Derived, Base> && std::is_base_of_v<Base, Derived>) constexpr Kind(Kind<Derived> other)
        : make(other.make) {}

    Base& spawn(Vec at, int depth) const { return static_cast<Base&>(make(at, depth)); }

    constexpr explicit operator bool() const { return make != nullptr; }
    constexpr bool operator==(const Kind&) const = default;

private:
    template <class Other>
    friend class Kind;

    Maker make = nullptr;
};

template <class T>
Instance& spawn_as_instance(Vec at, int depth) {
    return spawn<T>(at, depth);
}

template <class T>
inline constexpr Kind<T> kind{spawn_as_instance<T>};

// The range behind `each`.
template <class T>
class FamilyRange {
public:
    struct End {};

    FamilyRange begin() const { return *this; }
    End end() const { return {}; }
    T& operator*() const { return static_cast<T&>(*current); }
    void operator++() { current = cursor.next(); }
    bool operator!=(End) const { return current != nullptr; }

private:
    FamilyCursor cursor{family_of<T>()};
    Instance* current = cursor.next();
};

// `for (o_wall& wall : each<o_wall>())`: descendants included, oldest first. The loop may make and destroy freely.
template <class T>
FamilyRange<T> each() {
    return {};
}

// The oldest existing `T`, or null.
template <class T>
T* first() {
    const auto& members = family_of<T>().members;
    return members.empty() ? nullptr : static_cast<T*>(members.front());
}

template <class T>
int count_of() {
    return static_cast<int>(family_of<T>().members.size());
}

// The oldest `T` that `instance` would overlap if it stood at `point`, or null.
template <class T>
T* touching(const Instance& instance, Vec point) {
    for (T& other : each<T>()) {
        if (&other != &instance && instance.touches(other, point - instance.position())) return &other;
    }
    return nullptr;
}

// The oldest `T` whose bounding box the segment touches, or null.
template <class T>
T* on_segment(Vec from, Vec to) {
    for (T& other : each<T>()) {
        if (segment_touches(from, to, other.bounds())) return &other;
    }
    return nullptr;
}

// Descendants don't count.
template <class T>
bool is_exactly(const Instance& instance) {
    return typeid(instance) == typeid(T);
}

inline Bounds Instance::bounds() const {
    if (cache.mask != &current_mask() || cache.facing != facing || cache.xscale != xscale || cache.yscale != yscale) {
        refresh_bounds();
    }
    return cache.bounds.moved(position());
}

template <class T, class Handler>
void Instance::meet(Handler&& handler) {
    const Family& family = family_of<T>();
    if (family.members.empty() || !in_this_phase()) return;

    for (FamilyCursor cursor(family); Instance* other = cursor.next_near(footprint);) {
        if (other == this || !other->in_this_phase() || !touches(*other)) continue;
        handler(static_cast<T&>(*other));
        other->footprint = Footprint(other->bounds());
        footprint = Footprint(bounds());
        if (!in_this_phase()) return;
    }
}
